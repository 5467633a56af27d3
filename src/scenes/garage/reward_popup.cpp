/*
 * Builds the popup that shows won items, on a canvas of its own with its own drawing order. The
 * hub gets the list's content node and a reward template and can fill the list with them; the
 * navigator gets the root, the shade, the panel's group and the ribbon. Closing goes back through
 * the hub.
 */
#include "garage/hub/riward_item_input.h"
#include "scenes/garage/hub_screens.h"
#include "scenes/shared/canvas_order.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;

/// Keeps a list no wider than its items, so that a few of them stand in the middle.
class Centred : public Widget {
public:
    explicit Centred(ScrollView& list) : list_(list) {}

    // The list takes the smaller of its content's width and the shelf's. The shelf is 724 - 16 -
    // 16 = 692 wide, so content of 310 gives a centred list of 310, while content of 790 gives 692
    // and has to scroll.
    void arrange() override {
        const Vec2 room = rect().extent();
        list_.rect().place(anchor::center, Vec2(0), {std::min(rectOf(list_.content()).extent().x, room.x), room.y});
    }

private:
    // Not owned: the list is a child of the shelf that carries this widget.
    ScrollView& list_;
};

void buildReward(Node& node) {
    kit::sized(node, {150, 140});
    auto& reward = node.add<RiwardItem_Input>();
    Node& card = kit::card(node, "card");
    reward.RiwardItem = rectOf(card);
    kit::place(kit::image(card, "halo", Sprite::shadow(30, 30), withAlpha(palette.gold, 0.4f)), anchor::center, {0, 14},
               {76, 60});
    card.add<Image>(Sprite::outline(kit::controlRadius, 1.5f), withAlpha(palette.gold, 0.7f));
    // Starts without a texture. The bottom inset of 38 clears the name, which takes 32 plus a
    // margin of 4.
    reward.ItemIcon = kit::stretch(kit::image(card, "icon", TexturePtr()), {8, 10, 8, 38});
    reward.ItemIcon->fit = Fit::Contain;
    reward.Title_Txt = kit::dock(kit::label(card, "name"), Side::Bottom, 32, {8, 4}).setBold();
}

}  // namespace

void buildRewardPopup(GarageLayout& garage) {
    Node& root = kit::canvas(garage.scene, "rewards", canvasOrder::rewards);
    AllMenuAnimation_M& navigator = garage.navigator;
    navigator.AllRiwards_PopUp = root;
    navigator.AllRiward_Bg_Black = kit::shade(root, "shade");
    Node& panel = kit::sized(kit::panel(root, "panel"), {724, 206});
    panel.get<Image>()->setAlpha(1);
    panel.add<Image>(Sprite::outline(kit::panelRadius, 1.5f), withAlpha(palette.gold, 0.5f));
    kit::sized(kit::image(panel, "glow", Sprite::shadow(60, 60), withAlpha(palette.accent, 0.22f)), {440, 80});
    navigator.AllRiwards_BG = panel.add<Group>();

    Node& shelf = kit::stretch(kit::area(panel, "shelf"), {16, 24, 16, 28});
    ScrollView& list = kit::scrollList(shelf, "list", Side::Right, 10);
    shelf.add<Centred>(list);
    garage.hub.AllRiwardedItems_Parrent = list.content();
    garage.hub.RiwardedItems_Prefab = {"reward", buildReward};

    Node& ribbon = kit::sized(kit::row(panel, "ribbon", {.align = 0.5f}), {190, 38});
    kit::surface(ribbon, palette.gold, kit::controlRadius);
    kit::icon(ribbon, "icon", icons::gift).setColor(palette.ink);
    kit::title(ribbon, "title", "مبارک باشد!").setColor(palette.ink);
    // With the pivot on the left, scaling the ribbon makes it unfold from its left edge.
    navigator.AllRiwards_TitleBG = rectOf(ribbon).setPivot(anchor::left);

    const auto close = [&hub = garage.hub] { hub.Riwarderd_Items_Show(MenuGame_M::RewardsCommand::Close); };
    kit::place(kit::button(panel, {"close", icons::check, "عالی!", close, kit::Primary}), anchor::bottom, Vec2(0),
               {160, kit::controlHeight})
        .bindKey(Key::Escape);
    root.hide();
}

}  // namespace qv
