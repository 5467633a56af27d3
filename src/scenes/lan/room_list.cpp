// The screen on which a room is opened, or one of those nearby is joined.
#include "lan/lobby/simple_ui.h"
#include "lan/rooms/short_line.h"
#include "scenes/kit/kit.h"
#include "scenes/lan/local_network.h"

namespace qv::lanScreens {
namespace {

// The 60 covers the header's 52 and a gap of 8.
constexpr float belowHeader = 60, createWidth = 256;

void buildRoomRow(Node& row) {
    const kit::Palette& palette = kit::paletteOf(row);
    // Only the height is fixed; the width of 0 makes the row as wide as the list.
    kit::surface(kit::sized(row, {0, 56}), palette.raised, kit::controlRadius);
    auto& entry = row.add<ServerListEntry>();
    entry.serverIDIndexText =
        kit::pin(kit::title(row, "number").setColor(palette.selection), anchor::right, {-8, 0}, {32, 36});
    // The list is at most 480 wide: 768, less 264 for the host panel and its gap, less insets of
    // 24. The name then ends 192 from the left, clear of the players icon that ends at 178, and a
    // longer name is cut short.
    entry.serverNameText =
        kit::pin(kit::label(row, "name").setSize(17).setBold().setAlignment(anchor::right).cutsShort(),
                 anchor::topRight, {-48, -5}, {240, 28});
    entry.playerIPText =
        kit::pin(kit::note(row, "address").setAlignment(anchor::right), anchor::bottomRight, {-48, 5}, {240, 18});
    kit::pin(kit::icon(row, "players", icons::players).setColor(palette.faintText), anchor::left, {152, 0}, Vec2(26));
    // Ends at 152 from the left, exactly where the players icon begins, so the two read as one.
    entry.playerCountText = kit::pin(kit::label(row, "count").setSize(17).setBold(), anchor::left, {128, 0}, {24, 28});
    entry.joinButton = kit::pin(kit::button(row, {"join", icons::play, "ورود"}), anchor::left, {8, 0}, {108, 40});
    kit::paint(*entry.joinButton, palette.selection, palette.ink);
}

void buildCreation(Node& panel, SimpleUI& lobby) {
    Node& items = kit::stretch(kit::column(panel, "items"), 12);
    // The picture covers the whole strip and loses what sticks out, so its shape need not match.
    kit::sized(kit::image(items, "picture", Sprite::svg("pictures/modes/multiplayer.svg")), {0, 156}).fit = Fit::Cover;
    kit::sized(kit::label(items, "title", "میزبان شو").setSize(19).setBold(), {0, 30});
    // Takes the height that the fixed items leave: 340 inside the insets, less 156 + 30 + 40 + 44,
    // is at most 70.
    kit::grow(
        kit::note(items, "hint",
                  "یک اتاق بساز تا دوستانت که به همین شبکه وصل‌اند پیدایش "
                  "کنند."));
    lobby.roomNameInput = kit::sized(kit::textField(items, "name", "نام اتاق", longestName), {0, kit::controlHeight});
    lobby.createButton =
        kit::sized(kit::button(items, {"create", icons::plus, "ساخت اتاق", {}, kit::Primary}), {0, 44});
}

Node& buildSearchingHint(Node& panel) {
    // The items and two gaps need 60 + 30 + 22 + 8 = 120 of the 124. The hint sits 16 below the
    // middle, since the title and the refresh button take up the top of the panel.
    Node& hint = kit::place(kit::column(panel, "searching", {.spacing = 4}), anchor::center, {0, -16}, {420, 124});
    kit::sized(kit::icon(hint, "icon", icons::search, 52).setColor(kit::paletteOf(panel).faintText), {0, 60});
    kit::sized(kit::label(hint, "title", "در جست‌وجوی اتاق...").setSize(17).setBold(), {0, 30});
    kit::sized(
        kit::note(
            hint, "hint",
            "هر اتاقی که در این شبکه ساخته شود همین‌جا پیدا می‌شود."),
        {0, 22});
    return hint;
}

void buildFoundRooms(Node& panel, SimpleUI& lobby) {
    // The title ends 46 below the top and the refresh button 48, which is why the list starts at
    // 58.
    kit::pin(
        kit::label(panel, "title", "اتاق‌های نزدیک").setSize(19).setBold().setAlignment(anchor::right),
        anchor::topRight, {-16, -14}, {240, 32});
    lobby.refreshButton = kit::pin(kit::button(panel, {"refresh", icons::refresh, "جست‌وجو"}), anchor::topLeft,
                                   {12, -12}, {124, 36});
    // Keeps the content and not the view round it, so that the rows added to it scroll.
    lobby.serverList = kit::stretch(kit::scrollList(panel, "list"), {12, 58, 12, 12}).content();
    // Only the recipe for a row is stored here; buildRoomRow runs when a row is made from it.
    lobby.serverButtonPrefab = {"room", buildRoomRow};
    lobby.searchingHint = buildSearchingHint(panel);
}

}  // namespace

void buildRoomList(Node& panel, SimpleUI& lobby) {
    Node& header = page(panel, icons::wifi, "بازی در شبکه محلی");
    lobby.leaveToMenuButton =
        kit::pin(kit::button(header, {"back", icons::garage, "گاراژ"}), anchor::left, {8, 0}, {112, 36})
            .bindKey(Key::Escape);
    buildCreation(kit::dock(kit::panel(panel, "host"), Side::Right, createWidth, {0, belowHeader, 0, 0}), lobby);
    // The right inset is the width of the host panel and a gap, 256 + 8 = 264, so the two panels
    // never overlap.
    buildFoundRooms(kit::stretch(kit::panel(panel, "found"), {0, belowHeader, createWidth + kit::gap, 0}), lobby);
}

}  // namespace qv::lanScreens
