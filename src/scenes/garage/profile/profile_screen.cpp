/*
 * Builds the driver's profile: a button on the general menu and the popup it opens, with an avatar
 * carousel, a name row and an id row. One ProfilePopup component holds the references to the
 * widgets of both, and the buttons reach it through Profile_Manager with a command, except the
 * avatars, which pass their item id to a method of their own. Loading isn't done while building;
 * it waits for the hub's walletReady signal.
 */
#include "garage/profile/profile_popup.h"
#include "scenes/garage/profile/profile_screens.h"
#include "scenes/shared/avatars.h"
#include "scenes/shared/racer_name.h"
#include "scenes/shared/toast.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
// The carousel's width is 440 - 40 = 400, and its end padding is worked out from it: (400 - 96) /
// 2 = 152. A change to the popup's width or the avatar's size therefore moves the padding too.
constexpr float popupWidth = 440, carouselWidth = popupWidth - 40, avatarSize = 96;
constexpr int longestName = 20;  ///< Characters.

// Wraps a command as a click action. The profile is held by reference, so it must outlive whatever
// the action is connected to.
kit::Action command(ProfilePopup& profile, ProfileCommand id) {
    return [&profile, id] { profile.Profile_Manager(id); };
}

void buildEntry(GarageLayout& garage, ProfilePopup& profile) {
    Button& button = kit::cardButton(*garage.navigator.GeneralUI, "profile", command(profile, ProfileCommand::Open));
    kit::paint(button, palette.panel, palette.text);
    garage.navigator.ProfileUI_Btn =
        rest(hang(button, anchor::topLeft, {156, 44}, Vec2(52, 15)), garage.navigator.places.profile);
    button.node().add<Stack>(Side::Right, LayoutStyle{.spacing = 6, .padding = {8, 0, 4, 0}});
    profile.ProfileAvatar_Icon = kit::sized(kit::image(button, "avatar"), Vec2(36));

    Node& lines = kit::grow(kit::area(button, "lines"));
    profile.ProfileNameInUI_Txt = racerName(kit::dock(kit::label(lines, "playerName"), Side::Top, 22, {0, 3})
                                                .setSize(13)
                                                .setBold()
                                                .setAlignment(anchor::right));
    Node& cars = kit::dock(kit::row(lines, "cars", {.spacing = 4}), Side::Bottom, 16, {0, 4});
    kit::icon(cars, "icon", icons::car, 14).setColor(palette.selection);
    // Unlike the avatar and the name, the car count is handed to the hub.
    garage.hub.ProfileMyCarsInUI_Txt = kit::note(cars, "carCount").setBold();
}

Template avatarButton(ProfilePopup& profile) {
    return {"avatar", [&profile](Node& node) {
                auto& avatar = kit::sized(node, Vec2(avatarSize)).add<ProfileBtnPrefab_Input>();
                node.add<Image>(Sprite::circle(), Color(0));
                // The id is read at the click and not when the button is built, so it may be
                // assigned after the template has run.
                node.add<Button>().clicked.connect([&] { profile.ProfileBtn_Select(avatar.ItemID); });
                avatar.Icon = kit::stretch(kit::image(node, "picture"), 6);
                avatar.ActiveBorder = kit::image(node, "border", Sprite::ring(3.5f), palette.selection).node();
            }};
}

void buildCarousel(ProfilePopup& profile, Node& panel) {
    ScrollView& view = kit::sized(kit::scrollList(panel, "avatars", Side::Right, 0), {0, avatarSize + 4});
    view.barColor = Color(0);
    // With this room at both ends, the first and the last avatar can stand in the middle.
    view.content().get<Stack>()->style.padding = {(carouselWidth - avatarSize) / 2, 0};
    // The avatar list, the parent and the template are all handed over here, but no avatar button
    // is created yet.
    profile.ListOF_AllAvatars = profileAvatars();
    profile.Profile_AvatarsParrent = view.content();
    profile.Profile_AvatarPrefab = avatarButton(profile);
    profile.ProfScrollSnap = view.content().add<ProfileScrollSnap>();
    profile.ProfScrollSnap->scrollbar = view;
    // When the snap reports a change, the profile checks again which avatar is selected, so
    // scrolling can select as well as a click.
    profile.ProfScrollSnap->changed.connect([&profile] { profile.CheckProfileBtn_IsSelect(); });
}

/// A caption, a box and a button. Returns the box.
Node& entryRow(Node& panel, std::string name, Text caption, kit::ButtonSpec button) {
    Node& row = kit::sized(kit::row(panel, std::move(name)), {0, kit::controlHeight});
    kit::sized(kit::note(row, "caption", std::move(caption)), {44, 0}).setAlignment(anchor::right);
    Node& box = kit::grow(kit::card(row, "box"));
    // Just the name, the icon and the action of the spec are used; a text in it would be ignored,
    // and both callers leave it empty.
    kit::iconButton(row, std::move(button.name), button.icon, std::move(button.action));
    return box;
}

}  // namespace

void buildProfile(GarageLayout& garage) {
    auto& profile = garage.scene.add<ProfilePopup>();
    profile.hub = garage.hub;
    // Connected while the interface is being built, so that a later signal finds the profile
    // listening.
    garage.hub.walletReady.connect(command(profile, ProfileCommand::Load));
    buildEntry(garage, profile);

    Node& panel = kit::dialog(garage.popupLayer, "profilePopup", "پروفایل راننده", popupWidth);
    placeBelowToasts(panel);  // Saving refuses with a toast.
    const kit::DialogParts parts = kit::partsOfDialog(panel);
    garage.navigator.Profile_PopUp = parts.root;
    garage.navigator.Profile_BgBlack = parts.shade;
    garage.navigator.Profile_BG = parts.panel;
    buildCarousel(profile, panel);

    Node& name = entryRow(panel, "name", "نام", {"edit", icons::edit, {}, command(profile, ProfileCommand::EditName)});
    profile.ProfileName_Txt = kit::stretch(kit::label(name, "text"), {10, 0}).setBold().setAlignment(anchor::right);
    // The field and the label above are both stretched over the same box, so they overlap. The
    // field takes at most 20 characters.
    profile.ProfileName_InputField = kit::stretch(kit::textField(name, "field", "نام شما", longestName));
    Node& id = entryRow(panel, "id", "شناسه", {"copy", icons::copy, {}, command(profile, ProfileCommand::CopyId)});
    profile.ProfileUniqID_Txt = kit::stretch(kit::note(id, "text"), {10, 0});

    Node& buttons =
        kit::buttonRow(panel, {
                                  {"save", icons::save, "ذخیره", command(profile, ProfileCommand::Save), kit::Primary},
                                  {"close", icons::close, "بستن", command(profile, ProfileCommand::Close)},
                              });
    buttons.find("close")->get<Button>()->bindKey(Key::Escape);
    parts.root.hide();
}

}  // namespace qv
