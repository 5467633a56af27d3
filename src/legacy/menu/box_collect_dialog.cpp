/*
 * Plays the opening of a box whose cards were drawn beforehand, then puts the box back as it was.
 * The cards are handed over first, the opening runs as a timed routine that lifts the lid and
 * spawns one view per card, and collecting destroys those views and resets the parts. Nothing here
 * changes the inventory. Most scene references may be empty, in which case their step is skipped
 * while the timing stays the same.
 */
#include "legacy/menu/box_collect_dialog.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "legacy/menu/notification_manager.h"
#include "legacy/menu/shop_manager.h"

namespace qv {
namespace {

/// Where the box rises to once its lid is off, above the cards.
constexpr float liftedY = 70;

void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setShown(shown);
}

// Keeps the x that the rect has at the moment of the call. A missing rect gives an empty tween, so
// callers can chain easing and loops without a check of their own.
Tween moveY(const Ref<Rect>& rect, float y, Seconds duration) {
    if (!rect) return {};
    return tween(rect).moveLocal({rect->localPosition().x, y}, duration);
}

}  // namespace

// The card grows from nothing in 0.4 s, then bobs 5 units up and back without end. The bob's
// height is worked out when the growth is over, from where the card is by then.
void Box_CollectCardPrefab::onStart() {
    if (!Card_Item) return;
    Card_Item->setScale(0);
    tween(Card_Item).scale(1, 0.4s).ease(Ease::OutBack).onDone([item = Card_Item] {
        if (!item) return;
        const auto get = [](Rect& r) { return r.localPosition().y; };
        const auto set = [](Rect& r, float y) { r.setLocalPosition({r.localPosition().x, y}); };
        tween(item).change(get, set, item->localPosition().y + 5, 1s).ease(Ease::InOutSine).loop(Loop::BackAndForth);
    });
}

// The bob never finishes by itself, so it has to be stopped here.
void Box_CollectCardPrefab::onSleep() {
    if (Card_Item) tween(Card_Item).stop();
}

// Has to come before OpenBox: the routine reads these cards only near its end and empties the list
// afterwards, so each opening needs its own call.
void Box_CollectDialog_Input::prepare(std::string boxId, std::vector<LegacyDrawnCard> cards) {
    BoxID = std::move(boxId);
    prepared_ = std::move(cards);
}

void Box_CollectDialog_Input::OpenBox() {
    run(openingSequence());
}

// Counted from the click, the lock moves at 0.6 s, the lid at 1.1 s, the lid fades from 1.5 s, the
// box rises at 1.6 s and the first card comes at 1.9 s.
Routine Box_CollectDialog_Input::openingSequence() {
    playSfx(sfx::openBox);
    setShown(OpenBox_Btn, false);
    setShown(CollectBox_Btn, false);
    MenuAnimationManager* menus = GManager ? GManager->MAnimM_Script.get() : nullptr;
    if (menus) menus->BoxCollectLoopTween.stop();
    if (Box_Object) {
        tween(Box_Object).moveLocal({14, 0}, 0.2s);
        tween(Box_Object).scale(1.2f, 0.5s);
        // Three turns of 0.2 s make a 0.6 s shake, which fills the wait before the lock moves.
        sequence(*Box_Object)
            .then(tween(Box_Object).turn(6, 0.2s).ease(Ease::InOutSine))
            .then(tween(Box_Object).turn(-6, 0.2s).ease(Ease::InOutSine))
            .then(tween(Box_Object).turn(0, 0.2s).ease(Ease::InOutSine));
    }
    co_await wait(0.6s);
    if (BoxHead_Lock) tween(BoxHead_Lock).moveLocal({-10, 37}, 0.2s);
    co_await wait(0.5s);
    if (BoxHead) tween(BoxHead).moveLocal({0, 43}, 0.2s);
    co_await wait(0.4s);
    if (BoxHead_Group) tween(BoxHead_Group).fade(0, 0.4s);
    if (BoxHead_Light) tween(BoxHead_Light).fade(1, 0.5s);
    co_await wait(0.1s);
    moveY(Box_Object, liftedY, 0.4s).ease(Ease::OutBack);
    co_await wait(0.3s);
    co_await showCards();
}

Routine Box_CollectDialog_Input::showCards() {
    // With no shop or an unknown id no views are spawned, yet the routine still reaches the
    // collect button, so the player can leave the dialog.
    CurrentBox = shop ? shop->FindBoxesByMerketID(BoxID) : nullptr;
    logInfo("FindBox: {}", CurrentBox ? "BoxType" : "");
    clearCards();
    if (CurrentBox) {
        for (const LegacyDrawnCard& drawn : prepared_) {
            if (!CollectCard_Parrent || !CollectCard_Prefab) break;
            auto* view = CollectCard_Parrent->spawn(CollectCard_Prefab).get<Box_CollectCardPrefab>();
            view->Card_ID = drawn.card->IDName;
            if (view->ItemIcon) view->ItemIcon->setSprite(drawn.card->Icon);
            if (view->CardTitle_Text) view->CardTitle_Text->setText(drawn.card->Title);
            // The class may be missing, and the prefab's own background then stays; the card
            // itself must be set, as it is read unchecked.
            if (view->CardBg_Image && drawn.cardClass) view->CardBg_Image->setSprite(drawn.cardClass->Class_Image);
            if (view->Count_Text) view->Count_Text->setText(fmt::format("×{}", drawn.copies));
            CollectCard_List.emplace_back(*view);
            playSfx(sfx::cardCollect);
            co_await wait(0.15s);
        }
    }
    prepared_.clear();
    if (BoxHead_Light) tween(BoxHead_Light).fade(0, 1s).ease(Ease::InOutSine).loop(Loop::BackAndForth);
    moveY(Box_Object, liftedY + 10, 1s).ease(Ease::InOutSine).loop(Loop::BackAndForth);
    // Shown last, so that this button cannot clear the views while the loop is still adding to
    // them.
    setShown(CollectBox_Btn, true);
}

void Box_CollectDialog_Input::clearCards() {
    destroyAll(CollectCard_List);
}

void Box_CollectDialog_Input::Collect_andClose_Box() {
    clearCards();
    setShown(OpenBox_Btn, false);
    setShown(CollectBox_Btn, false);
    if (BoxHead_Group) tween(BoxHead_Group).fade(1, 0.1s);
    if (BoxHead) tween(BoxHead).moveLocal({0, 0}, 0.1s);
    if (BoxHead_Lock) tween(BoxHead_Lock).moveLocal({-10, 30}, 0.1s);
    if (BoxHead_Light) {
        // The glow loops back and forth endlessly and has to stop before the fade to 0, or both
        // would drive the same value. The box's bob below is stopped for the same reason.
        tween(BoxHead_Light).stop();
        tween(BoxHead_Light).fade(0, 0.1s);
    }
    if (Box_Object) {
        tween(Box_Object).stop();
        // The opening leaves the box at 1.2 times its size, and the next one expects it to start
        // from 1 and upright.
        Box_Object->setScale(1);
        Box_Object->setAngle(0);
        tween(Box_Object).moveLocal({14, 0}, 0.1s);
    }
    if (!GManager) return;
    GManager->MAnimM_Script->BoxesCollect_MenuExit();
    GManager->confirm(texts::legacy::newItemsAdded, sfx::freeCoinCollect);
}

}  // namespace qv
