// The accessory cards: the player's cards down the right, the car's stations along the bottom, the car between.
#include "legacy/menu/lavazemi_manager.h"
#include "scenes/garage/car_widgets.h"
#include "scenes/legacy/legacy_car_panels.h"

namespace qv {
namespace {

constexpr Vec2 tileSize{68, 94}, stationSize{66, 86};
// Three tiles fit across the list: 3 x 68, two gaps of 5, and on both sides the grid's padding of
// 4 and the panel's of 8 make 238 of the 244 units.
constexpr float listWidth = 244, stationsWidth = 500, stationsHeight = 106;

// The layers are created from back to front: background, picture and texts, then the dark veil,
// then the opaque face that turns the tile into the one offering more cards. Neither cover is
// hidden here, so the tile's component has to settle which of them shows.
void buildCardTile(Node& node) {
    const kit::Palette& palette = kit::paletteOf(node);
    auto& tile = kit::sized(node, tileSize).add<LavazemiCardBtn_Input>();
    node.add<Button>().clicked.connect([&tile] { tile.LavazemiCardBtnClick(); });
    tile.CardBg_Border = kit::stretch(kit::image(node, "border", Sprite::outline(9, 2.5f)), -2);
    tile.CardBg_Image = kit::stretch(kit::image(node, "background", TexturePtr()));
    // The frame has a light band for the name, below the picture.
    tile.CardIcon_Image = kit::place(kit::image(node, "picture", TexturePtr()), anchor::top, {0, -35}, Vec2(50));
    tile.Title_Txt = kit::place(kit::label(node, "title"), anchor::bottom, {0, 22}, {60, 14}).setSize(9).setBold();
    tile.Title_Txt->setColor(palette.ink);
    tile.CardCount_Txt = kit::pin(kit::badge(node, "count"), anchor::topLeft, {3, -3}, {24, 18});
    tile.BlackBg = kit::stretch(kit::image(node, "none", Sprite::rounded(8), Color(0, 0, 0, 0.55f))).node();

    Node& more = kit::stretch(kit::image(node, "more", Sprite::rounded(8), palette.raised)).node();
    kit::place(kit::icon(more, "icon", icons::plus, 30), anchor::center, {0, 12}, Vec2(34)).setColor(palette.selection);
    kit::pin(kit::label(more, "label", "کارت بیشتر"), anchor::bottom, {0, 14}, {64, 30}).setSize(11).setBold();
    tile.MoreCard = more;
}

void buildStation(Node& node) {
    const kit::Palette& palette = kit::paletteOf(node);
    auto& station = kit::sized(node, stationSize).add<Lavazemi_InstalledCardBtn_Input>();
    node.add<Button>().clicked.connect([&station] { station.StationBtnClick(); });
    // The rim fills the node and the face, created after it, is inset by 2, so just a 2 unit edge
    // of the rim stays visible around the station.
    station.StationBG_Shadow = kit::stretch(kit::image(node, "rim", Sprite::rounded(9)));
    kit::stretch(kit::image(node, "face", Sprite::rounded(7), palette.raised), 2);
    station.StationTitle_Txt = kit::pin(kit::label(node, "name"), anchor::top, {0, -4}, {60, 15}).setSize(9.5f);

    // The empty slot and the card's background take the same insets, so one replaces the other in
    // place: 48 - 8 by 62 - 14 leaves 40 x 48, and the 13 unit title fits below.
    Node& square = kit::pin(kit::area(node, "square"), anchor::bottom, {0, 5}, {48, 62});
    Image& empty =
        kit::stretch(kit::image(square, "insert", Sprite::outline(7, 1.5f), palette.faintText), {4, 0, 4, 14});
    kit::icon(empty, "plus", icons::plus, 22).setColor(palette.faintText);
    station.InsertCard_Image = empty;
    // One node holds the background, the picture and the title, so an installed card can be shown
    // or hidden as a whole.
    Node& card = kit::area(square, "card");
    station.CardItem_Obj = card;
    station.CardBg_Image = kit::stretch(kit::image(card, "background", TexturePtr()), {4, 0, 4, 14});
    station.CardIcon_Image = kit::stretch(kit::image(*station.CardBg_Image, "picture", TexturePtr()), 6);
    station.CardTitle_Txt = kit::dock(kit::note(card, "title"), Side::Bottom, 13).setSize(8.5f);
}

void buildList(LegacyGarageLayout& garage, Node& menu, Lavazemi_Manager& cards) {
    const kit::Palette& palette = kit::paletteOf(menu);
    Node& panel = kit::panel(menu, "list");
    garage.menus.Lavazemi_CardsPanel = hang(panel, anchor::right, {listWidth, 438});
    garage.menus.Lavazemi_CardsPanel->setPosition(garage.menus.places.cardsList.hidden);
    panel.add<Stack>(Side::Top, LayoutStyle{.spacing = 6, .padding = 8});
    // While the list is narrowed to a station, a button beside the title brings all the cards back.
    Node& top = kit::sized(kit::row(panel, "top", {.spacing = 6}), {0, kit::controlHeight});
    // A basic size of zero together with grow makes the title take what the button leaves of the
    // row, however long its text is. The list and the install button below use the same pair.
    cards.LavazemiMenuTitleTxt = kit::grow(kit::sized(kit::title(top, "title"), Vec2(0))).setSize(15);
    cards.SortingBackBtn = kit::iconButton(top, "allCards", icons::back, [&cards] {
                               cards.LavazemiManager(LegacyCardsCommand::Reopen);
                           }).node();

    ScrollView& list = kit::grow(kit::sized(kit::scrollGrid(panel, "cards", tileSize, 5), Vec2(0)));
    list.content().get<Grid>()->style.padding = 4;
    cards.LavazemiCardBtns_Parrent = list.content();
    cards.LavazemiCardBtn_Prefab = {"card", buildCardTile};

    Node& actions = kit::sized(kit::row(panel, "actions", {.spacing = 6}), {0, kit::controlHeight});
    Button& install = kit::grow(
        kit::sized(kit::cardButton(actions, "install", [&cards] { cards.LavazemiMenu_InstallBtn(); }), Vec2(0)));
    kit::paint(install, palette.selection, palette.ink);
    // Laid out from the right: the icon stands at the right end, then the label, the price and, at
    // the left, the card sign.
    install.node().add<Stack>(Side::Right, LayoutStyle{.spacing = 4, .padding = {10, 0}});
    kit::icon(install, "icon", icons::wrench, 19).setColor(palette.ink);
    kit::grow(kit::label(install, "label", "نصب")).setBold().setColor(palette.ink).setAlignment(anchor::right);
    cards.InstallCardBtnPriceTxt = kit::label(install, "price").setBold().setColor(palette.ink);
    kit::icon(install, "unit", icons::cards, 17).setColor(palette.ink);
    cards.InstallCardBtn = install.node();
}

void buildStations(LegacyGarageLayout& garage, Node& menu, Lavazemi_Manager& cards) {
    Node& panel = kit::panel(menu, "stations");
    // A station grows when it is lit: the strip leaves it room.
    garage.menus.Lavazemi_InstalledCardsPanel =
        hang(panel, anchor::bottom, {stationsWidth, stationsHeight}, Vec2(stationsWidth / 2, 46));
    // The strip was hung by a point at its middle, 250 units from its left and 46 above its bottom
    // edge, so the hidden place is a position for that point.
    garage.menus.Lavazemi_InstalledCardsPanel->setPosition(garage.menus.places.installedCards.hidden);
    // The insets leave 106 - 8 = 98 units of height for stations of 86, so 12 are spare.
    ScrollView& strip = kit::stretch(kit::scrollList(panel, "list", Side::Right, 8), {8, 4});
    cards.LavazemiInstalledCardBtns_Parrent = strip.content();
    cards.LavazemiInstalledCardBtn_Prefab = {"station", buildStation};
}

}  // namespace

void buildLegacyCards(LegacyGarageLayout& garage) {
    Menu_GameManager& hub = garage.hub;
    auto& cards = garage.scene.add<Lavazemi_Manager>();
    hub.LavazemiM_Script = cards;
    cards.M_Manager = hub;
    cards.ListOf_LavazemiCards = legacyCardClasses();
    cards.BoxGroupTypeInput = legacyBoxGroups();
    cards.StationNameInput = legacyStations();
    cards.openBoxes = [&hub] { hub.openShopBoxes(); };

    // Close to the car, from its front corner, with the car to the left of the list.
    const Vec3 centre = hub.CameraM_Controller->target->position();
    // The camera controller and its target must be set before this runs. The target's position is
    // read once, so the marker does not follow a later move.
    const MainCamSetup view = MainCamSetup::onOrbit(centre, 12, 228, 8.5f, 30);
    Node& spot = garage.scene.addChild("cardsCamera");
    // The extra 8 degrees turn the camera where it stands, which shifts the car sideways in the
    // picture without changing the distance.
    spot.setPose({view._Position, fromEuler(view._Rotation + Vec3(0, 8, 0))});
    cards.Lavazemi_CamPos = spot;

    Node& menu = garage.addMenu("cards");
    garage.menus.Lavazemi_MenuDialog = menu;
    Button& back = backButton(menu, [&cards] { cards.LavazemiManager(LegacyCardsCommand::Close); });
    // Gripped at the middle of its left edge: 18 is half of 36.
    garage.menus.Lavazemi_BackBtn = hang(back, anchor::topLeft, Vec2(36), Vec2(0, 18));
    garage.menus.Lavazemi_BackBtn->setPosition(garage.menus.places.cardsBack.hidden);
    buildStations(garage, menu, cards);
    buildList(garage, menu, cards);

    garage.entries.accessories->clicked.connect([&cards] { cards.LavazemiManager(LegacyCardsCommand::Open); });
}

}  // namespace qv
