// The older garage's accessory cards: the same cards and the same inventory as the newer garage's, in classes by
// group. The shop's boxes and daily cards draw from these classes; the accessory menu installs them.
#pragma once

#include <span>

#include "foundation/cards/card_catalogue.h"
#include "legacy/menu/legacy_keys.h"

namespace qv {

enum class _CardGroupType { Bronze = 0, Silver = 1, Gold = 2 };

/// One accessory card.
struct Lavazemi_CardType {
    std::string Title;   ///< Logical order.
    std::string IDName;  ///< The key of its inventory, and what an installation stores.
    int Install_Station = 0;
    Sprite Icon;
    int Count = 0;          ///< A copy of the inventory, taken at each build of a list.
    int Install_Price = 1;  ///< Copies that an installation uses up, before the class's surcharge.
};

/// Cards that share a group and a background.
struct Lavazemi_CardClass {
    std::string Class_Name;
    Sprite Class_Image;
    _CardGroupType Class_Group = _CardGroupType::Bronze;
    std::vector<Lavazemi_CardType> _Lavazemi_Card;
};

/// The classes of the card catalogue's active accessories, in its order.
std::vector<Lavazemi_CardClass> legacyCardClasses();

/// The first card of the classes, in their order, with that id; null when there is none.
const Lavazemi_CardType* GetLavazemiCardByID(std::span<const Lavazemi_CardClass> classes, std::string_view IDName);

/// How a group of cards looks on the shop's boxes.
struct BoxGroupType {
    _CardGroupType GroupType = _CardGroupType::Bronze;
    std::string Group_Name;  ///< Logical order.
    Sprite Box_Tag_Sprite;
    Sprite CardIcon_Sprite;  ///< A small card of the group.
};

/// Bronze, silver and gold.
std::vector<BoxGroupType> legacyBoxGroups();

/// The name of an installation station.
struct Station_Type {
    std::string StationName;  ///< Logical order. Empty: the station goes by its number.
    int StationID = 0;
};

/// The catalogue's stations, by number.
std::vector<Station_Type> legacyStations();

namespace keys::legacy {

/// Both garages hold the same copies of a card.
using keys::cardCount;

}  // namespace keys::legacy

}  // namespace qv
