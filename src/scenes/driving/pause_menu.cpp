// The pause menu.
#include "scenes/driving/driving_parts.h"
#include "scenes/kit/kit.h"
#include "vehicle/controls/driving_keys.h"

namespace qv {

void buildPauseMenu(DrivingScene& scene) {
    GPlay_Manager& hub = scene.hub;
    const auto command = [&hub](PauseCommand id) { return [&hub, id] { hub.MobilePauseMenu_Manager(id); }; };
    const auto app = [&hub](const char* id) { return [&hub, id] { hub.MobilePauseAppsBtn_Action(id); }; };
    scene.controls.pause.clicked.connect(command(PauseCommand::Open));

    Node& menu = kit::area(scene.canvas, "pauseMenu");
    scene.panels.MobilePause_Menu = menu;
    scene.panels.MobilePauseMenu_BlackBG = kit::shade(menu, "shade");
    Node& panel = kit::place(kit::panel(menu, "panel"), anchor::left, Vec2(0), {260, 0});
    panel.get<Image>()->setAlpha(1);
    panel.add<Stack>(Side::Top, LayoutStyle{.spacing = 10, .padding = 20, .hugs = true});
    scene.panels.MobilePause_Panel = rectOf(panel);

    kit::title(panel, "title", "توقف");
    const auto addButton = [&](kit::ButtonSpec spec) -> Button& {
        return kit::sized(kit::button(panel, spec), {0, 44});
    };
    Button& resume = addButton({"resume", icons::play, "ادامه", command(PauseCommand::Close), kit::Primary});
    for (const Key key : drivingKeys::pause) resume.bindKey(key);
    addButton({"RestartLevel", icons::restart, "شروع دوباره", app("RestartLevel")});
    addButton({"Garage", icons::garage, "گاراژ", app("Garage")});
    menu.hide();
}

}  // namespace qv
