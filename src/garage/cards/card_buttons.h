// The controls of the accessories menu: a card of the list, a station or slot of the car, and the list's filter.
#pragma once

#include "engine/ui/group.h"
#include "engine/ui/slider.h"
#include "garage/cards/card_face.h"

namespace qv {

class MenuLavazemi_M;

/// A card of the list, with a bar of how many of the copies that it takes the player has.
class LavazemiCardBtnInput : public Component {
public:
    Ref<MenuLavazemi_M> menu;
    Ref<CardFace> face;
    Ref<Group> CardItem;  ///< The card's body, faint while the car has it.
    Ref<Label> Count_Txt;
    Ref<Image> Count_Slider, CountLight_Slider;
    Ref<Image> BordcerFlow;  ///< The selection frame.
    Ref<Node> Active_State, installedMark;

    const Card* card = nullptr;
    std::string StationID;  ///< The number of its station, or the name of its stat.
    int CardCount = 0;
    float InstallDarsad = 0;  ///< 0..100: how far the copies owned cover one installation.

    void LoadValues(const Card& shown, bool isInstalled);
    void SetCardSelect(bool state);
    void LavazemiCardBtnClick();
    bool hasEnough() const { return CardCount >= card->installValue; }

private:
    void CheckCardCount();
};

/// A place for a card: an accessory's station, or one of a stat's slots.
class LavazemiInstalledCardBtnInput : public Component {
public:
    Ref<MenuLavazemi_M> menu;
    Ref<CardFace> InstalledCard;
    Ref<Node> EmptyCard, LockCard, ActiveState;
    Ref<Image> hint;     ///< A station's: a faint picture of what goes there.
    Ref<Label> caption;  ///< A station's.
    Ref<Label> Locklevel_text;

    const Card* card = nullptr;  ///< Null while it is empty.
    std::string StationID;
    int StationPosID = 0;  ///< The number of a slot.
    bool IsUpgradeCard = false, IsUpgradeLocked = false;

    void CheckUpgradeLocked(int UpgradeTypeLevel);
    void SetStateCard(bool State);
    void InstalledCardBtn_Click();
};

/// Filters the list. Its steps are all cards, each of the four stats, and the accessories.
class LavazemiSorting : public Component {
public:
    static constexpr int allCards = 0, firstStat = 1, accessories = 5;

    Ref<MenuLavazemi_M> lavazemi_M;
    Ref<Slider> Sorting_slider;
    std::array<Icon, accessories + 1> Sorting_sprites;
    Ref<Label> CurrentIcon;
    int SortingID = allCards;

    void OnChangeSorting();
    /// Moves to the stat of that name without filtering. Any other id changes nothing.
    void CheckSorting(std::string_view _SortID);
    void ResetSorting();

private:
    void show(int step);
};

}  // namespace qv
