/*
 * Builds the list of traffic models from a data file: one car per paint, cycling through the
 * models, with a taxi before every third. Each entry pairs a function that builds the car's look
 * later with the size of its box.
 */
#include "art/town/street_cars.h"

#include "art/cars/static_car.h"
#include "engine/core/data.h"

namespace qv::town {
namespace {

constexpr int carsToATaxi = 3;

TrafficModel streetCar(const std::string& id, const StaticCarOptions& options) {
    const Bounds bounds = carBounds(id);
    // Captures copies, since it runs after `streetCar` has returned and `id` is only a reference.
    const auto build = [=](Node& car) {
        Node& body = car.addChild("body");
        // Centres the body lengthwise on the node, where the box is centred too.
        body.setPosition({0, 0, -bounds.centre().z});
        addStaticCar(body, id, options);
    };
    return {{id, build}, {bounds.size().x, bounds.max.y, bounds.size().z}};
}

}  // namespace

std::vector<TrafficModel> streetCars() {
    const Data file = Data::load("street_cars.toml");
    // At least one model keeps the modulo below valid, and at least as many paints as models lets
    // each model appear.
    const std::vector<Data> models = file["models"].items(1, 12), paints = file["paints"].items(std::ssize(models), 50);
    std::vector<TrafficModel> cars;
    for (std::size_t i = 0; i < paints.size(); ++i) {
        // With 7 paints, taxis come before cars 0, 3 and 6, which makes 10 in all.
        if (i % carsToATaxi == 0) cars.push_back(streetCar(file["taxi"].text(), {.taxi = true}));
        cars.push_back(streetCar(models[i % models.size()].text(), {.paint = paints[i].color()}));
    }
    // Has to follow the last read, or keys still to be used would count as unread.
    file.refuseUnread();
    return cars;
}

}  // namespace qv::town
