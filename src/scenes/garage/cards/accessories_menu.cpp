// The accessories menu: the car with its stats and stations between the two side panels, and the install popup.
#include "scenes/garage/car_widgets.h"
#include "scenes/garage/cards/card_screens.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;

/// Between the side panels, `bottom` above the menu's lower edge once the navigator has brought it to `rest`.
Node& middlePanel(Node& menu, std::string name, float bottom, float height, Vec2 rest) {
    // The room is shifted against the resting offset, which the navigator's move then cancels.
    // With rest.x = -6 the left inset grows by 6 and the right one shrinks by 6, so the room
    // starts 6 too far right and ends up centred between the side panels. Its width stays the
    // same.
    constexpr float left = upgradePanelWidth + menuInset, right = cardListWidth + menuInset;
    Node& strip = kit::stretch(kit::area(menu, name + "Room"), {left - rest.x, 0, right + rest.x, 0});
    Node& panel = kit::dock(kit::panel(strip, std::move(name)), Side::Bottom, height);
    // The pivot is the point that comes to lie at rest.y, so the lower edge ends at rest.y minus
    // the pivot's share of the height. For the stats this is (110 - 80) / 72, about 0.42, which is
    // 30 units above the edge and puts the edge at 80. The height must not be zero.
    rectOf(panel).setPivot({0.5f, (rest.y - bottom) / height});
    return panel;
}

/// Puts four children in the quarters of its rectangle, the first at the top right.
class Quarters : public Widget {
public:
    // Each child gets half of what is left after the spacing: a rectangle of 214 by 68 gives
    // quarters of 100 by 33. Fewer than four children leave the last corners empty, while a fifth
    // makes corners.at throw.
    void arrange() override {
        constexpr Vec2 spacing{14, 2};
        constexpr std::array corners{anchor::topRight, anchor::topLeft, anchor::bottomRight, anchor::bottomLeft};
        for (size_t i = 0; Node & child : node().children())
            rectOf(child).pin(corners.at(i++), Vec2(0), (rect().extent() - spacing) / 2.f);
    }
};

void buildStation(Node& node) {
    Node& frame = kit::pin(kit::area(kit::sized(node, {50, 66}), "frame"), anchor::top, {0, -3}, Vec2(46));
    // cardPlace has to run first, because it creates the EmptyCard that the hint is put into. The
    // hint is thus part of the empty state and shows or hides with it.
    LavazemiInstalledCardBtnInput& station = cardPlace(node, frame);
    station.hint = kit::stretch(kit::image(*station.EmptyCard, "hint", TexturePtr(), {0.75f, 0.85f, 1, 0.5f}), 6);
    station.caption = kit::dock(kit::note(node, "caption"), Side::Bottom, 17).setSize(10);
}

void buildStations(GarageLayout& garage, Node& menu, MenuLavazemi_M& cards) {
    Node& panel = middlePanel(menu, "stations", 0, 74, {0, 35});
    garage.navigator.Lavazemi_InstalledCards_Menu = rest(rectOf(panel), garage.navigator.places.installedCards);
    ScrollView& strip = kit::stretch(kit::scrollList(panel, "list", Side::Right, 5), {6, 3, 6, 1});
    // The strip and its content are stored separately: the first is what scrolls, the second is
    // the parent for new stations.
    cards.stationStrip = strip;
    cards.LavazemiInstalledCardBtns_Parrent = strip.content();
    cards.LavazemiInstalledCardBtn_Prefab = {"station", buildStation};
}

void buildStats(GarageLayout& garage, Node& menu, MenuLavazemi_M& cards) {
    Node& panel = middlePanel(menu, "info", 80, 72, {-6, 110});
    garage.navigator.Lavazemi_CarInfo_Menu = rest(rectOf(panel), garage.navigator.places.carInfoCard);
    // Only the stat fields of CarInfo_Input are filled here. This panel has no name plate or drive
    // row, so those fields stay as the widget initialises them.
    auto& info = panel.add<CarInfo_Input>();
    info.MenuGameM_Script = garage.hub;
    info.IsPerfomenceItems = true;
    info.PerfomenceItem_Prefab = {"stat", buildStatBar};
    info.AllPerfomenceItem_Parrent = kit::stretch(kit::area(panel, "stats"), {8, 4}).add<Quarters>().node();
    cards.CarInfo = info;
}

// The popup hangs on the popup layer instead of the menu, so hiding the menu does not hide it. It
// is built once and hidden; each opening refills the halo and the two texts through popupOpened.
void buildInstallPopup(GarageLayout& garage, MenuLavazemi_M& cards) {
    AllMenuAnimation_M& navigator = garage.navigator;
    Node& root = kit::area(garage.popupLayer, "installPopup");
    navigator.LavazemiInstall_PopUp = root;
    navigator.LavazemiInstall_Bg_Black = kit::shade(root, "shade");
    Node& panel = kit::sized(kit::area(root, "panel"), {340, 400});
    navigator.LavazemiInstall_BG = panel.add<Group>();
    // The card stands out above the sheet.
    Node& sheet = kit::stretch(kit::panel(panel, "sheet"), {0, 110, 0, 36});
    sheet.get<Image>()->setAlpha(1);
    Image& halo = kit::place(kit::image(panel, "halo", Sprite::shadow(40, 40)), anchor::center, {0, 95}, {150, 180});

    Label& about = kit::dock(kit::label(sheet, "about"), Side::Bottom, 44, {20, 84}).setSize(13);
    Label& warning = kit::dock(kit::note(sheet, "warning"), Side::Bottom, 22, {16, 62}).setColor(palette.accent);
    cards.popupOpened.connect([&halo, &about, &warning](const Card& card, const Card* replaced) {
        halo.setColor(withAlpha(colorOf(card.group), 0.4f));
        about.setText(describe(card));
        // No card is lost when the station was empty, where replaced is null, or when it already
        // holds this very card. The comparison is by address, so both must refer to the same Card
        // object. The warning is set to an empty text in those cases, which clears the one from an
        // earlier opening.
        const bool isLoss = replaced && replaced != &card;
        warning.setText(isLoss ? fmt::format("کارت «{}» که اکنون نصب است از بین می‌رود.",
                                             replaced->name)
                               : "");
    });

    // The inner function copies the id and refers only to cards, so it stays valid after this
    // helper goes out of scope.
    const auto command = [&cards](InstallCommand id) {
        return [&cards, id] { cards.LavazemiInstallPopup_Manager(id); };
    };
    Node& row = kit::dock(kit::row(sheet, "buttons"), Side::Bottom, kit::controlHeight, kit::margin);
    // A width of zero lets the confirm button take what the row has left beside the fixed 116 of
    // the cancel button.
    Button& confirm = kit::grow(kit::sized(kit::cardButton(row, "confirm", command(InstallCommand::Install)), Vec2(0)));
    confirm.node().add<Stack>(Side::Right, LayoutStyle{.spacing = 5, .padding = {12, 0}});
    kit::icon(confirm, "icon", icons::wrench, 20);
    kit::grow(kit::label(confirm, "label", "نصب")).setBold().setAlignment(anchor::right);
    kit::icon(confirm, "unit", icons::cards, 18);
    cards.InstallBtn_PriceTxt = kit::label(confirm, "price").setBold();
    // This recolours the labels that exist at the moment of the call, so it has to follow the last
    // one added to the button.
    paintWhole(confirm, palette.accent);
    kit::sized(kit::button(row, {"cancel", icons::close, "انصراف", command(InstallCommand::Close)}), {116, 0})
        .bindKey(Key::Escape);
    root.hide();
}

}  // namespace

// The cards widget is created and linked with the hub before any panel, because every builder
// below stores its parts in it or connects to its signals.
void buildAccessoriesMenu(GarageLayout& garage) {
    auto& cards = garage.scene.add<MenuLavazemi_M>();
    cards.GM_Script = garage.hub;
    garage.hub.LavazemiM_Script = cards;
    // The camera's target is read during this call, so CameraCM_Script and its target must already
    // be set.
    cards.LavazemiCamera_Setup =
        MainCamSetup::onOrbit(garage.hub.CameraCM_Script->target->position(), 11, 212, 7.5f, 47);
    cards.LavazemiCamera_Setup.shift = {-0.05f, 0.2f};

    Node& menu = garage.addMenu("equipment");
    garage.navigator.LavazemiUI = menu;
    Image& dimmer = kit::stretch(kit::image(menu, "dimmer", {}, palette.shade), -menuInset);
    // One end of the gradient becomes transparent, so the dimmer fades out instead of covering the
    // scene evenly.
    dimmer.gradient.from.a = 0;
    garage.navigator.Lavazemi_BGBlack = dimmer.node().add<Group>();
    buildStats(garage, menu, cards);
    buildStations(garage, menu, cards);
    buildUpgradePanel(garage, menu, cards);
    buildCardList(garage, menu, cards);
    buildInstallPopup(garage, cards);

    const auto command = [&cards](LavazemiCommand id) { return [&cards, id] { cards.Lavazemi_Manager(id); }; };
    garage.navigator.ListOfUIMenu.push_back(
        {menus::accessories, "لوازم و ارتقا", menus::general, command(LavazemiCommand::Close)});
    garage.entries.accessories->clicked.connect(command(LavazemiCommand::Open));
    // The menu can also be opened by a signal from the hub, which runs the same command as the
    // entry button, so both ways behave alike.
    garage.hub.accessoriesRequested.connect(command(LavazemiCommand::Open));
}

}  // namespace qv
