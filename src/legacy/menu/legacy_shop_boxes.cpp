// The older shop's boxes and daily cards: their pages, the box dialog, and what obtains them.
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/culture.h"
#include "legacy/menu/box_collect_dialog.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "legacy/menu/shop_manager.h"
#include "legacy/menu/shop_timers.h"

namespace qv {
namespace {

/// Positions that the commands take, whichever item was pressed.
constexpr int coinBoxPosition = 2, giftBoxPosition = 4, coinCardPosition = 2;

// A null node is skipped, so the page code can pass fields that a scene or prefab leaves unset
// without testing each one. setText and setSprite below follow the same rule.
void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setShown(shown);
}

template <class T>
void setText(const Ref<T>& label, Text text) {
    if (label) label->setText(std::move(text));
}

void setSprite(const Ref<Image>& image, const Sprite& sprite) {
    if (image) image->setSprite(sprite);
}

/// What the button of a box or daily card reads.
Text priceText(_ItemCollectType kind, int price) {
    // A paid price goes through groupedText, while a coin price is printed as plain digits, so
    // 1500 coins reads "1500". Free breaks out to the return after the switch, which also gives a
    // kind outside the enum a text.
    switch (kind) {
        case _ItemCollectType::Paid: return groupedText(price);
        case _ItemCollectType::Coin: return std::to_string(price);
        case _ItemCollectType::Free: break;
    }
    return texts::freeOfCharge;
}

// Moves the image up by the given distance and back without end. Both ends come from the height at
// the moment of the call: an image at y = 10 with by = 6 swings between 10 and 16. Only y is
// written; x is read again at each step, so other code may still move the image sideways.
void bob(const Ref<Image>& image, float by, Seconds period) {
    if (!image) return;
    Rect& rect = image->rect();
    // Ends a tween already running on this rect, so that two loops don't write the same y.
    tween(rect).stop();
    const auto get = [](Rect& r) { return r.localPosition().y; };
    const auto set = [](Rect& r, float y) { r.setLocalPosition({r.localPosition().x, y}); };
    tween(rect).change(get, set, rect.localPosition().y + by, period).ease(Ease::InOutSine).loop(Loop::BackAndForth);
}

}  // namespace

// Without a timer script this is false, the same answer as for a timer still running. Coin and
// free boxes are then refused, and their timer labels stay visible.
bool Shop_Manager::timerEnded(const std::string& id) const {
    return ShopTimer_Script && ShopTimer_Script->IsTimerEnded(id);
}

// The box page

void Shop_Manager::buildBoxes() {
    // Fills the views already placed in the scene and spawns nothing, so it can be run again
    // whenever a timer or a box changes. A box without a view is skipped.
    for (const BoxType& box : ListOfGameBoxes) {
        BoxItem_Type* view = box.BoxObject.get();
        if (!view) continue;
        view->ItemID = box.Items_ID;
        setText(view->Item_Name, box.Title);
        setSprite(view->Box_Body, box.BoxBody_Icon);
        setSprite(view->BoxHead_Back, box.BoxHeadBack_Icon);
        setSprite(view->BoxHead_Front, box.BoxHeadFront_Icon);
        if (const CardGroupLook* look = groupLook(box.Box_Type)) {
            setSprite(view->CurrentTag, look->Box_Tag_Sprite);
            setText(view->CurrentTagTxt, look->Group_Name);
        }
        // Matches each group of the box to the view's lines of the same group. The count is stored
        // in the line as well as printed, because the loop further down reads it to hide lines
        // that stand at zero.
        for (const BoxGroupCollect& group : box.BoxGroup_Collect)
            for (BoxCardCountType& line : view->CardCountTxt_Input)
                if (line.BoxGroup == group.GroupType) {
                    // The whole list is passed here, whereas the dialog passes a single entry for
                    // each line it spawns.
                    line.CardCount = cardsOfGroup(box.BoxGroup_Collect, group.GroupType);
                    setText(line.CardCountText, fmt::format("×{}", line.CardCount));
                }
        setShown(view->CoinIcon, box.CollectType == _ItemCollectType::Coin);
        setText(view->ItemBtnTxt, priceText(box.CollectType, box.Price_Value));
        for (const BoxCardCountType& line : view->CardCountTxt_Input) setShown(line.CardObject, line.CardCount != 0);
        // The label shows while a coin or free box is still waiting; a paid box has no wait. The
        // empty Ref stands in for a missing label, and setShown ignores it.
        setShown(view->TimerTxt ? view->TimerTxt->node() : Ref<Node>(),
                 !timerEnded(box.Items_ID) && box.CollectType != _ItemCollectType::Paid);
    }
}

// Remembers the pressed box in CurrentBoxItem, which BoxesItemsBuyBtn_Manager later reads for the
// kind and price. An unknown id leaves it null, so a later buy does nothing. The pointer refers to
// an element of ListOfGameBoxes, so that list must not be reallocated or reordered while a box is
// selected.
void Shop_Manager::BoxesBtnManager(const std::string& itemsId) {
    CurrentBoxItem = FindBoxesByMerketID(itemsId);
    if (!CurrentBoxItem) return;
    BoxesItems_DialogManager(LegacyDialogCommand::Open);
    Boxes_DialogItemsType* dialog = BoxItems_Dialog.get();
    if (!dialog) return;
    const BoxType& box = *CurrentBoxItem;
    dialog->BoxID = box.Items_ID;
    setText(dialog->TitleTxt, box.Title);
    setSprite(dialog->Box_Body, box.BoxBody_Icon);
    setSprite(dialog->BoxHead_Back, box.BoxHeadBack_Icon);
    setSprite(dialog->BoxHead_Front, box.BoxHeadFront_Icon);
    if (const CardGroupLook* look = groupLook(box.Box_Type)) {
        setSprite(dialog->CurrentTag, look->Box_Tag_Sprite);
        setText(dialog->CurrentTagTxt, look->Group_Name);
    }
    if (dialog->BoxesCollects_Parrent && dialog->BoxesCollect_Prefab) {
        // Lines from the box opened before are removed first; otherwise they would pile up under
        // the new ones.
        dialog->BoxesCollects_Parrent->destroyChildren();
        for (const BoxGroupCollect& group : box.BoxGroup_Collect) {
            auto* line =
                dialog->BoxesCollects_Parrent->spawn(dialog->BoxesCollect_Prefab).get<BoxCollectInclud_Input>();
            const CardGroupLook* look = groupLook(group.GroupType);
            if (look) setSprite(line->CardIcon, look->CardIcon_Sprite);
            // A span of one entry limits the sum to this line's own group entry.
            const int sum = cardsOfGroup(std::span(&group, 1), group.GroupType);
            // The pieces are shaped separately and joined in visual order: group name, cards word,
            // number, count word. Swapping them changes how the line reads on screen. A group
            // without a look gets an empty name but keeps its count.
            setText(line->Description_Txt, shape(look ? look->Group_Name : "") + texts::legacy::cardsWord +
                                               Shaped(std::to_string(sum)) + texts::legacy::countWord);
        }
    }
    setText(dialog->PriceTxt, priceText(box.CollectType, box.Price_Value));
    setShown(dialog->Paid_Icon, box.CollectType == _ItemCollectType::Paid);
    setShown(dialog->Coin_Icon, box.CollectType == _ItemCollectType::Coin);
    setShown(dialog->Free_Icon, box.CollectType == _ItemCollectType::Free);
}

// Any command other than Open closes the dialog.
void Shop_Manager::BoxesItems_DialogManager(LegacyDialogCommand ID) {
    MenuAnimationManager& menus = *MGameManager_Script->MAnimM_Script;
    if (ID == LegacyDialogCommand::Open) {
        playSfx(sfx::buttonClick);
        menus.BoxesMenuEnter();
    } else {
        menus.BoxesMenuExit();
        playSfx(sfx::buttonClickBack);
    }
}

// The kind and price come from CurrentBoxItem, set when the dialog opened; boxId serves just for
// the timer check. Each refusal returns before anything is taken or given.
void Shop_Manager::BoxesItemsBuyBtn_Manager(const std::string& boxId) {
    if (!CurrentBoxItem) return;
    Menu_GameManager& hub = *MGameManager_Script;
    const BoxType& box = *CurrentBoxItem;
    switch (box.CollectType) {
        // The distance from the start of the list is the box's index, so the fourth box gives 3.
        // This holds because CurrentBoxItem points into ListOfGameBoxes.
        case _ItemCollectType::Paid: BoxesItemsCollect_Manager(static_cast<int>(&box - ListOfGameBoxes.data())); break;
        case _ItemCollectType::Coin:
            // Coins equal to the price are enough: with a price of 50, 50 coins pass and 49 are
            // refused. Coins are checked before the timer, so a player who lacks both sees the
            // coin message.
            if (prefs().get(keys::legacyCoins) < box.Price_Value) return hub.refuse(texts::notEnoughCoins);
            if (!timerEnded(boxId)) return hub.refuse(texts::legacy::waitUntilTimeIsOver);
            // Nothing is taken for a box that the list does not hold.
            if (coinBoxPosition >= std::ssize(ListOfGameBoxes)) return;
            hub.AddOrReduce_QvCoin(box.Price_Value, false);
            BoxesItemsCollect_Manager(coinBoxPosition);
            break;
        case _ItemCollectType::Free:
            // Once its timer has ended, a free box is given.
            if (!timerEnded(boxId)) return hub.refuse(texts::legacy::waitUntilTimeIsOver);
            BoxesItemsCollect_Manager(static_cast<int>(&box - ListOfGameBoxes.data()));
            break;
    }
}

// The shared end of the paid, coin, free and gift paths. It checks neither price nor timer, so
// callers must have done that. An index outside the list does nothing.
void Shop_Manager::BoxesItemsCollect_Manager(int index) {
    if (index < 0 || index >= std::ssize(ListOfGameBoxes)) return;
    // The selection moves to the box being given, which for the coin and gift positions can differ
    // from the one last opened.
    CurrentBoxItem = &ListOfGameBoxes[index];
    const BoxType& box = *CurrentBoxItem;
    MenuAnimationManager& menus = *MGameManager_Script->MAnimM_Script;
    BoxesItems_DialogManager(LegacyDialogCommand::Close);
    // The cards are credited in the same frame as the price, so that a box once paid for cannot be lost.
    std::vector<LegacyDrawnCard> cards = drawBoxCards(box.BoxGroup_Collect, ListOf_LavazemiCards, rng());
    // This must run before prepare, which receives the list by move. Crediting here also means the
    // cards are kept when there is no dialog to show them. Copies are added to the stored count,
    // so a card drawn twice counts both times.
    for (const LegacyDrawnCard& drawn : cards) prefs().add(keys::legacy::cardCount(drawn.card->IDName), drawn.copies);
    if (Box_CollectDialog_Input* dialog = BoxCollectItems_Dialog.get()) {
        dialog->prepare(box.Items_ID, std::move(cards));
        if (dialog->Box_Image) dialog->Box_Image->setSprite(box.BoxBody_Icon);
        setSprite(dialog->BoxHead_Back, box.BoxHeadBack_Icon);
        setSprite(dialog->BoxHead_Front, box.BoxHeadFront_Icon);
    }
    menus.BoxesCollect_MenuEnter();
    // Opening a coin or free box starts its wait again. The page is rebuilt after the timer
    // starts, so that the timer label is judged by the new state.
    if (box.CollectType != _ItemCollectType::Paid && ShopTimer_Script) {
        ShopTimer_Script->StartTimer(box.Items_ID);
        buildBoxes();
    }
    playSfx(sfx::boxLoop);
}

void Shop_Manager::GiftBox_CollectBtn() {
    // The stored flag makes this a single gift: it is set before the box is given, so a second
    // press returns here.
    if (prefs().get(keys::legacy::giftBoxTaken) == Flag::Yes) return;
    prefs().set(keys::legacy::giftBoxTaken, Flag::Yes);
    MGameManager_Script->MAnimM_Script->FreeBoxCollect_MenuExit();
    BoxesItemsCollect_Manager(giftBoxPosition);
}

// The daily cards

void Shop_Manager::buildCards() {
    // Old buttons go first, since the loop below spawns a new one for every card.
    destroyAll(CardBtn_List);
    if (!CardBtn_Parrent || !CardBtn_Prefab) return;
    TimerButton* period = ShopTimer_Script ? ShopTimer_Script->FindTimerButtonID(legacyShopTimers::cards) : nullptr;
    // Read once, so one answer holds for every card in this pass. While the flag is Yes, a rebuild
    // shows the stored draws instead of picking new ones.
    const bool drawing = prefs().get(keys::legacy::dailyCardsDrawn) != Flag::Yes;
    for (size_t i = 0; i < ListOfGameCards.size(); ++i) {
        const CardsType& card = ListOfGameCards[i];
        auto* view = CardBtn_Parrent->spawn(CardBtn_Prefab).get<CardItem_Type>();
        view->node().setName(card.Items_ID);
        view->ItemID = card.Items_ID;
        setText(view->Card_TitleTxt, card.Title);
        setText(view->CardCountTxt, fmt::format("×{}", card.Riward_Value));
        if (period) {
            // Button and timer text share the card's index. The vectors grow to reach it and never
            // shrink: with two entries and i = 3, they become four long. Entries already there are
            // replaced, so they point at the new views instead of the destroyed ones.
            if (period->button.size() <= i) period->button.resize(i + 1);
            if (period->timerText.size() <= i) period->timerText.resize(i + 1);
            period->button[i] = view->node();
            period->timerText[i] = view->ItemTimer_txt;
        }
        if (drawing) {
            // With no pick, the stored id and title are left as they were.
            if (const std::optional<Lavazemi_CardType> pick =
                    drawDailyCard(card.CardType, ListOf_LavazemiCards, rng())) {
                prefs().set(keys::legacy::dailyCardId(card.Items_ID), pick->IDName);
                prefs().set(keys::legacy::dailyCardTitle(card.Items_ID), pick->Title);
            }
            prefs().remove(keys::legacy::dailyCardTaken(card.Items_ID));
            // The flag is set at the last card, so a pass that stops earlier draws again next
            // time. With an empty list the loop never runs, and neither the timer nor the flag is
            // touched.
            if (i + 1 == ListOfGameCards.size()) {
                if (ShopTimer_Script) ShopTimer_Script->StartTimer(legacyShopTimers::cards);
                prefs().set(keys::legacy::dailyCardsDrawn, Flag::Yes);
                logInfo("Last Card: {}", card.Title);
            }
        }
        // Read back from the prefs rather than from the pick, so a fresh draw and one from an
        // earlier session take the same path.
        if (const auto id = prefs().find(keys::legacy::dailyCardId(card.Items_ID))) {
            view->RiwardCardID = *id;
            setText(view->Item_Name, prefs().get(keys::legacy::dailyCardTitle(card.Items_ID)));
        }
        setShown(view->SoldOutObject, prefs().get(keys::legacy::dailyCardTaken(card.Items_ID)) == Flag::Yes);
        if (const CardGroupLook* look = groupLook(card.CardType)) {
            setSprite(view->CurrentTag, look->Box_Tag_Sprite);
            setText(view->CurrentTagTxt, look->Group_Name);
        }
        setShown(view->CoinIcon, card.CollectType == _ItemCollectType::Coin);
        setShown(view->MoneyUnit, card.CollectType == _ItemCollectType::Paid);
        setShown(view->ItemTimerObj, true);
        setText(view->ItemBtnTxt, priceText(card.CollectType, card.Price_Value));
        if (const Lavazemi_CardType* shown = GetLavazemiCardByID(view->RiwardCardID))
            setSprite(view->Item_Icon, shown->Icon);
        bob(view->Item_Icon, 6, 2.5s);
        swingSoldOutMark(view->SoldOut_Icon);
        CardBtn_List.emplace_back(*view);
    }
    // All the cards share one timer, so one text serves every label. It is read after the loop,
    // where a new draw may just have restarted the timer.
    if (ShopTimer_Script && period) {
        const std::string text = legacyTimerText(ShopTimer_Script->remaining(legacyShopTimers::cards));
        for (const Ref<Label>& label : period->timerText)
            if (label) label->setText(text);
    }
}

void Shop_Manager::CardsItemsBuyBtn_Manager(const std::string& itemsId) {
    CurrentCardItem = FindCardsByMerketID(itemsId);
    if (!CurrentCardItem) return;
    Menu_GameManager& hub = *MGameManager_Script;
    const CardsType& card = *CurrentCardItem;
    if (prefs().get(keys::legacy::dailyCardTaken(card.Items_ID)) == Flag::Yes)
        return hub.refuse(texts::legacy::cardAlreadyTaken);
    // A coin card gives the fixed position, while other kinds give their own index. With two cards
    // in the list, position 2 is out of range, so granted below is null and the press is refused.
    const int position = card.CollectType == _ItemCollectType::Coin ? coinCardPosition
                                                                    : static_cast<int>(&card - ListOfGameCards.data());
    // A slot whose draw is missing, or names no card, has nothing to give, so nothing is taken for it.
    const CardsType* granted = position < std::ssize(ListOfGameCards) ? &ListOfGameCards[position] : nullptr;
    if (!granted || !GetLavazemiCardByID(prefs().get(keys::legacy::dailyCardId(card.Items_ID))) ||
        !GetLavazemiCardByID(prefs().get(keys::legacy::dailyCardId(granted->Items_ID))))
        return hub.refuse(texts::legacy::dailyCardNotReady);
    // Coins are taken last, after every check that could refuse. CardsItemsCollect_Manager tests
    // the index and the drawn id again, but both have passed here, so the price isn't taken for
    // nothing.
    if (card.CollectType == _ItemCollectType::Coin) {
        if (prefs().get(keys::legacyCoins) < card.Price_Value) return hub.refuse(texts::notEnoughCoins);
        hub.AddOrReduce_QvCoin(card.Price_Value, false);
    }
    CardsItemsCollect_Manager(position);
}

void Shop_Manager::CardsItemsCollect_Manager(int index) {
    if (index < 0 || index >= std::ssize(ListOfGameCards)) return;
    CurrentCardItem = &ListOfGameCards[index];
    const CardsType& card = *CurrentCardItem;
    // This is the drawn card's id, not the slot's Items_ID: the slot is marked as taken, and the
    // drawn card's count grows by Riward_Value.
    const std::string id = prefs().get(keys::legacy::dailyCardId(card.Items_ID));
    if (!GetLavazemiCardByID(id)) return;
    prefs().set(keys::legacy::dailyCardTaken(card.Items_ID), Flag::Yes);
    prefs().add(keys::legacy::cardCount(id), card.Riward_Value);
    MGameManager_Script->confirm(texts::legacy::cardTaken, sfx::itemPurchased);
    // Rebuilds the page if its buttons exist, so the sold-out mark appears. The taken flag has to
    // be stored before this, because buildCards reads it.
    if (!CardBtn_List.empty()) buildCards();
}

}  // namespace qv
