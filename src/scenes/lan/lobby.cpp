// The screen of a room whose match has not started: its players, and the buttons to get ready, start and leave.
#include "lan/lobby/simple_ui.h"
#include "scenes/kit/kit.h"
#include "scenes/lan/local_network.h"
#include "scenes/shared/racer_name.h"

namespace qv::lanScreens {
namespace {

// Fits eight seats to the room panel of 768 by 308. Two seats and a gap take 746 of the 747
// between the side insets of seatGrid, and four rows with three gaps take 290, all that its insets
// of 9 leave.
constexpr Vec2 seatSize{370, 68};
constexpr float seatGap = 6;

Node& roleBadge(Node& row, std::string name, Icon icon, Color color) {
    // Overlaps the lower corner of the avatar, which spans 26 to 76 from the right edge while the
    // badge spans 60 to 80. The host and guest badges share this spot, so they would cover each
    // other if both were shown.
    Node& badge = kit::pin(kit::area(row, std::move(name)), anchor::bottomRight, {-60, 6}, Vec2(20));
    kit::surface(badge, color, 10);
    kit::icon(badge, "icon", icon, 13).setColor(kit::paletteOf(row).ink);
    return badge;
}

void buildStatus(Node& row, PlayerListEntry& entry) {
    const kit::Palette& palette = kit::paletteOf(row);
    // The state and the kick button stack to 22 + 2 + 36 = 60, within the seat's 68. The column
    // ends at 84 from the left, just before the car picture at 88.
    Node& side = kit::dock(kit::column(row, "side", {.spacing = 2, .align = 0.5f}), Side::Left, 78, {6, 0, 0, 0});
    Node& state = kit::sized(kit::area(side, "state"), {0, 22});
    entry.playerStateBackground = kit::surface(state, palette.sunken, 11);
    // The second colour is the one the state is built with just above.
    entry.StateBackgrounds = {rgb(0x1f9d55), palette.sunken};
    entry.playerStatusText = kit::stretch(kit::label(state, "label").setSize(kit::smallSize).setBold(), {4, 0, 4, 0});
    entry.kickButton = kit::sized(kit::button(side, {"kick", {}, "اخراج", {}, kit::Ghost}), {0, 36});
    kit::labelOf(*entry.kickButton).setSize(13).setColor(palette.bad);
}

// Runs for each row made from the playerItemPrefab, and hands the entry refs to the widgets it has
// to fill.
void buildPlayerRow(Node& row) {
    const kit::Palette& palette = kit::paletteOf(row);
    // The raised colour is slightly see-through, so its alpha is set to 1 here; otherwise the
    // vacant seat below would show through the row.
    kit::surface(row, withAlpha(palette.raised, 1), kit::controlRadius);
    auto& entry = row.add<PlayerListEntry>();
    entry.LocalPlayerColor = palette.accent;
    entry.playerIdText = kit::pin(kit::label(row, "number").setSize(19).setBold(), anchor::right, {-4, 0}, {20, 32});
    entry.Profile_Icon = kit::pin(kit::image(row, "avatar", TexturePtr()), anchor::right, {-26, 0}, Vec2(50));
    entry.hostIndicator = roleBadge(row, "host", icons::crown, palette.gold);
    entry.LocalIndicator = roleBadge(row, "guest", icons::wifi, palette.selection);
    // The name begins 86 from the right, past the avatar that ends at 76. Its width of 100 brings
    // it to 184 from the left, where the car picture has ended at 180.
    entry.playerNameText =
        kit::pin(racerName(kit::label(row, "name").setSize(16).setBold().setAlignment(anchor::right)), anchor::topRight,
                 {-86, -8}, {100, 30});
    entry.ipAddressText =
        kit::pin(kit::note(row, "address").setAlignment(anchor::right), anchor::bottomRight, {-86, 10}, {100, 18});
    entry.CarIconText = kit::pin(kit::image(row, "car", TexturePtr()), anchor::topLeft, {88, 0}, {92, 50});
    entry.CarNameText = kit::pin(kit::note(row, "model"), anchor::bottomLeft, {88, 3}, {92, 18});
    buildStatus(row, entry);
}

// Used for the vacant seats and for the players alike, so that a player's row lands exactly on the
// seat with the same index.
Node& seatGrid(Node& panel, std::string name) {
    return kit::stretch(kit::grid(panel, std::move(name), seatSize, {.spacing = seatGap}), {11, 9, 10, 9});
}

// Needs lobby.roomManager to be set already, since the number of seats is read from it.
void buildSeats(Node& panel, SimpleUI& lobby) {
    const kit::Palette& palette = kit::paletteOf(panel);
    Node& seats = seatGrid(panel, "seats");
    // A seat that nobody takes still says what it is for; a player's row covers it.
    for (int seat = 0; seat < lobby.roomManager->maxPlayers; ++seat) {
        Node& node = kit::area(seats, "seat");
        kit::surface(node, withAlpha(palette.sunken, 0.4f), kit::controlRadius);
        Node& mark = kit::row(node, "vacant", {.spacing = 8, .align = 0.5f});
        kit::place(mark, anchor::center, Vec2(0), {200, 24});
        kit::icon(mark, "icon", icons::profile, 18).setColor(withAlpha(palette.faintText, 0.6f));
        kit::note(mark, "caption", "جایگاه خالی").setColor(withAlpha(palette.faintText, 0.6f));
    }
    // Added after the vacant seats, so that the rows lie over them.
    lobby.playerList = seatGrid(panel, "players");
    lobby.playerItemPrefab = {"player", buildPlayerRow};
}

void buildButtons(Node& panel, SimpleUI& lobby) {
    Node& bar = kit::stretch(kit::row(kit::dock(kit::panel(panel, "footer"), Side::Bottom, 52), "buttons"), 6);
    // Built without a text: readyText is the ref through which it gets one. The icon and the main
    // colour match the state of a player who is not ready.
    Button& ready = kit::sized(kit::button(bar, {"ready", icons::check, "", {}, kit::Primary}), {180, 0});
    lobby.readyButton = ready;
    lobby.readyText = kit::labelOf(ready);
    // The palette is held by reference. It belongs to the Themed component above the panel, or is
    // mainPalette, so it outlasts this function. A ready player sees a plain button with the close
    // icon, as the next press takes the readiness back.
    lobby.paintReadyButton = [&ready, &palette = kit::paletteOf(panel)](bool isReady) {
        kit::paint(ready, isReady ? palette.raised : palette.accent, isReady ? palette.text : palette.ink);
        ready.node().find("icon")->get<Label>()->setIcon(isReady ? icons::close : icons::check);
    };
    lobby.startButton = kit::sized(kit::button(bar, {"start", icons::flag, "شروع بازی"}), {150, 0});
    kit::paint(*lobby.startButton, kit::paletteOf(panel).selection, kit::paletteOf(panel).ink);
    // Read once, while the screen is built; the hint does not follow a later change of the number.
    const int fewest = lobby.roomManager->minPlayers;
    kit::grow(kit::note(
        bar, "hint",
        fmt::format("برای شروع، دست‌کم {} بازیکن لازم است و همه باید آماده "
                    "باشند.",
                    fewest)));
    lobby.leaveLobbyButton =
        kit::sized(kit::button(bar, {"leave", icons::exit, "خروج"}), {112, 0}).bindKey(Key::Escape);
}

}  // namespace

void buildLobby(Node& panel, SimpleUI& lobby) {
    Node& header = page(panel, icons::players, {});
    // The title is passed empty above and found by the name that page gives it, so the text can be
    // set later through this ref.
    lobby.lobbyTitle = header.find("title")->get<Label>();
    lobby.pingText = kit::pin(kit::label(header, "ping").setSize(13).setBold().setAlignment(anchor::left), anchor::left,
                              {16, 0}, {84, 24});
    lobby.lobbyStateTxt =
        kit::pin(kit::label(header, "count").setSize(17).setBold(), anchor::left, {110, 0}, {150, 32});
    // Keeps 58 free above and below: 52 for the header or the footer, and a gap of 6.
    buildSeats(kit::stretch(kit::panel(panel, "room"), {0, 58, 0, 58}), lobby);
    buildButtons(panel, lobby);
}

}  // namespace qv::lanScreens
