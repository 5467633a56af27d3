// The collectable cards of data/cards/: accessories, which give a car a feature, and upgrade cards, which raise one of
// its stats. Names and descriptions are Persian, in logical order.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/sprite.h"
#include "foundation/car/car_types.h"

namespace qv {

class Data;

/// How rare a card is.
enum class CardsGroupType { Bronze, Silver, Gold };
inline constexpr std::array allCardGroups{CardsGroupType::Bronze, CardsGroupType::Silver, CardsGroupType::Gold};

/// As it stands in saved keys; empty for a number that is no group.
constexpr std::string_view nameOf(CardsGroupType group) {
    constexpr std::array<std::string_view, 3> names{"Bronze", "Silver", "Gold"};
    return static_cast<unsigned>(group) < names.size() ? names[static_cast<unsigned>(group)] : "";
}

/// The field "group" of a table. Throws FatalError.
CardsGroupType readCardGroup(const Data& owner);

/// A card's stars.
enum class CardsStageType { Stage1 = 1, Stage2, Stage3, Stage4, Stage5 };

/// An accessory card.
struct LavazemiType {
    std::string _CardName;
    std::string _CardID;   ///< CarDB_Input gives the car its feature by this.
    bool IsActive = true;  ///< An inactive card is neither listed nor drawn.
    int Install_Station = 0;
    Sprite _CardIcon;
    std::string _Description;
    CardsStageType _Stage = CardsStageType::Stage1;
    int Install_Value = 1;  ///< The copies that an installation uses up.
};

struct LavazemiCardInput {
    std::string Class_Name;
    CardsGroupType Class_Group{};
    std::vector<LavazemiType> _Lavazemi_Card;
};

/// An upgrade card's variant in one group.
struct UpgradeType {
    CardsGroupType _Class_Group{};
    CardsStageType _Stage = CardsStageType::Stage1;
    float _CardUpgradeDarsad = 0;  ///< Percent.
    int _Install_Value = 1;
};

struct UpgradeCards {
    std::string _CardName;
    std::string _CardID;
    Sprite _UpgradeIcon;
    std::vector<UpgradeType> _ListOfUpgrade;
};

/// The levels and the cards of one stat.
struct UpgradeCardInput {
    static constexpr int levels = 8, slots = 4;

    std::string _IDName;  ///< The stat's name.
    CardsUpgradeType _UpgradeType{};
    float _UpgradeDarsad = 0;       ///< Percent that each level adds.
    int _UpgradePrice = 0;          ///< Coins for the first level.
    float _UpgradePriceDarsad = 0;  ///< Percent by which the price grows with each level.
    std::vector<UpgradeCards> _ListUpgradeCards;
};

/// A card as the player collects it: an accessory, or an upgrade card in one group.
struct Card {
    std::string id;      ///< The same in every group.
    std::string itemId;  ///< In the inventory and on a car: an upgrade card's ends in its group's name.
    std::string name, description;
    Sprite icon;
    CardsGroupType group{};
    CardsStageType stage = CardsStageType::Stage1;
    int installValue = 1;
    int station = 0;                       ///< Of an accessory.
    std::optional<CardsUpgradeType> stat;  ///< Only an upgrade card has one.
    float percent = 0;

    /// The copies in the inventory, which all cars share.
    int owned() const;
    /// A negative number takes copies away.
    void grant(int copies) const;
};

struct CardCatalogue {
    std::vector<std::string> stationNames;
    std::vector<LavazemiCardInput> ListOf_AllLavazemiCards;
    std::vector<UpgradeCardInput> ListOf_AllUpgardeCards;  ///< In the order of the stats.
    /// The active accessories, and then every variant of every upgrade card.
    std::vector<Card> cards;

    /// Throws FatalError.
    static CardCatalogue read(const Data& accessories, const Data& upgrades);

    const UpgradeCardInput& upgradesOf(CardsUpgradeType stat) const { return ListOf_AllUpgardeCards.at(int(stat)); }

    // Each is null when there is no such card.

    const Card* find(std::string_view itemId) const;
    const Card* find(std::string_view id, CardsGroupType group) const;
};

/// The files are read once. Throws FatalError.
const CardCatalogue& cardCatalogue();

}  // namespace qv
