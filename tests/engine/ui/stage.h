// An empty canvas on a screen of 800 x 450, where a pixel is a canvas unit.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "support/player_input.h"

namespace qv::test {

struct Stage : testing::Test {
    Stage() { world.screenSize = {800, 450}; }
    ~Stage() { world.shutDown(); }

    /// A widget over `box`, which is measured from its parent's bottom left.
    template <class T, class... Args>
    static T& put(Node& parent, std::string name, Box box, Args&&... args) {
        T& widget = parent.addChild(std::move(name)).add<T>(std::forward<Args>(args)...);
        widget.rect().place(anchor::bottomLeft, box.center(), box.size());
        return widget;
    }
    /// Its clicks are noted in `clicks`.
    Button& button(Node& parent, std::string name, Box box) {
        Button& made = put<Button>(parent, name, box);
        made.clicked.connect([this, name] { clicks += name; });
        return made;
    }
    std::string takeClicks() { return std::exchange(clicks, ""); }

    World world;
    Input in;
    Ui interface;
    Node& canvas = world.scene().addChild("canvas").add<Canvas>().node();
    std::string clicks;
};

constexpr Box wholeScreen{{0, 0}, {800, 450}};

}  // namespace qv::test
