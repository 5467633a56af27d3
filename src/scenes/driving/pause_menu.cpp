// The pause menu: the player's phone, with a grid of apps.
#include "engine/ui/scroll_view.h"
#include "foundation/culture.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/driving/instruments.h"
#include "scenes/kit/kit.h"
#include "scenes/shared/racer_name.h"

namespace qv {
namespace {

constexpr Vec2 phoneSize{250, 430}, appSize{66, 72};

// Each entry has the command's id, the icon, the tile's colour and the title. buildPhone() gives
// the list to the hub together with the recipe for a button, so a new app needs an entry here and
// an id that the hub knows.
std::vector<MobileApp_Input> phoneApps() {
    return {
        {apps::garage, icons::garage, rgb(0xf58a1f), "گاراژ"},
        {apps::restart, icons::restart, rgb(0x2fbf66), "شروع دوباره"},
        {apps::lobby, icons::players, rgb(0x5866f0), "لابی"},
        {apps::settings, icons::settings, rgb(0x71819c), "تنظیمات"},
        {apps::hideUi, icons::eyeOff, rgb(0x14b3a6), "نمای خلوت"},
        {apps::rate, icons::star, rgb(0xf2b91d), "امتیاز به ما"},
        {apps::socialPage, icons::heart, rgb(0xe0478c), "صفحهٔ ما"},
        {apps::channel, icons::chat, rgb(0x3a9cf0), "کانال ما"},
        {apps::email, icons::mail, rgb(0xe8553f), "پشتیبانی"},
    };
}

// The recipe for any app, so colour, icon and title are still blank. MobileAppBtn_Prefab gets the
// three parts that they go into.
void buildAppButton(Node& node) {
    constexpr float tileSize = 46, radius = 13;
    auto& app = node.add<MobileAppBtn_Prefab>();
    node.add<Image>(Sprite::rounded(radius), Color(0));  // Shapes the glow of a press.
    // Button and `app` are on the same node and go together, so the reference stays good for as
    // long as there can be a click.
    node.add<Button>().clicked.connect([&app] { app.MobileAppBtn_Click(); });
    Node& tile = kit::pin(kit::area(node, "tile"), anchor::top, {0, -5}, Vec2(tileSize));
    tile.add<Image>(Sprite::shadow(radius, 4), Color(0, 0, 0, 0.4f));
    app.tile = tile.add<Image>(Sprite::rounded(radius));
    // Shades from white to a slightly darker tone, over whatever colour the tile has, so an app
    // needs to name just one colour.
    app.tile->gradient = {Color(1), {0.72f, 0.7f, 0.78f, 1}};
    tile.add<Image>(Sprite::outline(radius, 1), Color(1, 1, 1, 0.45f)).gradient.to.a = 0;
    app.AppIcon = kit::icon(tile, "icon", {}, 28).setShadow({0, 0, 0, 0.25f});
    app.AppTitle_Txt = kit::dock(kit::label(node, "name").setSize(11).setShadow(), Side::Bottom, 19);
}

/// Keeps the label on its node at the time of day.
struct PhoneClock : Component {
    // Sets the text at once, so that the label is never seen empty before the first frame's
    // update.
    void onWake() override { onFrame(); }
    void onFrame() override { node().get<Label>()->setText(timeOfDayText(now())); }
};

void buildStatusBar(Node& screen) {
    Node& bar = kit::dock(kit::area(screen, "status"), Side::Top, 18, {16, 5, 16, 0});
    kit::dock(kit::label(bar, "time").setSize(11).setBold(), Side::Left, 36).node().add<PhoneClock>();
    kit::pin(kit::image(bar, "signal", instruments::picture("phone_status")), anchor::right, {0, 0}, {40, 11});
}

// The hub gets the picture, the name and the number of coins to fill in; nothing of the player is
// read here.
void buildOwnerCard(Node& screen, GPlay_Manager& hub) {
    Node& card = kit::dock(kit::area(screen, "owner"), Side::Top, 62, {10, 32, 10, 0});
    kit::surface(card, rgb(0x0b1020, 0.5f), 18);
    hub.MobilePauseProfile_Icon = kit::pin(kit::image(card, "avatar"), anchor::right, {-8, 0}, Vec2(46));
    kit::stretch(kit::image(*hub.MobilePauseProfile_Icon, "rim", Sprite::ring(1.5f)), -1);
    hub.MobilePauseName_Txt = kit::pin(racerName(kit::label(card, "name").setBold().setAlignment(anchor::right)),
                                       anchor::topRight, {-63, -7}, {136, 24});
    // The places line up from the right edge: the avatar ends at 8 + 46 = 54, name and coin begin
    // at 63, and the number at 85, just past the coin's 63 + 17 = 80.
    kit::pin(kit::image(card, "coin", kit::coinSprite()), anchor::bottomRight, {-63, 11}, Vec2(17));
    Label& coins = kit::label(card, "coins").setSize(14).setBold().setColor(kit::paletteOf(card).gold);
    hub.MobilePauseEncVal_Txt = kit::pin(coins.setAlignment(anchor::right), anchor::bottomRight, {-85, 8}, {114, 21});
}

// Builds the phone and hands the hub its scroll view, the parent for the app buttons, their recipe
// and the list of apps. The buttons themselves are not made here.
Node& buildPhone(Node& menu, GPlay_Manager& hub, const kit::Action& resume) {
    Node& phone = kit::place(kit::area(menu, "panel"), anchor::left, Vec2(0), phoneSize);
    phone.add<Image>(Sprite::shadow(40, 16), Color(0, 0, 0, 0.55f));
    // Keeps a tap between the apps from reaching what lies behind the phone.
    phone.add<Image>(instruments::picture("phone")).blocksInput = true;
    Node& screen = kit::stretch(kit::area(phone, "screen"), {11, 9});
    buildStatusBar(screen);
    buildOwnerCard(screen, hub);

    // The margins leave room for what is docked above and below. The owner's card ends at 32 + 62
    // = 94 and the grid begins at 100; the resume button reaches up to 22 + 44 = 66 and the grid
    // ends at 72. The 224 units of width hold three columns of 66 with gaps of 4, so nine apps
    // make three rows.
    ScrollView& grid = kit::stretch(kit::scrollGrid(screen, "apps", appSize, 4), {2, 100, 2, 72});
    hub.MobilePause_ScrollRect = grid;
    hub.MobileAppBtns_Parrent = grid.content();
    hub.appButton = {"app", buildAppButton};
    hub.ListOF_AllMobileApps = phoneApps();

    Button& button = kit::button(screen, {"resume", icons::play, "ادامه رانندگی", resume, kit::Primary});
    kit::dock(button, Side::Bottom, 44, {16, 0, 16, 22});
    // The keys that pause also press this button, so the same key can lead back to the drive.
    for (const Key key : drivingKeys::pause) button.bindKey(key);
    return phone;
}

/// In the middle of the room that the phone leaves.
void buildHeading(Node& shade) {
    constexpr float phoneEdge = 370;
    Node& heading = kit::stretch(kit::column(shade, "heading", {.spacing = 2, .align = 0.5f}), {phoneEdge, 0, 0, 0});
    Node& disc =
        kit::sized(kit::image(heading, "disc", Sprite::ring(3), kit::paletteOf(shade).accent), Vec2(72)).node();
    kit::icon(disc, "icon", icons::pause, 42);
    kit::sized(kit::title(heading, "title", "بازی متوقف است").setSize(28).setShadow(), {0, 54});
}

}  // namespace

// Builds the menu from back to front, as later children are drawn over earlier ones: the shade
// with the heading, the darker left side, then the phone. The three are registered separately, so
// that each can be animated by itself.
void buildPauseMenu(DrivingScene& scene) {
    GPlay_Manager& hub = scene.hub;
    // Makes an action for each command. `id` is copied, because the action outlives this call; the
    // hub is held by reference and has to outlive the buttons.
    const auto command = [&hub](PauseCommand id) { return [&hub, id] { hub.MobilePauseMenu_Manager(id); }; };
    scene.controls.pause.clicked.connect(command(PauseCommand::Open));

    Node& menu = kit::area(scene.canvas, "pauseMenu");
    Group& shade = kit::shade(menu, "shade");
    buildHeading(shade.node());
    Image& glow = kit::dock(kit::image(menu, "leftShade", {}, kit::paletteOf(menu).backdrop), Side::Left, 520);
    // Strong at the left edge and fading to nothing at 520 units, so the dark side behind the
    // phone has no visible border.
    glow.gradient = {Color(1, 1, 1, 0.85f), Color(1, 1, 1, 0), true};

    scene.panels.MobilePause_Menu = menu;
    scene.panels.MobilePauseMenu_BlackBG = shade;
    scene.panels.MobilePauseMenu_LeftBlackBG = glow.node().add<Group>();
    scene.panels.MobilePause_Panel = rectOf(buildPhone(menu, hub, command(PauseCommand::Close)));
    // Hidden only here, when all its parts are in place; PauseCommand::Open goes to the hub, not
    // to the menu.
    menu.hide();
}

}  // namespace qv
