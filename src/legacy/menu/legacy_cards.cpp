#include "legacy/menu/legacy_cards.h"

namespace qv {

std::vector<Lavazemi_CardClass> legacyCardClasses() {
    std::vector<Lavazemi_CardClass> classes;
    for (const LavazemiCardInput& input : cardCatalogue().ListOf_AllLavazemiCards) {
        Lavazemi_CardClass& group = classes.emplace_back();
        group.Class_Name = input.Class_Name;
        group.Class_Group = static_cast<_CardGroupType>(input.Class_Group);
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

}  // namespace qv
