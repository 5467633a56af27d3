// The right panel of the accessories menu: the filter, the player's cards, and what can be done with the selected one.
#include "garage/shop/menu_shop_m.h"
#include "scenes/garage/cards/card_faces.h"
#include "scenes/garage/cards/card_screens.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
constexpr float barHeight = 14;
// The tile is as wide as the card and 117 high: 100 for the card, 14 for the count bar and 3
// between them.
constexpr Vec2 tileSize{cardFaceSize.x, cardFaceSize.y + barHeight + 3};

// Builds one card of the list with its look for every state: glow, selection outline, installed
// tick and count. The widget on the node holds a pointer to each and switches them later.
void buildCardTile(Node& node) {
    auto& tile = kit::sized(node, tileSize).add<LavazemiCardBtnInput>();
    node.add<Button>().clicked.connect([&tile] { tile.LavazemiCardBtnClick(); });
    Node& front = kit::dock(kit::area(node, "front"), Side::Top, cardFaceSize.y);
    tile.BordcerFlow = kit::image(front, "glow", Sprite::shadow(8, 8));
    // Only the face goes into this group. The glow, the outline and the tick are its siblings, so
    // a change to the group leaves them as they are.
    tile.CardItem = kit::group(front, "body");
    tile.face = cardFace(*tile.CardItem, "face");
    tile.Active_State =
        kit::stretch(kit::image(front, "selected", Sprite::outline(9, 2.5f), palette.selection), -2).node();
    Image& mark = kit::image(front, "installed", Sprite::circle(), palette.selection);
    kit::icon(kit::place(mark, anchor::center, {0, 12}, Vec2(26)), "tick", icons::check, 17).setColor(palette.ink);
    tile.installedMark = mark.node();

    Image& bar = kit::dock(kit::image(node, "bar", Sprite::circle(), palette.sunken), Side::Bottom, barHeight, {2, 0});
    tile.Count_Slider = kit::image(bar, "fill", Sprite::circle());
    tile.Count_Slider->gradient = {{0.7f, 0.7f, 0.7f, 1}, {0.45f, 0.45f, 0.45f, 1}};
    tile.CountLight_Slider = kit::image(bar, "light", Sprite::ring(1), withAlpha(palette.text, 0.4f));
    tile.Count_Txt = kit::label(bar, "count").setSize(10).setBold().setShadow();
}

// The position on the slider is the filter's meaning: 0 shows all cards, the stats follow from 1
// in their own order, and the extras come last. Sorting_sprites is filled in that same order and
// needs room for every step, as transform does not check the size of its target.
void buildFilter(Node& panel, MenuLavazemi_M& cards) {
    std::vector<kit::Option> steps = statSteps();
    steps.insert(steps.begin(), {"all", {}, icons::cards});
    steps.push_back({"extras", {}, icons::tools});
    Slider& slider = stepSlider(panel, "filter", steps);
    auto& sorting = slider.node().add<LavazemiSorting>();
    sorting.lavazemi_M = cards;
    sorting.Sorting_slider = slider;
    // Finds the icon that stepSlider put into the handle, so that it can change with the chosen
    // step.
    sorting.CurrentIcon = slider.handle->node().findBelow<Label>();
    std::ranges::transform(steps, sorting.Sorting_sprites.begin(), &kit::Option::icon);
    // Connected last, when all fields that OnChangeSorting may use have been set.
    slider.changed.connect([&sorting] { sorting.OnChangeSorting(); });
    cards.lavazemiSorting = sorting;
}

void buildActions(MenuGame_M& hub, Node& panel, MenuLavazemi_M& cards) {
    Node& actions = kit::sized(kit::area(panel, "selection"), {0, 80});
    Label& about = kit::dock(kit::note(actions, "about"), Side::Top, 38, {4, 0}).setSize(11).setColor(palette.text);
    cards.cardSelected.connect([&about](const Card& card) { about.setText(describe(card)); });
    // Both buttons made by this helper are docked to the same rectangle, under the text, so they
    // take turns there.
    const auto action = [&](kit::ButtonSpec spec) -> Node& {
        return kit::dock(kit::button(actions, std::move(spec)), Side::Bottom, kit::controlHeight).node();
    };
    const auto install = [&cards] { cards.Lavazemi_Manager(LavazemiCommand::OpenPopup); };
    // ShopM_Script is looked up at the click and not now, so the shop may be created after this
    // menu.
    const auto shop = [&hub] { hub.ShopM_Script->goTo(ShopTab::Cards); };
    cards.InstallCardBtn = action({"install", icons::wrench, "نصب کارت", install});
    kit::paint(*cards.InstallCardBtn->get<Button>(), palette.selection, palette.ink);
    cards.GoShopCardsBtnp = action({"findMore", icons::shop, "کارت بیشتر از فروشگاه", shop});
    cards.Install_Menu = actions;
}

}  // namespace

// The panel stacks its children in the order they are added, so the calls below decide that the
// filter is on top, then the list, then the actions. The list starts with no size of its own and
// grows into the height the other two leave.
void buildCardList(GarageLayout& garage, Node& menu, MenuLavazemi_M& cards) {
    Node& panel = sidePanel(menu, "collection", Side::Right, cardListWidth, 121);
    garage.navigator.Lavazemi_ListMyCards_Menu = rest(rectOf(panel), garage.navigator.places.myCards);
    buildFilter(panel, cards);
    ScrollView& list = kit::grow(kit::sized(kit::scrollGrid(panel, "cards", tileSize, 5), Vec2(0)));
    list.content().get<Grid>()->style.padding = 3;
    cards.ListMyCards_ScrollRect = list;
    cards.LavazemiCardBtns_Parrent = list.content();
    cards.LavazemiCardBtn_Prefab = {"card", buildCardTile};
    buildActions(garage.hub, panel, cards);
}

}  // namespace qv
