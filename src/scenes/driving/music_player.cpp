// The panel that plays the player's own music, and the dialog in which a song is chosen.
#include "scenes/driving/music_player.h"
#include "driving/music/file_picker.h"
#include "driving/music/music_player_x.h"
#include "engine/audio/speaker.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/kit/kit.h"

namespace qv {
namespace {

constexpr Vec2 squareButton{kit::controlHeight};

// One card of the page. `index` is the card's place on the page, not in the folder: cards are
// built once and stay while pages turn, so it is up to the picker to work out which entry it now
// stands for.
FilePicker::Slot buildSlot(Node& grid, FilePicker& picker, std::size_t index) {
    const kit::Palette& palette = kit::paletteOf(grid);
    Node& button =
        kit::cardButton(grid, fmt::format("entry{}", index), [&picker, index] { picker.choose(index); }).node();
    // Both icons lie on the same spot at the right, so just one of them should show at a time,
    // depending on whether the entry is a folder or a song.
    const auto icon = [&](std::string name, Icon picture, Color color) -> Node& {
        return kit::pin(kit::icon(button, std::move(name), picture).setColor(color), anchor::right, {-10, 0}, Vec2(24))
            .node();
    };
    // The margin of 42 at the right keeps the name clear of the icon, which takes 10 + 24 = 34.
    return {button, icon("folder", icons::folder, palette.gold), icon("song", icons::music, palette.selection),
            kit::stretch(kit::label(button, "name").setSize(14).setAlignment(anchor::right), {10, 8, 42, 8})};
}

// The way up, the open folder's name and the pager, side by side. The picker gets the name, the
// page number and the pager, as these change with the folder.
void buildFolderBar(Node& panel, FilePicker& picker) {
    Node& bar = kit::sized(kit::row(panel, "bar"), {0, kit::controlHeight});
    kit::sized(kit::button(bar, {"up", icons::up, "پوشهٔ بالاتر", [&picker] { picker.goUp(); }}),
               {130, kit::controlHeight});
    Node& field = kit::grow(kit::area(bar, "folder"));
    field.add<Image>(Sprite::rounded(kit::controlRadius), kit::paletteOf(bar).sunken);
    picker.folderName = kit::stretch(kit::label(field, "name").setAlignment(anchor::right), {12, 0, 12, 0});

    Node& pager = kit::sized(kit::area(bar, "pager"), {150, kit::controlHeight});
    // The pages run from right to left, like the Persian text: the page before is at the right,
    // the next one at the left.
    kit::pin(kit::iconButton(pager, "previous", icons::right, [&picker] { picker.turnPage(-1); }), anchor::right,
             Vec2(0), squareButton);
    kit::pin(kit::iconButton(pager, "next", icons::left, [&picker] { picker.turnPage(1); }), anchor::left, Vec2(0),
             squareButton);
    picker.pageNumber = kit::stretch(kit::label(pager, "page"), {42, 0, 42, 0});
    picker.pager = pager;
}

// Builds the dialog once, with a fixed set of ten cards that are filled anew for each page, and
// leaves it hidden.
void buildPicker(Node& canvas, FilePicker& picker) {
    constexpr int columns = 2, rows = 5;
    constexpr float spacing = 6;
    constexpr Vec2 cell{286, 40};
    Node& panel = kit::dialog(canvas, "filePicker", "انتخاب موزیک", 620);
    Button& close = kit::iconButton(panel, "close", icons::close, [&picker] { picker.close(); }).bindKey(Key::Escape);
    // The dialog lays out its children one below the other. Without ignoresLayout the button would
    // take a row there instead of staying in the corner.
    kit::pin(close, anchor::topRight, {-12, -12}, squareButton).rect().ignoresLayout = true;
    buildFolderBar(panel, picker);

    // Five rows of 40 with four gaps of 6 give 224. The height is fixed, so the dialog doesn't
    // change its size with a short page or with the note for an empty folder.
    Node& page = kit::sized(kit::area(panel, "page"), {0, rows * (cell.y + spacing) - spacing});
    Node& grid = kit::grid(page, "entries", cell, {.spacing = spacing});
    // Keeps `slots` in step with the cards: the slot at place i belongs to the card that calls
    // choose(i).
    for (int index = 0; index < columns * rows; ++index) picker.slots.push_back(buildSlot(grid, picker, index));
    picker.emptyNote = kit::note(page, "empty", "در این پوشه فایل MP3 نیست.").setSize(kit::bodySize).node();
    // The root is kept rather than the panel, so that hiding the dialog takes along all that
    // belongs to it.
    picker.dialog = kit::partsOfDialog(panel).root;
    picker.dialog->hide();
}

// Gives the player each part that it has to read or change. The texts and the lamp are just
// starting states.
void buildPanel(Node& panel, MusicPlayerX& player) {
    player.IsOnOff_Icon = kit::pin(kit::image(panel, "lamp", Sprite::circle()), anchor::topRight, {-12, -14}, Vec2(9));
    Label& title = kit::label(panel, "title", "یک موزیک انتخاب کن").setSize(13).setBold().setAlignment(anchor::right);
    player.Music_Title = kit::dock(title, Side::Top, 26, {10, 5, 28, 0});
    player.MusicDuration = kit::progressBar(panel, "progress");
    kit::dock(kit::frameOf(*player.MusicDuration), Side::Top, 7, {10, 33, 10, 0});

    const auto button = [&](std::string name, Icon icon, float x, kit::Look look) -> Button& {
        // The action is left empty. The player holds the buttons, so what a press does is not
        // settled here.
        return kit::pin(kit::iconButton(panel, std::move(name), icon, {}, look), anchor::bottomRight, {x, 8}, Vec2(36));
    };
    player.SelectMusic_Btn = button("select", icons::folder, -8, kit::Secondary);
    player.Play_Btn = button("play", icons::play, -50, kit::Primary);
    // Lies exactly over the play button, so only one of the two should be shown.
    player.Pause_Btn = button("hold", icons::pause, -50, kit::Primary);
    kit::pin(kit::icon(panel, "speaker", icons::volume, 18), anchor::bottomLeft, {8, 16}, Vec2(20));
    // The slider's top is the player's own full volume, so its value needs no conversion.
    player.VolumeSlider = kit::pin(kit::slider(panel, "volume", {.most = MusicPlayerX::fullVolume}), anchor::bottomLeft,
                                   {30, 8}, {120, 36});
}

}  // namespace

// Splits the music in two: Speaker, picker and player live on a node directly under `scene`, the
// things to be seen under `parent` and `canvas`. Hiding the menu therefore doesn't switch off the
// components that play the song.
MusicPlayerParts buildMusicPlayerPanel(Node& scene, Node& parent, Node& canvas) {
    Node& rules = scene.addChild("musicPlayer");
    rules.add<Speaker>();
    auto& picker = rules.add<FilePicker>();
    auto& player = rules.add<MusicPlayerX>();
    player.picker = picker;

    Node& menu = kit::area(parent, "musicMenu");
    Node& panel = kit::place(kit::panel(menu, "panel"), anchor::top, Vec2(0), {242, 90});
    menu.hide();
    buildPanel(panel, player);
    buildPicker(canvas, picker);
    return {player, picker, menu, panel};
}

// Ties the panel to the drive. `scene.sidePanels` must be set by now, as it is dereferenced here.
void buildMusicPlayer(DrivingScene& scene) {
    const MusicPlayerParts parts = buildMusicPlayerPanel(scene.root, *scene.sidePanels, scene.canvas);
    scene.panels.MusicPlayerUI = parts.menu;
    scene.panels.MusicPlayer_Panel = rectOf(parts.panel);

    GPlay_Manager& hub = scene.hub;
    MusicPlayerX& player = parts.player;
    hub.MusicPlayerX_Script = player;
    player.refused.connect(hub, [&hub](const Text& message) { hub.notify(message); });
    // Opening the dialog suspends the drive and closing it resumes it, so every way out of the
    // dialog has to end in `closed`, or the drive stays suspended.
    parts.picker.opened.connect(hub, [&hub] { hub.suspendDrive(); });
    parts.picker.closed.connect(hub, [&hub] { hub.resumeDrive(); });
}

}  // namespace qv
