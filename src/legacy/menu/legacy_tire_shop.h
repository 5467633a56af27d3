// The older garage's tyre shop: tyres for coins, and unlimited tyres for good. The tyres themselves are counted by the
// tyre store, Tire_TimeManager.
#pragma once

#include <array>
#include <string>

#include "engine/ui/label.h"

namespace qv {

class Menu_GameManager;
class Tire_TimeManager;

enum class LegacyTireShopCommand { Open = 0, Close = 1, Refresh = 2 };

/// Owned by the hub, for as long as the scene lasts.
class LegacyTireShop {
public:
    explicit LegacyTireShop(Menu_GameManager& hub) : hub_(hub) {}

    /// The store that counts the tyres that the shop sells.
    Ref<Tire_TimeManager> Tire_TimeScript;
    /// Coins of its four items; item 0 is free, and item 3 takes the shop special's price when there is one.
    std::array<int, 4> TireShopPrice{};
    std::array<Ref<Label>, 4> TireShopPriceTxt;
    /// The legacy shop's price of its unlimited-tyre special.
    int InfinityTires_Price = 0;
    /// The PackSaveName of the legacy shop's unlimited-tyre special, which the grant marks as owned.
    std::string InfinityTires_Special;

    void TireShop_Manager(LegacyTireShopCommand _ID);
    void AddTire_Value(int Btn_ID);
    /// True when a level may start: a tyre was taken, or tyres are unlimited. Without one, it opens the tyre shop.
    bool CheckTires_CanUse();
    /// Tyres unlimited for good: the tyre shop's last item, and the shop's special.
    void SetInfinity_Tires();

private:
    Menu_GameManager& hub_;
};

}  // namespace qv
