// The shop's coin packs, and its specials: days of unlimited fuel, repairs or tyres.
#include "foundation/audio/audio_manager.h"
#include "foundation/culture.h"
#include "foundation/texts.h"
#include "foundation/timers/multi_unlimited_timer_manager.h"
#include "foundation/timers/tire_timer_manager.h"
#include "foundation/wallet/enc_val.h"
#include "garage/hub/menu_game_m.h"
#include "garage/profile/tire_shop.h"
#include "garage/shop/menu_shop_m.h"
#include "garage/shop/shop_buttons.h"

namespace qv {
namespace {

bool isRunning(const std::string& pack) {
    return MultiUnlimitedTimerManager::IsItemUnlimited(pack);
}

bool isTirePack(const std::string& id) {
    return id == packs::shortTires || id == packs::longTires;
}

}  // namespace

void MenuShop_M::Coins_Manager() {
    MenuGame_M::ClearList(CoinsBtn_List);
    // The packs are numbered from 1 in catalogue order, and LoadCoinBtn_Data gets that number with
    // the record.
    for (int number = 1; const CoinType& pack : ListOf_AllCoins)
        addButton(CoinsBtn_List, *CoinsBtn_Parrent, CoinBtn_Template, pack._ItemID).LoadCoinBtn_Data(pack, number++);
}

void MenuShop_M::CoinBtn_Select(const std::string& _ItemID) {
    if (!CanNetworkItemBuy()) return;
    CurrentCoinItem = _ItemID;
    CoinRiwards(_ItemID);
}

// An id without a pack is refused before anything is credited. Otherwise the purse, the reward
// display and the confirmation follow from the one record.
void MenuShop_M::CoinRiwards(const std::string& _ItemID) {
    const CoinType* pack = FindCoinByID(_ItemID);
    if (!pack) return GM_Script->refuse(texts::receivingFailed);
    // The bonus is merged into one sum: a pack of 1000 with 200 free coins credits 1200 and shows
    // 1200 as a single reward.
    const int coins = pack->_RiwardCoin + pack->_RiwardFreeCoin;
    EncVal::AdVal(coins);
    GM_Script->AddRiwarderd_Items({groupedText(coins), pack->_Icon});
    GM_Script->confirm(texts::coinsBought, sfx::itemPurchased);
}

// Unlike the coin packs, the specials spawn no buttons: each record refers to a button that exists
// already, which is filled in place. Calling this again therefore needs no clearing.
void MenuShop_M::Specials_Manager() {
    for (const SpecialsType& special : ListOf_AllSpecials) {
        auto& button = *special.SpecialItemBtn_Prefab->get<SpecialBtn_Input>();
        const Shaped days = texts::dayCount.with(special.ItemUnlimitDay);
        button.ItemID = special._ItemID;
        button.Title_Txt->setText(special.Title);
        button.ItemIcon->setSprite(special.Icon);
        button.Description_Txt->setText(days + Shaped(" ") + shape(special.Description));
        button.Price_Txt->setText(groupedText(special.Price));
        // The label of a running pack belongs to its timer.
        if (!isRunning(special._ItemID)) button.Timer_Txt->setText(days);
    }
}

// The check for a running pack has to stand here, before the grant, because SpecialsRiwards starts
// the time without asking again.
void MenuShop_M::SpecialsBtn_Select(const std::string& _ItemID) {
    if (!CanNetworkItemBuy()) return;
    CurrentSpecialItem = _ItemID;
    if (!canStartSpecial(_ItemID)) return GM_Script->refuse(texts::itemAlreadyActive);
    SpecialsRiwards(_ItemID);
}

// The short and the long pack of one kind exclude each other, but the kinds do not. While long
// fuel runs, short fuel is refused and short repair can still start. Tyres are also refused while
// the infinite tyres flag is set. An id of no known kind gives false.
bool MenuShop_M::canStartSpecial(const std::string& id) const {
    using namespace packs;
    if (id == shortFuel || id == longFuel) return !isRunning(shortFuel) && !isRunning(longFuel);
    if (id == shortRepair || id == longRepair) return !isRunning(shortRepair) && !isRunning(longRepair);
    return isTirePack(id) && prefs().get(keys::infiniteTires) != Flag::Yes &&
           !GM_Script->TireTimerM_Script->IsUnlimited();
}

// Tyre packs are handed to the tyre shop and leave early, so the sound and the reward entry below
// belong to fuel and repairs. An id that the catalogue lacks does nothing.
void MenuShop_M::SpecialsRiwards(const std::string& _ItemID) {
    const SpecialsType* special = FindSpecialByID(_ItemID);
    if (!special) return;
    if (isTirePack(_ItemID)) return GM_Script->TireShop_Script->UnlimitTire_Riward(_ItemID);
    // The timer runs under the pack's own id, the same one that isRunning asks for.
    GM_Script->MUnlimitTM_Script->AddUnlimitedTimer(_ItemID, special->ItemUnlimitDay);
    playSfx(sfx::itemPurchased);
    GM_Script->AddRiwarderd_Items({texts::unlimitedItem.with(special->Title), special->Icon});
}

}  // namespace qv
