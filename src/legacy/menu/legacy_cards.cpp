/*
 * Turns the shared card catalogue into the older garage's own types for cards, boxes and stations.
 * Each builder returns a fresh list that the caller owns. Card ids pass through unchanged, so a
 * card can be looked up here by the id that the catalogue gives it.
 */
#include "legacy/menu/legacy_cards.h"

namespace qv {
namespace {

Sprite picture(std::string_view name) {
    return Sprite::svg(fmt::format("pictures/{}.svg", name));
}

// Any value other than gold or silver reads as bronze, so even a number outside the enum gives a
// picture name.
constexpr std::string_view nameOf(_CardGroupType group) {
    return group == _CardGroupType::Gold ? "gold" : group == _CardGroupType::Silver ? "silver" : "bronze";
}

}  // namespace

std::vector<Lavazemi_CardClass> legacyCardClasses() {
    std::vector<Lavazemi_CardClass> classes;
    for (const LavazemiCardInput& input : cardCatalogue().ListOf_AllLavazemiCards) {
        Lavazemi_CardClass& group = classes.emplace_back();
        group.Class_Name = input.Class_Name;
        // A plain cast, so the catalogue must number its groups as _CardGroupType does.
        group.Class_Group = static_cast<_CardGroupType>(input.Class_Group);
        group.Class_Image = picture(fmt::format("cards/{}", nameOf(group.Class_Group)));
        // Inactive cards are dropped, but their class stays even when that empties it; the draws
        // pass over such a class. Count keeps its default of 0 here.
        for (const LavazemiType& card : input._Lavazemi_Card)
            if (card.IsActive)
                group._Lavazemi_Card.push_back({.Title = card._CardName,
                                                .IDName = card._CardID,
                                                .Install_Station = card.Install_Station,
                                                .Icon = card._CardIcon,
                                                .Install_Price = card.Install_Value});
    }
    return classes;
}

// The result points into `classes` and is good only while that storage stays in place.
const Lavazemi_CardType* GetLavazemiCardByID(std::span<const Lavazemi_CardClass> classes, std::string_view IDName) {
    for (const Lavazemi_CardClass& group : classes)
        for (const Lavazemi_CardType& card : group._Lavazemi_Card)
            if (card.IDName == IDName) return &card;
    return nullptr;
}

std::vector<BoxGroupType> legacyBoxGroups() {
    // The box picture has a name of its own, while the card picture follows the group: bronze
    // takes boxes/copper and cards/bronze_small.
    const auto group = [](_CardGroupType type, std::string name, std::string_view box) {
        return BoxGroupType{.GroupType = type,
                            .Group_Name = std::move(name),
                            .Box_Tag_Sprite = picture(fmt::format("boxes/{}", box)),
                            .CardIcon_Sprite = picture(fmt::format("cards/{}_small", nameOf(type)))};
    };
    return {group(_CardGroupType::Bronze, "برنزی", "copper"),
            group(_CardGroupType::Silver, "نقره‌ای", "silver"), group(_CardGroupType::Gold, "طلایی", "golden")};
}

std::vector<Station_Type> legacyStations() {
    std::vector<Station_Type> stations;
    // The size is read before the push, so each id equals its position: the first station is 0,
    // the third 2.
    for (const std::string& name : cardCatalogue().stationNames)
        stations.push_back({.StationName = name, .StationID = int(stations.size())});
    return stations;
}

}  // namespace qv
