// The older drive's pause menu, a phone with a button for each of its commands; the full-screen map; photo mode.
#include "foundation/online/online_services.h"
#include "foundation/online/screen_shot_manager.h"
#include "legacy/menu/notification_manager.h"
#include "scenes/driving/instruments.h"
#include "scenes/legacy_drive/legacy_drive.h"
#include "vehicle/controls/driving_keys.h"
#include "vehicle/dashboard/minimap.h"

namespace qv {
namespace {

using Code = LegacyPauseCode;

// The nine apps fit as three rows of three: a width of 270 less 8 and 14 on each side leaves 226,
// and three cells of 70 with two gaps of 6 take 222. In height, 330 less 16, 56 and 62 leaves 196,
// of which three rows of 60 with their gaps take 192. A tenth app would need a taller phone or
// smaller cells.
constexpr Vec2 phoneSize{270, 330}, appSize{70, 60};

struct App {
    std::string name;
    Icon icon;
    Color tile;
    Text caption;
    Code code;
};

// The order here is also the order in which the buttons' rects enter UIElements.
std::vector<App> phoneApps() {
    return {
        {"settings", icons::settings, rgb(0x71819c), "تنظیمات", Code::Settings},
        {"map", icons::map, rgb(0x2fbf66), "نقشه", Code::Map},
        {"photo", icons::camera, rgb(0x5866f0), "عکاسی", Code::PhotoMode},
        {"hideUi", icons::eyeOff, rgb(0x14b3a6), "نمای خلوت", Code::HideUI},
        {"rate", icons::star, rgb(0xf2b91d), "امتیاز به ما", Code::RateUs},
        {"channel", icons::chat, rgb(0x3a9cf0), "کانال ما", Code::Channel},
        {"socialPage", icons::heart, rgb(0xe0478c), "صفحهٔ ما", Code::SocialPage},
        {"email", icons::mail, rgb(0xe8553f), "پشتیبانی", Code::Email},
        {"garage", icons::garage, rgb(0xf58a1f), "گاراژ", Code::Leave},
    };
}

// Leaving goes straight to leaveToGarage(), while the other codes pass through PauseMenuManager.
// The action keeps a reference to the hub and its own copy of the code, so the hub must live as
// long as the button does.
kit::Action command(GameplayManager& hub, Code code) {
    if (code == Code::Leave) return [&hub] { hub.leaveToGarage(); };
    return [&hub, code] { hub.PauseMenuManager(code); };
}

// The button sits on the whole cell, so a press on the caption counts as well as one on the
// coloured tile. The tile's parts are added from back to front: shadow, face, icon.
Node& buildAppButton(Node& grid, GameplayManager& hub, const App& app) {
    constexpr float tileSize = 38, radius = 11;
    Node& node = kit::area(grid, app.name);
    node.add<Image>(Sprite::rounded(radius), Color(0));  // Shapes the glow of a press.
    node.add<Button>().clicked.connect(hub, command(hub, app.code));
    Node& tile = kit::pin(kit::area(node, "tile"), anchor::top, {0, -3}, Vec2(tileSize));
    tile.add<Image>(Sprite::shadow(radius, 4), Color(0, 0, 0, 0.4f));
    Image& face = tile.add<Image>(Sprite::rounded(radius), app.tile);
    face.gradient = {Color(1), {0.72f, 0.7f, 0.78f, 1}};
    kit::icon(tile, "icon", app.icon, 22).setShadow({0, 0, 0, 0.25f});
    kit::dock(kit::label(node, "name", app.caption).setSize(10).setShadow(), Side::Bottom, 18);
    return node;
}

void buildHeader(Node& screen, GameplayManager& hub) {
    const kit::Palette& palette = kit::paletteOf(screen);
    Node& bar = kit::dock(kit::area(screen, "header"), Side::Top, 40, {12, 10, 12, 0});
    kit::surface(bar, rgb(0x0b1020, 0.5f), 14);
    kit::pin(kit::title(bar, "title", "توقف").setSize(16), anchor::right, {-12, 0}, {90, 30});
    kit::pin(kit::image(bar, "coin", kit::coinSprite()), anchor::left, {10, 0}, Vec2(18));
    // Built without a figure; the hub gets the label as CoinText to fill in.
    Label& coins = kit::label(bar, "coins").setSize(14).setBold().setColor(palette.gold).setAlignment(anchor::left);
    hub.CoinText = kit::pin(coins, anchor::left, {34, 0}, {110, 24});
}

Node& buildPhone(Node& dialog, LegacyDrive& drive) {
    GameplayManager& hub = drive.hub;
    Node& phone = kit::area(dialog, "panel");
    Rect& rect = rectOf(phone);
    // Starts at its hidden place; the caller stores it as the Panel of MobilePause, beside the
    // shade and the buttons.
    rect.place(anchor::top, drive.panels.places.phone.hidden, phoneSize);
    rect.setPivot({0.5f, 0});  // It rises to a height from the top of the screen.
    phone.add<Image>(Sprite::shadow(30, 14), Color(0, 0, 0, 0.55f));
    // Stops taps that land between the buttons: the shade behind the phone is itself a button, and
    // would otherwise take them as a wish to resume.
    phone.add<Image>(Sprite::rounded(30), rgb(0x10141c)).blocksInput = true;
    phone.add<Image>(Sprite::outline(30, 2), Color(1, 1, 1, 0.18f));
    Node& screen = kit::stretch(kit::area(phone, "screen"), {8, 8});
    kit::surface(screen, rgb(0x1d2740), 24).gradient = {Color(1), {0.6f, 0.55f, 0.8f, 1}};
    buildHeader(screen, hub);

    // The top inset of 56 clears the header, which ends at 10 + 40 = 50, and the bottom one of 62
    // clears the resume button, which reaches up to 14 + 40 = 54.
    Node& apps = kit::stretch(kit::area(screen, "apps"), {14, 56, 14, 62});
    Node& grid = kit::grid(apps, "grid", appSize, {.spacing = 6});
    for (const App& app : phoneApps())
        drive.panels.MobilePause.UIElements.push_back(rectOf(buildAppButton(grid, hub, app)));

    Button& resume = kit::button(screen, {"resume", icons::play, "ادامه", command(hub, Code::Resume), kit::Primary});
    kit::dock(resume, Side::Bottom, 40, {18, 0, 18, 14});
    // The pause keys press this button, so a key and a tap run the same command.
    for (const Key key : drivingKeys::pause) resume.bindKey(key);
    drive.panels.MobilePause.UIElements.push_back(resume.rect());
    return phone;
}

// The backdrop and the map's phone are two separate nodes of the menu layer, not parent and child,
// so both have to be shown and hidden. The backdrop is built first to lie underneath.
void buildMap(LegacyDrive& drive) {
    GameplayManager& hub = drive.hub;
    const kit::Palette& palette = kit::paletteOf(drive.menuLayer);
    Node& black = kit::area(drive.menuLayer, "mapBackground");
    black.add<Image>(Sprite::rounded(0), Color(0, 0, 0, 0.88f)).blocksInput = true;

    Node& phone = kit::place(kit::area(drive.menuLayer, "map"), anchor::center, Vec2(0), {600, 360});
    phone.add<Image>(Sprite::shadow(34, 14), Color(0, 0, 0, 0.6f));
    phone.add<Image>(Sprite::rounded(34), rgb(0x10141c)).blocksInput = true;
    Node& screen = kit::stretch(kit::area(phone, "screen"), {12, 12});
    kit::surface(screen, rgb(0x0d1a22), 24);
    // The phone's 360 less 12 above and below leaves 336, so a disc of 320 keeps 8 clear at each
    // end.
    Node& disc = kit::place(kit::area(screen, "view"), anchor::center, Vec2(0), Vec2(320));
    disc.add<Image>(Sprite::circle(), withAlpha(palette.panel, 0.9f));
    Minimap& map = disc.add<Minimap>();
    map.range = 520;
    // Mostly the faint colour, with 15% of the way to the full text colour.
    map.roadColor = glm::mix(palette.faintText, palette.text, 0.15f);
    map.inkColor = palette.ink;
    kit::stretch(kit::image(disc, "rim", Sprite::ring(2), palette.text), -1);
    kit::sized(kit::image(disc, "player", instruments::picture("player"), palette.selection), Vec2(18));
    kit::pin(kit::title(screen, "title", "نقشه").setSize(18), anchor::topRight, {-18, -12}, {120, 30});
    Button& close = kit::iconButton(screen, "close", icons::close, [&hub] { hub.Map_Manager(1); });
    kit::pin(close, anchor::topLeft, {12, -12}, Vec2(kit::controlHeight));
    close.bindKey(Key::Escape);

    // The hub gets the map and both nodes, and since they start hidden nothing shows until they
    // are opened through these references.
    hub.FullMap = map;
    hub.Iphone_Photo = phone;
    hub.MapBg_Black = black;
    phone.hide();
    black.hide();
}

void buildPhotoMode(LegacyDrive& drive) {
    GameplayManager& hub = drive.hub;
    Node& dialog = kit::area(drive.menuLayer, "photoMode");
    // Two buttons of 52 with a gap of 14 take 118 of the 150 in height.
    Node& menu = kit::place(kit::column(dialog, "menu", {.spacing = 14, .align = 0.5f}), anchor::right,
                            drive.panels.places.photoMenu.hidden, {64, 150});
    // The helper may capture everything by reference because it is used only within this function.
    // The action it stores outlives the call, so that one copies the code.
    const auto add = [&](std::string name, Icon icon, kit::Look look, int code) -> Button& {
        Button& button = kit::iconButton(
            menu, std::move(name), icon, [&hub, code] { hub.Photoshot_Manager(code); }, look);
        kit::sized(button, Vec2(52));
        drive.panels.PhotoShot_UIElement.push_back(button.rect());
        return button;
    };
    add("shoot", icons::camera, kit::Primary, 2);
    add("back", icons::back, kit::Secondary, 1).bindKey(Key::Escape);
    drive.panels.PhotoShot_MenuDialog = dialog;
    drive.panels.PhotoShot_RightMenu = rectOf(menu);
    dialog.hide();

    // The logo hangs on the popup layer rather than in the photo dialog, so hiding the dialog does
    // not hide it: it has to be shown and hidden by itself.
    hub.SreenShot_GameLogo = kit::pin(kit::image(drive.popupLayer, "logo", Sprite::svg("pictures/logo.svg")),
                                      anchor::topRight, {-14, -10}, {170, 69})
                                 .node();
    hub.SreenShot_GameLogo->hide();
    // Checked once, while building: the hub must already have its screenshot manager here, or no
    // report is ever connected.
    if (hub.ScreenShotM_Script)
        hub.ScreenShotM_Script->reported.connect(hub, [&hub](const Text& message) {
            // Looked up anew at each report, so a notification manager set or changed later is
            // still the one used.
            if (hub.NotificationManager_Script) hub.NotificationManager_Script->succeed(message);
        });
}

}  // namespace

// Needs the hub's managers wired and the layers made. The shade is built before the phone so that
// it lies under it, and the dialog is hidden once its parts are in place.
void buildLegacyPauseMenu(LegacyDrive& drive) {
    drive.hub.links = OnlineServices::load().support;
    Node& dialog = kit::area(drive.menuLayer, "pauseMenu");
    GameDialog& pause = drive.panels.MobilePause;
    pause.Dialog = dialog;
    pause.Bg = kit::shade(dialog, "shade");
    // A tap beside the phone goes back to the road.
    Button& beside = pause.Bg->node().add<Button>();
    // The button covers the whole shade, so a press effect would flash across the screen, and
    // focus could land on something that does not look like a button.
    beside.showsFeedback = beside.takesFocus = false;
    beside.clicked.connect(drive.hub, command(drive.hub, Code::ResumeFully));
    pause.Panel = rectOf(buildPhone(dialog, drive));
    dialog.hide();
    buildMap(drive);
    buildPhotoMode(drive);
}

}  // namespace qv
