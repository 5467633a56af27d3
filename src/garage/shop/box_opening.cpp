/*
 * Plays the opening of a box as one routine: the box appears and waits for a press, opens, its
 * cards slide in and turn over, and a second press closes the dialog. A new show stops the routine
 * that runs and puts the parts back before it starts its own. Endless tweens keep the box and its
 * caption moving during the waits, and restBox ends them before the next step moves the same
 * parts.
 */
#include "garage/shop/box_opening.h"

#include "foundation/texts.h"
#include "garage/hub/menu_game_m.h"
#include "garage/shop/menu_shop_m.h"

namespace qv {

void BoxOpening::show(const BoxesType& box, std::vector<DrawnCard> cards) {
    // Has to come before the reset, or the old routine would go on moving parts that were just put
    // back.
    stopRoutines();
    reset();
    run(BoxesRiwardDialogAnim_Manager(&box, std::move(cards)));
}

// The box is held by pointer across the first wait, so it must stay valid until openBox has set
// its open picture.
Routine BoxOpening::BoxesRiwardDialogAnim_Manager(const BoxesType* box, std::vector<DrawnCard> cards) {
    co_await presentBox(box);
    co_await nextPress();
    co_await openBox(box, std::move(cards));
    co_await turnCardsOver();
    invite(texts::takeCards, 1.2f);
    co_await nextPress();
    co_await close();
}

void BoxOpening::reset() {
    MenuGame_M::ClearList(CollectBoxCards_List);
    for (const Ref<Group>& group : {BoxRiwards_BgBlack, CollectCardsList_BG}) {
        tween(group).stop();
        group->setAlpha(0);
    }
    // Each tween is stopped before its part is placed, as it would otherwise overwrite the new
    // value.
    tween(CollectBox_Bg).stop();
    CollectBox_Bg->setPosition(places.box);
    CollectBox_Bg->setScale(0);
    tween(CollectCardsList_BG->rect()).stop();
    CollectCardsList_BG->rect().setPosition(places.cards.hidden);
    restBox();
    // restBox leaves the picture's scale alone, so that openBox can grow it from wherever the
    // pulse stood; a fresh start needs it back at 1.
    CollectBox_Icon->rect().setScale(1);
}

void BoxOpening::restBox() const {
    Rect &icon = CollectBox_Icon->rect(), &title = CollectBox_TitleTxt->rect();
    tween(icon).stop();
    icon.setPosition(places.picture);
    tween(title).stop();
    title.setPosition(places.title);
    title.setScale(1);
    title.node().hide();
}

Routine BoxOpening::presentBox(const BoxesType* box) {
    playSfx(sfx::boxLoop);
    BoxRiwards_PopUp->show();
    tween(BoxRiwards_BgBlack).fade(1, 0.2s);
    CollectBox_Icon->setSprite(box->Icon_Close);
    // The lights take the box's colour but each keeps its own alpha.
    for (const Ref<Image>& light : {CollectBoxBG_Icon, CollectBoxCardsBG_Icon})
        light->setColor(withAlpha(box->ItemColor, light->alpha()));
    invite(texts::tapToOpenBox, 1.07f);
    co_await tween(CollectBox_Bg).scale(1, 0.5s).ease(Ease::OutBack);

    Rect& icon = CollectBox_Icon->rect();
    // These two loops have no end and are not awaited; restBox stops them after the press.
    tween(icon).moveLocal({icon.localPosition().x, 11}, 2s).ease(Ease::InOutSine).loop(Loop::BackAndForth);
    tween(icon).scale(1.04f, 3s).loop(Loop::BackAndForth);
}

Routine BoxOpening::openBox(const BoxesType* box, std::vector<DrawnCard> cards) {
    playSfx(sfx::openBox);
    // Stops the loops, which would otherwise fight the bounce below over the picture, and hides
    // the caption.
    restBox();
    co_await tween(CollectBox_Icon->rect()).scale(1.3f, 0.5s).ease(Ease::OutBounce).delay(0.3s);

    CollectBox_Icon->setSprite(box->Icon_Open);
    lidOpened();
    for (const auto& [card, copies] : cards) {
        Node& view = CollectBoxCards_Parrent->spawn({card->itemId, CollectBoxCard_Prefab.build});
        CollectBoxCards_List.emplace_back(*view.get<ShopCardBtnInput>())->lay(*card, copies);
    }
    tween(CollectBox_Bg).move(places.boxOpened, 0.5s).ease(Ease::InOutSine);
    tween(CollectCardsList_BG).fade(1, 0.3s);
    // Only this slide is awaited. The box's own move takes 0.05 seconds longer, so it ends just as
    // the first card starts to turn.
    co_await tween(CollectCardsList_BG->rect()).move(places.cards.shown, 0.45s).ease(Ease::InOutSine);
}

Routine BoxOpening::turnCardsOver() {
    for (const Ref<ShopCardBtnInput>& card : CollectBoxCards_List) {
        // Starts the card's own routine and does not wait for it. A turn takes 0.08 + 0.3 seconds
        // and the next card follows after 0.15, so the turns overlap.
        card->LoadShopCard_Data();
        AudioManager::instance->PlayTempSfx_Sounds(sfx::cardCollect);
        co_await wait(0.15s);
    }
}

Routine BoxOpening::close() {
    shop->GM_Script->confirm(texts::cardsAdded, sfx::itemPurchased);
    MenuGame_M::ClearList(CollectBoxCards_List);
    restBox();
    tween(CollectCardsList_BG->rect()).move(places.cardsGone, 0.3s).ease(Ease::InOutSine).delay(0.05s);
    // Set for 2 seconds but seen for about 0.6, the 0.4 of the move and the 0.2 of the fade, after
    // which the popup is hidden. The next reset stops what is left of it.
    tween(CollectBox_Bg).scale(2, 2s).ease(Ease::OutBack);
    co_await tween(CollectBox_Bg).move(places.boxGone, 0.4s).ease(Ease::InOutSine);
    co_await tween(BoxRiwards_BgBlack).fade(0, 0.2s);
    BoxRiwards_PopUp->hide();
    shop->Boxes_Manager();
}

void BoxOpening::invite(const Shaped& caption, float pulseScale) const {
    CollectBox_TitleTxt->setText(caption);
    CollectBox_TitleTxt->node().show();
    tween(CollectBox_TitleTxt->rect()).scale(pulseScale, 0.4s).ease(Ease::OutBack).delay(0.2s).loop(Loop::BackAndForth);
}

Wait BoxOpening::nextPress() {
    // Cleared as the wait begins, so a tap made during an animation does not skip the next step.
    isPressed_ = false;
    return waitUntil([this] { return isPressed_; });
}

}  // namespace qv
