/*
 * Builds the dialog that greets a new player and connects it to the tutorial component, which
 * opens the shop from its button and is asked to greet once the hub signals that the wallet is
 * ready.
 */
#include "garage/hub/first_tutorial_m.h"
#include "scenes/garage/hub_screens.h"

namespace qv {

void buildWelcomePanel(GarageLayout& garage) {
    auto& tutorial = garage.scene.add<FirstTutorial_M>();
    Node& panel = kit::dialog(garage.popupLayer, "welcome", "به گاراژت خوش آمدی!", 340);
    const kit::DialogParts parts = kit::partsOfDialog(panel);
    parts.shade.node().get<Image>()->setAlpha(0.2f);
    // Takes the last car of the list, so the hub's cars must be filled in before this runs.
    kit::sized(kit::image(panel, "picture", garage.hub.ListOfAllCars.back().CarIcon), {0, 100});
    kit::label(
        panel, "text",
        "اینجا فقط یک ماشین کم دارد. با سکه‌های هدیه، اولین ماشینت را "
        "از نمایشگاه بخر.");
    kit::buttonRow(panel,
                   {{"go", icons::carKey, "برویم نمایشگاه", [&] { tutorial.OnShopBtn_Action(); }, kit::Primary}});

    tutorial.menuGame = garage.hub;
    tutorial.FirstTutorial = parts.root;
    tutorial.Bg_Black = parts.shade;
    tutorial._1_WelcomePanel = rectOf(panel);
    garage.hub.walletReady.connect([&tutorial] { tutorial.greet(); });
}

}  // namespace qv
