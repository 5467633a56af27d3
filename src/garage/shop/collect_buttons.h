// The views of the shop's boxes and card offers, and of a card that comes out of a box. Their builders fill the
// references.
#pragma once

#include "engine/tween/tween.h"
#include "garage/cards/card_face.h"
#include "garage/shop/shop_catalogue.h"

namespace qv {

/// A button that is tapped as a whole, with stars and a bar that says what it costs.
class CollectBtn : public Component {
public:
    Ref<Label> _TitleTxt, _PriceTxt;
    Ref<Node> CoinIcon, AdsIcon, paidUnit;
    Ref<Image> priceBar;
    std::array<Color, 3> barColors{};  ///< By CollectType.
    Color closedColor{0};
    Signal<const std::string&> chosen;  ///< With the id of the box or the slot.

    /// Says why it cannot be had now, in place of the price.
    void showClosed(Text reason) const;

protected:
    void showPrice(CollectType type, const std::string& figure) const;
    void choose(const std::string& id) const;
};

/// How many cards of one group a box holds.
struct RiwardsType {
    CardsGroupType GroupType{};
    Ref<Node> CardObject;
    Ref<Label> CardCount;
};

class BoxBtn_Prefab : public CollectBtn {
public:
    std::string _BoxID;
    Ref<Image> _ItemIcon;
    std::vector<Ref<Node>> _Stars_List;
    Ref<Label> _DescriptionTxt;
    std::vector<RiwardsType> _RiwardsType;

    /// `openings` are those that count towards the box's limit.
    void LoadBoxValue(const BoxesType& box, int openings);
    void BoxBuyBtn_Click() const { choose(_BoxID); }
};

class CardBtn_Prefab : public CollectBtn {
public:
    std::string _CardID;  ///< The slot's.
    Ref<CardFace> face;
    Ref<Label> CardCount_Txt;
    Ref<Node> BuyedItem, emptyMark;

    /// `card` is null in an empty slot.
    void LoadCardValue(const CardType& slot, const Card* card);
    void CardBuyBtn_Click() const { choose(_CardID); }

private:
    void CheckItemBuyed() const;
    void AnimateNumber(int from, int to, Seconds duration) const;
};

/// It lies face down until it is shown.
class ShopCardBtnInput : public Component {
public:
    Ref<CardFace> face;
    Ref<Image> back, glow;
    Ref<Label> Count_Txt;

    void lay(const Card& card, int count);
    void LoadShopCard_Data() { run(turnOver()); }

private:
    Routine turnOver();
    void AnimateNumber(int from, int to, Seconds duration) const;

    int Count = 0;
};

/// "×3".
std::string copiesText(int copies);

}  // namespace qv
