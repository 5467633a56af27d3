// The drawn pieces that the driving controls are made of. Each has its size, and is placed by the caller.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "scenes/kit/placing.h"
#include "vehicle/controls/driving_keys.h"

namespace qv {

class Dashboard;
class Minimap;
class Slider;
class TouchAxis;

namespace instruments {

constexpr float buttonSize = 36;

/// From data/pictures/driving.
Sprite picture(std::string_view name);
/// A dark pane with round ends, through which the scene shows.
Node& glass(kit::Element parent, std::string name, Vec2 size);
/// Makes a node a button that these keys press too.
Button& tappable(Node& node, const drivingKeys::Keys& keys = {});
/// Its picture is the label "icon".
Button& roundButton(kit::Element parent, std::string name, Icon icon, const drivingKeys::Keys& keys = {},
                    float size = buttonSize);
/// A ring just inside a round button's edge, filled clockwise.
Image& gaugeRing(kit::Element button, std::string name, Color color);
/// A red exclamation mark at a button's corner.
Image& warningMark(kit::Element button);

Node& speedometer(kit::Element parent, Dashboard& dashboard);
Minimap& minimap(kit::Element parent);
Button& pedal(kit::Element parent, const std::string& name, Vec2 size);
TouchAxis& gradualPedal(kit::Element parent, Vec2 size);
TouchAxis& steeringWheel(kit::Element parent);
TouchAxis& joystick(kit::Element parent);
Slider& gearLever(kit::Element parent);

}  // namespace instruments
}  // namespace qv
