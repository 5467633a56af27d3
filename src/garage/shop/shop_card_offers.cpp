// The shop's card offers: slots that each hold one drawn card for the length of a cycle.
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "garage/hub/menu_game_m.h"
#include "garage/shop/card_draw.h"
#include "garage/shop/collect_buttons.h"
#include "garage/shop/menu_shop_m.h"
#include "garage/shop/shop_timers.h"

namespace qv {
namespace {

constexpr auto slotIsEmpty = "این جایگاه فعلاً کارتی ندارد!";

bool isTaken(const std::string& slotID) {
    return prefs().get(keys::OfferSlot{slotID}.taken) == Flag::Yes;
}

/// Null when the draw gave no card, or when the catalogue no longer has the saved one.
const Card* offeredCard(const CardType& slot) {
    return cardCatalogue().find(prefs().get(keys::OfferSlot{slot.CardID}.cardId), slot.Card_Type);
}

void SaveCardData(const CardType& slot, const Card& card) {
    const keys::OfferSlot saved{slot.CardID};
    prefs().set(saved.cardId, card.id);
    prefs().set(saved.name, card.name);
    prefs().set(saved.iconName, card.id);
    prefs().set(saved.copies, slot.RiwardCardVal);
    prefs().set(saved.stage, int(card.stage));
    SetBool(saved.isUpgrade, card.stat.has_value());
    // Percent and stat exist only for upgrade cards. For others they are not written, so isUpgrade
    // has to be checked before they are read.
    if (!card.stat) return;
    prefs().set(saved.percent, card.percent);
    prefs().set(saved.stat, *card.stat);
}

// The saved flag keeps a slot's card the same however often the page is rebuilt, until
// ResetCardData clears it.
void drawOnce(const CardType& slot) {
    const PrefKey<Flag> drawn = keys::OfferSlot{slot.CardID}.drawn;
    if (prefs().get(drawn) == Flag::Yes) return;
    // Set before the draw, so a slot for which no card was found stays empty for the cycle instead
    // of trying again at each visit.
    prefs().set(drawn, Flag::Yes);
    // The ids already offered are passed from slot to slot through the preferences, so that a
    // later draw can avoid them.
    IdList CardsCollect_uniqueIDs = prefs().get(keys::offeredCards);
    const Card* card = drawCard(cardCatalogue(), slot.Card_Type, CardsCollect_uniqueIDs);
    if (!card) return;
    SaveCardData(slot, *card);
    prefs().set(keys::offeredCards, CardsCollect_uniqueIDs);
}

void forget(const auto&... keys) {
    (prefs().remove(keys), ...);
}

}  // namespace

void MenuShop_M::Cards_Manager() {
    for (const CardType& slot : ListOf_AllCards) {
        drawOnce(slot);
        slot.CardItemPrefab->LoadCardValue(slot, offeredCard(slot));
    }
    if (cardTimer->IsCardReady()) cardTimer->CollectCardItem();
    prefs().set(keys::offerCycleStarted, Flag::Yes);
}

void MenuShop_M::CardsBtn_OnBuyClick(const std::string& _CardID) {
    // Asked before the network, so that a slot already taken says so even when offline.
    if (isTaken(_CardID)) return GM_Script->refuse(texts::cardAlreadyBought);
    if (!CanNetworkItemBuy()) return;
    CurrentCardItem = _CardID;
    const CardType* slot = FindCardByID(_CardID);
    if (!slot) return;
    // An empty slot is refused before charge(), which would otherwise take coins or show an advert
    // for nothing.
    if (!offeredCard(*slot)) return GM_Script->refuse(slotIsEmpty);
    if (charge(slot->CardCollectType, slot->Price, _CardID)) CardsItemsRiwards(_CardID);
}

void MenuShop_M::CardsItemsRiwards(const std::string& _CardID) {
    const CardType* slot = FindCardByID(_CardID);
    const Card* card = slot ? offeredCard(*slot) : nullptr;
    // An advert's reward arrives here directly, without CardsBtn_OnBuyClick, so the card and the
    // taken flag are checked again. The flag also keeps a repeated call from granting the card
    // twice.
    if (!card || isTaken(_CardID)) return;
    card->grant(slot->RiwardCardVal);
    prefs().set(keys::OfferSlot{_CardID}.taken, Flag::Yes);
    playSfx(sfx::itemPurchased);
    GM_Script->AddRiwarderd_Items({Shaped(copiesText(slot->RiwardCardVal) + " ") + shape(card->name), card->icon});
    // Redraws the buttons with the new taken state; slots already drawn keep their cards.
    Cards_Manager();
}

void MenuShop_M::ResetCardData() {
    // Everything saved has to go before Cards_Manager runs, since drawOnce passes over slots still
    // marked as drawn. Clearing the list of offered ids lets cards of the last cycle come up
    // again.
    forget(keys::offeredCards, keys::offerCycleStarted);
    for (const CardType& slot : ListOf_AllCards) {
        const keys::OfferSlot saved{slot.CardID};
        forget(saved.drawn, saved.taken, saved.cardId, saved.name, saved.iconName, saved.copies, saved.stage,
               saved.isUpgrade, saved.percent, saved.stat);
    }
    Cards_Manager();
}

void MenuShop_M::NosRiwardCard() const {
    constexpr int copies = 140;
    prefs().add(keys::cardCount("Nos"), copies);
    // Looked up for its picture alone: the second card of the first entry. The copies are counted
    // under "Nos", whatever card stands there.
    const LavazemiType& pictured = cardCatalogue().ListOf_AllLavazemiCards.at(0)._Lavazemi_Card.at(1);
    GM_Script->AddRiwarderd_Items({copiesText(copies), pictured._CardIcon});
}

}  // namespace qv
