// The popup that refills tyre energy: one tyre for an advert, two for coins, or days of unlimited tyres.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

class Data;
class MenuGame_M;

enum class TiresType { Free = 0, Coin = 1, Paid = 2 };
enum class TireShopCommand { Open = 0, Close = 1, Build = 2 };

/// The offers that are not packs.
namespace tireOffers {
inline constexpr auto advert = "TireFree", coins = "TireCoin";
}

struct TiresItem_Input {
    std::string ItemID;
    TiresType Tires_Type = TiresType::Free;
    Sprite ItemIcon;
    Color ItemBgImage{1};  ///< Tints the card.
    int TireCount = 0;     ///< Tyres, or a pack's days.
    int PriceValue = 0;    ///< Coins; a pack's is only shown.
};

/// Throws FatalError.
std::vector<TiresItem_Input> readTireOffers(const Data& file);

class TireItemBtn_Input : public Component {
public:
    std::string ItemID;
    Ref<Image> _ItenIcon, _ItemBgImage;
    Ref<Label> ItemID_Text, Description_Txt, Coin_Text, Price_Text;
    Ref<Node> FreeBtn, CoinBtn, BuyBtn;

    /// `number` counts the offers from 1.
    void LoadTireData(const TiresItem_Input& offer, int number);
    /// Each of its buttons: hands its offer to the tyre shop.
    void TimerItemBtnAction() const;
};

class TireShop : public Component {
public:
    Ref<MenuGame_M> hub;
    std::vector<TiresItem_Input> ListOfAllTires;
    Template TireBtn_Prefab;
    Ref<Node> AllTiresBtn_Parrent;

    void TireShop_Manager(TireShopCommand _ID);
    void TireShopBtns_Click(const std::string& _TireID);
    /// Starts a pack's unlimited period. Any other id does nothing.
    void UnlimitTire_Riward(const std::string& ItemID);
    /// The reward of the free offer's advert.
    void grantFreeTire() { grantTires(tireOffers::advert); }

private:
    void open();
    void build();
    void grantTires(std::string_view id);
    /// Null when no offer has that id.
    const TiresItem_Input* find(std::string_view id) const;

    std::vector<Ref<TireItemBtn_Input>> AllTiresBtn_List;
};

}  // namespace qv
