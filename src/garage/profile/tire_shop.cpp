/*
 * Reads the four tyre offers from a data file, builds a card for each and carries out what a
 * card's button asks for. A click travels from the card, which passes only its id, to the TireShop
 * in the world, which looks the offer up and then refuses, asks for an advert, takes coins or
 * starts an unlimited period. The free offer's tyres come later, through grantFreeTire.
 * ListOfAllTires must be filled before the popup is built.
 */
#include "garage/profile/tire_shop.h"

#include "engine/core/data.h"
#include "engine/core/world.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/culture.h"
#include "foundation/texts.h"
#include "foundation/timers/tire_timer_manager.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/menu_game_m.h"

namespace qv {
namespace {

// A saved flag without an end, apart from the period that IsUnlimited tells of.
bool isUnlimitedForGood() {
    return prefs().get(keys::infiniteTires) == Flag::Yes;
}

// The type decides which fields are read: "days" for a pack, "tyres" for the others, and no
// "price" for the free offer, which costs 0.
TiresItem_Input readOffer(std::string id, TiresType type, const Data& entry) {
    return {.ItemID = std::move(id),
            .Tires_Type = type,
            .ItemIcon = Sprite::svg(entry["picture"].text()),
            .ItemBgImage = entry["color"].color(),
            .TireCount =
                type == TiresType::Paid ? entry["days"].integer(1, 365) : entry["tyres"].integer(1, defaultMaxTire),
            .PriceValue = type == TiresType::Free ? 0 : entry["price"].integer(1, 10'000'000)};
}

}  // namespace

std::vector<TiresItem_Input> readTireOffers(const Data& file) {
    // This order is also the order of the offers in the list, and so of the cards and their
    // numbers: the advert is number 1.
    const std::pair<const char*, TiresType> kinds[] = {{tireOffers::advert, TiresType::Free},
                                                       {tireOffers::coins, TiresType::Coin},
                                                       {packs::shortTires, TiresType::Paid},
                                                       {packs::longTires, TiresType::Paid}};
    std::vector<TiresItem_Input> offers;
    for (const auto& [id, type] : kinds) offers.push_back(readOffer(id, type, file[id]));
    // Has to follow the loop, since it is the reads above that mark what the file may hold.
    file.refuseUnread();
    return offers;
}

void TireItemBtn_Input::LoadTireData(const TiresItem_Input& offer, int number) {
    ItemID = offer.ItemID;
    ItemID_Text->setText(std::to_string(number));
    _ItenIcon->setSprite(offer.ItemIcon);
    _ItemBgImage->setColor(offer.ItemBgImage);
    const bool isPack = offer.Tires_Type == TiresType::Paid;
    // The same count reads as days for a pack and as tyres for the rest.
    Description_Txt->setText((isPack ? texts::daysOfUnlimitedTires : texts::tiresGained).with(offer.TireCount));
    FreeBtn->setShown(offer.Tires_Type == TiresType::Free);
    CoinBtn->setShown(offer.Tires_Type == TiresType::Coin);
    BuyBtn->setShown(isPack);
    (isPack ? Price_Text : Coin_Text)->setText(groupedText(offer.PriceValue));
}

void TireItemBtn_Input::TimerItemBtnAction() const {
    if (TireShop* shop = world().find<TireShop>()) shop->TireShopBtns_Click(ItemID);
}

// Build only makes the cards anew; opening and closing also play a sound, switch the camera and
// animate the popup.
void TireShop::TireShop_Manager(TireShopCommand _ID) {
    switch (_ID) {
        case TireShopCommand::Open: return open();
        case TireShopCommand::Close:
            playSfx(sfx::buttonClickBack);
            hub->CameraCM_Script->CanUseCamera(true);
            return hub->AllMenuAnimM_Script->TiresShopPopup_AnimClose();
        case TireShopCommand::Build: return build();
    }
}

void TireShop::open() {
    // Refuses before anything has changed, so the camera is not left switched off with no popup to
    // close.
    if (isUnlimitedForGood()) return hub->refuse(texts::tiresUnlimitedForGood);
    playSfx(sfx::buttonClick);
    hub->CameraCM_Script->CanUseCamera(false);
    hub->AllMenuAnimM_Script->TiresShopPopup_AnimOpen();
    build();
}

void TireShop::build() {
    MenuGame_M::ClearList(AllTiresBtn_List);
    for (const TiresItem_Input& offer : ListOfAllTires) {
        auto& button = *AllTiresBtn_Parrent->spawn(TireBtn_Prefab).get<TireItemBtn_Input>();
        button.node().setName(offer.ItemID);
        AllTiresBtn_List.push_back(button);
        // The button is already in the list, so the list's size is its number: 1 for the first
        // card.
        button.LoadTireData(offer, std::ssize(AllTiresBtn_List));
    }
}

// The order of the checks matters. A pack goes on ahead of the check for enough tyres, because it
// grants days, and coins are taken last, so a refused click costs nothing.
void TireShop::TireShopBtns_Click(const std::string& _TireID) {
    const TireTimer_Manager& tires = *hub->TireTimerM_Script;
    if (isUnlimitedForGood() || tires.IsUnlimited()) return hub->refuse(texts::tiresUnlimitedNow);
    const TiresItem_Input* offer = find(_TireID);
    if (!offer) return;
    if (offer->Tires_Type == TiresType::Paid) return UnlimitTire_Riward(_TireID);
    // Looks at the count before the grant: with one tyre missing, an offer of two still goes
    // through.
    if (tires.TireCount >= tires.MaxTire) return hub->refuse(texts::enoughTires);
    if (offer->Tires_Type == TiresType::Free) return hub->advertRequested(_TireID);
    if (!hub->pay(offer->PriceValue)) return;
    playSfx(sfx::freeCoinCollect);
    grantTires(_TireID);
}

// The id must be that of a loaded offer, as the result of find is used unchecked. A click has
// looked its id up already, and readTireOffers always adds the advert's.
void TireShop::grantTires(std::string_view id) {
    const TiresItem_Input& offer = *find(id);
    hub->TireTimerM_Script->AddTire(offer.TireCount);
    hub->AddRiwarderd_Items({texts::tiresGained.with(offer.TireCount), offer.ItemIcon});
}

void TireShop::UnlimitTire_Riward(const std::string& ItemID) {
    const TiresItem_Input* pack = find(ItemID);
    if (!pack || pack->Tires_Type != TiresType::Paid) return;
    // For a pack this count is its days.
    hub->TireTimerM_Script->SetUnlimited(pack->TireCount);
    playSfx(sfx::itemPurchased);
    hub->AddRiwarderd_Items({texts::unlimitedTires, pack->ItemIcon});
}

// The pointer leads into ListOfAllTires and holds only until that list changes.
const TiresItem_Input* TireShop::find(std::string_view id) const {
    const auto offer = std::ranges::find(ListOfAllTires, id, &TiresItem_Input::ItemID);
    return offer == ListOfAllTires.end() ? nullptr : &*offer;
}

}  // namespace qv
