#include "foundation/levels/riwards.h"

#include <algorithm>

#include "engine/core/data.h"

namespace qv {
namespace {

std::vector<BoxRiward_Info> loadBoxes() {
    std::vector<BoxRiward_Info> boxes;
    for (const Data& box : Data::load("shop/boxes.toml")["box"].items())
        boxes.push_back({box["id"].text(), box["title"].text(), Sprite::svg(box["closed"].text())});
    return boxes;
}

}  // namespace

const std::vector<BoxRiward_Info>& riwardBoxes() {
    static const auto boxes = loadBoxes();
    return boxes;
}

const BoxRiward_Info* findRiwardBox(std::string_view id) {
    const auto found = std::ranges::find(riwardBoxes(), id, &BoxRiward_Info::BoxID);
    return found == riwardBoxes().end() ? nullptr : &*found;
}

}  // namespace qv
