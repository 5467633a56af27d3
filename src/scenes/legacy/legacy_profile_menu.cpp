#include "scenes/legacy/legacy_layout.h"
#include "scenes/shared/avatars.h"

namespace qv {
namespace {

constexpr float dialogWidth = 420, avatarCell = 50, avatarGap = 8;
constexpr int longestName = 20;  ///< Characters.

kit::Action command(Menu_GameManager& hub, LegacyProfileCommand id) {
    return [&hub, id] { hub.UserProfileManager(id); };
}

/// The main screen's profile tile shows the avatar in its chip and the name as its caption.
void fillEntry(LegacyGarageLayout& garage) {
    Button& tile = *garage.entries.profile;
    tile.clicked.connect(command(garage.hub, LegacyProfileCommand::Open));
    Node& chip = *tile.node().find("chip");
    chip.find("icon")->hide();
    garage.hub.CurrentAvatar_Img = kit::stretch(kit::image(chip, "avatar"), 1);
    garage.hub.CurrentName_Txt = tile.node().find("label")->get<Label>();
    garage.hub.CurrentName_Txt->cutsShort();
}

Template avatarButton() {
    return {"avatar", [](Node& node) {
                auto& avatar = kit::sized(node, Vec2(avatarCell)).add<ProfileIcon_Input>();
                node.add<Image>(Sprite::circle(), withAlpha(kit::paletteOf(node).selection, 0.18f));
                node.add<Button>().clicked.connect([&avatar] { avatar.ProfileBtnClick(); });
                avatar.CurrentProfile = kit::stretch(kit::image(node, "picture"), 3);
            }};
}

}  // namespace

void buildLegacyProfile(LegacyGarageLayout& garage) {
    Menu_GameManager& hub = garage.hub;
    fillEntry(garage);
    hub.AllProfile_Avatars = profileAvatars();

    LegacyDialog& dialog = garage.menus.Profile_Menu = garage.addDialog("profile", "پروفایل راننده", dialogWidth);
    Node& panel = dialog.Panel->node();
    Node& player = kit::sized(kit::row(panel, "player", {.spacing = 14}), {0, 76});
    Image& avatar = kit::sized(kit::image(player, "avatar"), Vec2(76));
    hub.InMenuCurrentAvatar = avatar;
    Node& name = kit::grow(kit::column(player, "name", {.spacing = 6, .align = 0.5f}));
    kit::sized(kit::note(name, "caption", "نام راننده"), {0, 20}).setAlignment(anchor::right);
    hub.InMenuCurrentName = kit::textField(name, "field", "نام شما", longestName);

    const int columns = static_cast<int>(hub.AllProfile_Avatars.size() + 1) / 2;
    Node& avatars = kit::sized(kit::grid(panel, "avatars", Vec2(avatarCell), {.spacing = avatarGap, .align = 0.5f}),
                               {columns * (avatarCell + avatarGap), 2 * avatarCell + avatarGap});
    hub.Profile_avatarsParrent = avatars;
    hub.Profile_avatarPrefab = avatarButton();

    Node& buttons =
        kit::buttonRow(panel, {{"save", icons::save, "ذخیره", command(hub, LegacyProfileCommand::Save), kit::Primary},
                               {"close", icons::close, "بستن", command(hub, LegacyProfileCommand::Close)}});
    buttons.find("close")->get<Button>()->bindKey(Key::Escape);
    dialog.UIElement = {avatar.rect()};
}

}  // namespace qv
