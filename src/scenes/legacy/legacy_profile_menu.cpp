/*
 * Builds the driver's profile in two places: the tile on the main screen and the dialog that the
 * tile opens. Both put their parts into the one `LegacyProfile` kept by the hub, the tile its
 * current avatar and name, the dialog its own avatar, name field and avatar grid. Opening, saving
 * and closing all go through the hub's `UserProfileManager`. The profile entry must already exist,
 * with its chip, icon and label.
 */
#include "scenes/legacy/legacy_layout.h"
#include "scenes/shared/avatars.h"
#include "scenes/shared/racer_name.h"

namespace qv {
namespace {

constexpr float dialogWidth = 420, avatarCell = 50, avatarGap = 8;
constexpr int longestName = 20;  ///< Characters.

kit::Action command(Menu_GameManager& hub, LegacyProfileCommand id) {
    return [&hub, id] { hub.UserProfileManager(id); };
}

/// The main screen's profile tile shows the avatar in its chip and the name as its caption.
void fillEntry(LegacyGarageLayout& garage) {
    // The tile is built elsewhere and its parts are looked up by name, so "chip", "icon" and
    // "label" have to match the names given there.
    Button& tile = *garage.entries.profile;
    tile.clicked.connect(command(garage.hub, LegacyProfileCommand::Open));
    Node& chip = *tile.node().find("chip");
    // The avatar image takes the icon's place in the chip, so the icon must not show behind it.
    chip.find("icon")->hide();
    LegacyProfile& profile = garage.hub.profile;
    profile.CurrentAvatar_Img = kit::stretch(kit::image(chip, "avatar"), 1);
    profile.CurrentName_Txt = tile.node().find("label")->get<Label>();
    racerName(*profile.CurrentName_Txt);
}

Template avatarButton() {
    return {"avatar", [](Node& node) {
                // The component comes first because the click handler below refers to it. The
                // picture is left empty here and is reached through `CurrentProfile`.
                auto& avatar = kit::sized(node, Vec2(avatarCell)).add<ProfileIcon_Input>();
                node.add<Image>(Sprite::circle(), withAlpha(kit::paletteOf(node).selection, 0.18f));
                node.add<Button>().clicked.connect([&avatar] { avatar.ProfileBtnClick(); });
                avatar.CurrentProfile = kit::stretch(kit::image(node, "picture"), 3);
            }};
}

}  // namespace

void buildLegacyProfile(LegacyGarageLayout& garage) {
    Menu_GameManager& hub = garage.hub;
    LegacyProfile& profile = hub.profile;
    fillEntry(garage);
    // Has to come before the grid, whose width is worked out from the number of avatars.
    profile.AllProfile_Avatars = profileAvatars();

    LegacyDialog& dialog = garage.menus.Profile_Menu = garage.addDialog("profile", "پروفایل راننده", dialogWidth);
    Node& panel = dialog.Panel->node();
    Node& player = kit::sized(kit::row(panel, "player", {.spacing = 14}), {0, 76});
    Image& avatar = kit::sized(kit::image(player, "avatar"), Vec2(76));
    profile.InMenuCurrentAvatar = avatar;
    Node& name = kit::grow(kit::column(player, "name", {.spacing = 6, .align = 0.5f}));
    kit::sized(kit::note(name, "caption", "نام راننده"), {0, 20}).setAlignment(anchor::right);
    profile.InMenuCurrentName = kit::textField(name, "field", "نام شما", longestName);

    // Half the avatars, rounded up, so that they fit in two rows: 11 avatars give 12 / 2 = 6
    // columns, and 12 give 6 as well.
    const int columns = static_cast<int>(profile.AllProfile_Avatars.size() + 1) / 2;
    // The width counts one gap per column, the last included: 6 columns take 6 * 58 = 348, where
    // 340 would just hold them. More columns widen the grid, but the dialog stays at 420.
    Node& avatars = kit::sized(kit::grid(panel, "avatars", Vec2(avatarCell), {.spacing = avatarGap, .align = 0.5f}),
                               {columns * (avatarCell + avatarGap), 2 * avatarCell + avatarGap});
    profile.Profile_avatarsParrent = avatars;
    profile.Profile_avatarPrefab = avatarButton();

    Node& buttons =
        kit::buttonRow(panel, {{"save", icons::save, "ذخیره", command(hub, LegacyProfileCommand::Save), kit::Primary},
                               {"close", icons::close, "بستن", command(hub, LegacyProfileCommand::Close)}});
    buttons.find("close")->get<Button>()->bindKey(Key::Escape);
    dialog.UIElement = {avatar.rect()};
}

}  // namespace qv
