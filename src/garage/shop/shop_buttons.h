// The buttons of the shop's lists. Each is on its template, whose builder fills the references.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "garage/shop/shop_catalogue.h"

namespace qv {

class ShopTabBtn_Prefab : public Component {
public:
    int TabID = 0;
    Ref<Label> ItemIcon, Title_Txt;
    Ref<Node> Selected_Icon;

    void ShopTabBtnClick_Action() const;
    void SetTabActive(bool state) const { Selected_Icon->setShown(state); }
};

/// One of the two layouts of a bundle's button.
struct BundleBtnInput {
    Ref<Image> BundleItem;
    float BundleBtn_HSize = 0;  ///< Canvas units.
    Ref<Image> BundleIcon;
    Ref<Label> BundleTitle_text;
};

class BundleBtn_Prefab : public Component {
public:
    std::string ItemID;
    BR_CollectSize BtnSizeType = BR_CollectSize::Small;
    std::array<Color, 2> Bg_Colors{};  ///< Normal and selected.
    Ref<Node> ActiveState;
    std::array<BundleBtnInput, 2> _BundleBtnInput;  ///< Big and small.

    void LoadBundle(const BundlesType& bundle);
    void SetBundleActive(bool state) const;
    void BundleBtnClick_Action() const;
};

/// One thing that the selected bundle holds.
class BundleIncludeBtn_Prefab : public Component {
public:
    std::string ItemID;  ///< "Car_" or "Coin_", and the reward's value.
    Ref<Node> SelectItem;
    Ref<Image> CarIcon, CoinIcon;
    Ref<Label> CarTitle_txt, CoinValue_txt;

    void show(const BundleRiwardType& reward, const Sprite& ItemIcon, const std::string& ItemValue);
    void BundleIncludeBtnClick_Action() const;
};

/// One of the two layouts of a coin pack's button.
struct CoinBtnInput {
    Ref<Node> CoinItem;  ///< Its `grow` is the share of the page that the button takes.
    Ref<Image> CoinIcon;
    Ref<Node> CoinPlusIcon;  ///< Holds the label of the extra coins.
    Ref<Label> CoinTitle_txt, CoinRiward_txt, CoinRiwardPlus_txt, CoinPrice_txt, CoinID_Txt;
};

class CoinBtn_Prefab : public Component {
public:
    std::string ItemID;
    std::array<CoinBtnInput, 2> CoinBtnInputs;  ///< Big and small.

    /// `number` counts the packs from 1.
    void LoadCoinBtn_Data(const CoinType& pack, int number);
    void CoinBtnClick_Action() const;
};

class FreeItemBtn_Prefab : public Component {
public:
    std::string _ItemID;
    Ref<Image> BG_Image;
    Ref<Label> RiwardValue_Txt;
    Ref<Node> RiwardItem;  ///< The coin badge.
    Ref<Label> _PriceTxt;  ///< The item's title, or what is left of its cooldown.

    void FreeItemBtn_Click() const;
};

}  // namespace qv
