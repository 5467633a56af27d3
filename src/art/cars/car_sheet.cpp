/*
 * Lays out cars in a grid for two pictures: one shows the listed cars from front and rear, the
 * other shows a single car with changing parts, colours and poses. A Sheet sets up light and
 * camera when made, then fills its cells row by row as cars are added. Both builders are
 * coroutines that add two cells a step, front view then rear, and yield the share done.
 */
#include "art/cars/car_sheet.h"

#include "art/cars/car_model.h"
#include "art/cars/car_parts.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "vehicle/tuning.h"

namespace qv {
namespace {

constexpr Vec2 cell{5.0f, 2.6f};                 ///< Metres of the picture.
constexpr float pitch = 13;                      ///< Degrees by which the camera looks down.
constexpr float distance = 28;                   ///< Metres.
// The two add up to 180, so nose and tail are seen at the same slant of 37 degrees from the line
// of sight.
constexpr float frontView = 143, rearView = 37;  ///< Degrees of yaw.

/// A grid of cars before a camera, each turned so that all are seen from the same angle.
class Sheet {
public:
    Sheet(Node& scene, IVec2 cells) : scene_(scene), cells_(cells) {
        scene.add<Environment>(Atmosphere{.toSun{-0.4f, 0.65f, -0.6f}});
        Node& eye = scene.addChild("camera");
        // Backs away from the origin along its own line of sight, which keeps the grid's middle in
        // the picture's middle.
        eye.setPose({view_ * axis::forward * -distance, view_});
        auto& camera = eye.add<Camera>();
        // The field of view is set by height, so the grid's width is converted for a 4:3 picture
        // and the larger need wins. For 4 by 4 cells that is max(10.4, 15) + 0.3 = 15.3 metres, or
        // about 31 degrees.
        const float height = std::max(cell.y * cells.y, cell.x * cells.x * 3 / 4) + 0.3f;
        camera.fieldOfView = glm::degrees(2 * std::atan(height / 2 / distance));
        camera.nearLimit = distance - 10;
        camera.background = rgb(0xb9b4ac);
    }

    CarModel add(std::string_view carId, float yaw) {
        // Cell 5 of a 4 by 4 grid is column 1, row 1; less the middle (1.5, 1.5) and times the
        // cell, that is (-2.5, -1.3). Rows count downwards, hence the minus below.
        const Vec2 place = (Vec2(count_ % cells_.x, count_ / cells_.x) - Vec2(cells_ - 1) / 2.f) * cell;
        ++count_;
        Node& car = scene_.addChild(std::string(carId));
        const Vec3 inView(place.x, -place.y - 0.6f, 0);
        // Perspective would show the outer cars from other angles. This turns each by the angle
        // between the camera's axis and the ray to the car, about 5 degrees at 2.5 metres to the
        // side. The outer factors carry that turn from the camera's space to the scene's.
        const Quat turn =
            view_ * Quat(axis::forward, glm::normalize(inView + axis::forward * distance)) * glm::inverse(view_);
        car.setPose({view_ * inView, turn * fromEuler({0, yaw, 0})});
        CarModel model = buildCarModel(car, carId, {.closeUp = true});
        for (Model* part : car.allBelow<Model>()) {
            // Twice the camera's distance, so that the first level is still in use at this range.
            part->levels.front().reach = 2 * distance;
            part->receivesShadow = false;
        }
        return model;
    }

private:
    Node& scene_;
    IVec2 cells_;
    Quat view_ = fromEuler({pitch, 0, 0});
    int count_ = 0;
};

void showOnly(const std::vector<Ref<Node>>& options, std::size_t index) {
    // Wraps round for shorter lists: index 5 of five lamps shows the first again. An empty list
    // never reaches the division.
    for (std::size_t i = 0; i < options.size(); ++i) options[i]->setShown(i == index % options.size());
}

/// Camber, in degrees: negative leans the tops inward.
void leanTops(const CarModel& car, float camber) {
    // Both sides turn about the same axis, so the sign must flip for the tops to lean in together.
    // This replaces any rotation the hub had.
    for (const WheelModel& wheel : car.wheels)
        wheel.hub->setRotation(fromEuler({0, 0, wheel.hub->position().x > 0 ? -camber : camber}));
}

}  // namespace

SceneBuild buildCarSheet(Node& scene) {
    const std::vector<std::string> ids = loadCarIds();
    // Two cells a car make two cars a row, rounded up: seven cars need four rows.
    Sheet sheet(scene, {4, (ids.size() + 1) / 2});
    for (std::size_t i = 0; i < ids.size(); ++i) {
        sheet.add(ids[i], frontView);
        sheet.add(ids[i], rearView);
        co_yield (i + 1.f) / ids.size();
    }
}

SceneBuild buildCarPartSheet(Node& scene) {
    // Needs a list of at least five cars.
    const std::string id = loadCarIds()[4];
    Sheet sheet(scene, {4, rimCount / 2});
    for (int i = 0; i < rimCount; ++i) {
        for (float yaw : {frontView, rearView}) {
            const CarModel car = sheet.add(id, yaw);
            for (const WheelModel& wheel : car.wheels) showOnly(wheel.rims, i);
            for (const auto* options : {&car.spoilers, &car.frontLights, &car.rearLights}) showOnly(*options, i);
            const PlateStyle& plate = plateStyles()[i % plateStyles().size()];
            car.plates->setBody(plate.texture);
            car.plates->setTextColor(plate.textColor);
            // Runs from 0 to 0.875. Below, the paint is assigned through its pointer, so parts
            // sharing that material change without setPaintMaterial.
            const float share = static_cast<float>(i) / rimCount;
            *car.paint = *materials::paint(fromHsv(share, 0.8f, 0.8f), share);
            if (i % 2)
                car.rimPaint->color = fromHsv(1 - share, 0.7f, 0.9f);
            else
                car.window->color = Color(Vec3(fromHsv(share + 0.5f, 0.6f, 0.35f)), 0.5f + share);
            if (i == rimCount - 1) car.dents->show({1, 1, 1, 1});
            if (i % 4 == 2) leanTops(car, -8);
            // Raises the body by 5 centimetres; wheels and ground shadow are not below it and stay
            // put.
            if (i % 4 == 3) car.body->setPosition(car.body->position() + axis::up * 0.05f);
        }
        co_yield (i + 1.f) / rimCount;
    }
}

}  // namespace qv
