/*
 * Sells tyres for the older garage and spends one when a race asks for it. TireShop_Manager opens,
 * closes and refreshes the shop page, AddTire_Value handles its buttons, and CheckTires_CanUse
 * opens the shop itself when no tyres are left. The tyre and coin counts live in the prefs, while
 * changes go through Tire_TimeScript and hub_. Unlimited tyres bypass both the shop and the count.
 */
#include "legacy/menu/legacy_tire_shop.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "legacy/menu/notification_manager.h"
#include "legacy/menu/tire_time_manager.h"

namespace qv {

void LegacyTireShop::TireShop_Manager(LegacyTireShopCommand _ID) {
    switch (_ID) {
        case LegacyTireShopCommand::Open:
            if (Tire_TimeManager::hasUnlimited()) return hub_.refuse(texts::legacy::unlimitedTiresActive);
            hub_.MAnimM_Script->TireMenuEnter();
            playSfx(sfx::buttonClick);
            hub_.CameraM_Controller->cameraState = CameraState::Locked;
            // Calls itself once: Refresh breaks out of the switch to the code below, which fills
            // in the prices.
            return TireShop_Manager(LegacyTireShopCommand::Refresh);
        case LegacyTireShopCommand::Close:
            hub_.MAnimM_Script->TireMenuExit();
            playSfx(sfx::buttonClickBack);
            hub_.CameraM_Controller->cameraState = CameraState::Free;
            return;
        case LegacyTireShopCommand::Refresh: break;
    }
    if (Tire_TimeManager::hasUnlimited() && Tire_TimeScript) Tire_TimeScript->UpdateEnergy();
    // A positive InfinityTires_Price replaces the fourth price; zero or less keeps the listed one.
    if (InfinityTires_Price > 0) TireShopPrice[3] = InfinityTires_Price;
    // TireShopPrice needs at least as many entries as there are labels, since both use the same
    // index.
    for (size_t i = 0; i < TireShopPriceTxt.size(); ++i)
        if (TireShopPriceTxt[i]) TireShopPriceTxt[i]->setText(groupedText(TireShopPrice[i]));
    // Runs after the loop to replace the number just written for the first item.
    if (TireShopPriceTxt[0]) TireShopPriceTxt[0]->setText(texts::legacy::freeItem);
}

void LegacyTireShop::AddTire_Value(int Btn_ID) {
    playSfx(sfx::selectItemClick);
    const int tires = prefs().get(keys::legacy::tireCount);
    const int coins = prefs().get(keys::legacyCoins);
    // Shared by the two tyre packs. Btn_ID doubles as the index of the price, so button order and
    // price order must match.
    const auto buy = [&](int count, const Text& added) {
        const int price = TireShopPrice[Btn_ID];
        // Strictly more than the price, as the older garage always asked.
        if (coins <= price) return;
        hub_.AddOrReduce_QvCoin(price, false);
        Tire_TimeScript->AddTire(count);
        hub_.confirm(added, sfx::itemPurchased);
    };
    switch (Btn_ID) {
        case 0:
            if (tires >= 10) hub_.refuse(texts::legacy::tiresFull);
            return;
        case 1:
            if (tires >= 10) return hub_.refuse(texts::legacy::tiresFull);
            // The store holds ten: 8 + 2 fits exactly, but 9 + 2 would make 11.
            if (tires == 9) return hub_.refuse(texts::legacy::cannotAddTwoTires);
            return buy(2, texts::legacy::twoTiresAdded);
        case 2:
            if (tires >= 10) return hub_.refuse(texts::legacy::tiresFull);
            // Ten tyres fit only into an empty store, as 1 + 10 is already too many.
            if (tires >= 1) return hub_.refuse(texts::legacy::cannotAddTenTires);
            return buy(10, texts::legacy::tenTiresAdded);
        case 3:
            if (Tire_TimeManager::hasUnlimited()) return hub_.refuse(texts::legacy::unlimitedTiresActive);
            return SetInfinity_Tires();
        default: return;
    }
}

// More than a test: a true result has already used up a tyre unless they are unlimited, so call it
// once per use.
bool LegacyTireShop::CheckTires_CanUse() {
    if (Tire_TimeManager::hasUnlimited()) return true;
    if (prefs().get(keys::legacy::tireCount) <= 0) {
        hub_.NotificationM_Script->warn(texts::legacy::notEnoughTires);
        TireShop_Manager(LegacyTireShopCommand::Open);
        playSfx(sfx::notification);
        return false;
    }
    Tire_TimeScript->UseTire();
    return true;
}

void LegacyTireShop::SetInfinity_Tires() {
    // Set first, so that the refresh below runs with the flag already stored.
    prefs().set(keys::infiniteTires, Flag::Yes);
    TireShop_Manager(LegacyTireShopCommand::Refresh);
    hub_.NotificationM_Script->succeed(texts::legacy::tiresUnlimited);
    TireShop_Manager(LegacyTireShopCommand::Close);
    // An empty name means that no special offer is marked as owned.
    if (!InfinityTires_Special.empty()) prefs().set(keys::legacy::specialOwned(InfinityTires_Special), Flag::Yes);
    playSfx(sfx::itemPurchased);
}

}  // namespace qv
