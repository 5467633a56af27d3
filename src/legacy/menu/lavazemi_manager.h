// The older garage's accessory cards: the player's cards, one button a station of the car on show, and installing a
// card on its station for copies of it. A car's class raises the price by its percentage. The installed cards are kept
// under the same keys as in the newer garage, so a car carries them into either.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "legacy/menu/legacy_cards.h"

namespace qv {

class CarDB_Input;
class Lavazemi_Manager;
class Menu_GameManager;

enum class LegacyCardsCommand { Open = 0, Close = 1, Reopen = 2 };

/// Copies that a card costs to install on a car whose class adds `percent`; the surcharge is rounded down.
constexpr int surchargedPrice(int Install_Price, int percent) {
    return Install_Price + Install_Price * percent / 100;
}

/// A card of the list, or the button that leads to more cards.
class LavazemiCardBtn_Input : public Component {
public:
    Ref<Lavazemi_Manager> LManager;
    Ref<Image> CardBg_Border, CardIcon_Image, CardBg_Image;
    Ref<Label> Title_Txt, CardCount_Txt;
    Ref<Node> BlackBg, MoreCard;

    std::string Item_ID;
    int Install_Station = 0;
    int CardCount = 0;
    int Card_Price = 0;
    bool IsMoreCardBtn = false;

    /// Shows the card's count, dark at none, or the look of the button to more cards.
    void refreshLook();
    void CardActivate(bool on);
    void LavazemiCardBtnClick();
};

/// A station of the car on show, with the card installed there.
class Lavazemi_InstalledCardBtn_Input : public Component {
public:
    Ref<Lavazemi_Manager> LManager;
    Ref<Label> StationTitle_Txt, CardTitle_Txt;
    Ref<Image> InsertCard_Image, StationBG_Shadow, CardIcon_Image, CardBg_Image;
    Ref<Node> CardItem_Obj;

    int StationID = 0;
    std::string CardItem_ID;  ///< Empty while nothing is installed.

    void CheckInstalled_Card();
    void StationBtnClick();
};

class Lavazemi_Manager : public Component {
public:
    Ref<Menu_GameManager> M_Manager;
    std::vector<Lavazemi_CardClass> ListOf_LavazemiCards;
    std::vector<BoxGroupType> BoxGroupTypeInput;
    std::vector<Station_Type> StationNameInput;
    Ref<Node> Lavazemi_CamPos;

    Ref<Node> InstallCardBtn, SortingBackBtn;
    Ref<Label> LavazemiMenuTitleTxt, InstallCardBtnPriceTxt;
    Template LavazemiCardBtn_Prefab, LavazemiInstalledCardBtn_Prefab;
    Ref<Node> LavazemiCardBtns_Parrent, LavazemiInstalledCardBtns_Parrent;
    /// The shop, on its boxes.
    std::function<void()> openBoxes;

    void LavazemiManager(LegacyCardsCommand ID);
    /// By IDName.
    void SelectLavazemi_ListOfCard(std::string_view cardId);
    /// Narrows the list to that station's cards.
    void SelectLavazemi_InstalledCard(int station);
    void LavazemiMenu_InstallBtn();
    void JumpToShopMenu();

    const Lavazemi_CardType* GetLavazemiCardByID(std::string_view IDName) const {
        return qv::GetLavazemiCardByID(ListOf_LavazemiCards, IDName);
    }
    /// Empty when no station has that number.
    std::string FindStationNameID(int station) const;

    void Load_LavazemiMenu_ListOfCards(bool byStation);
    void Load_LavazemiMenu_InstalledCards();
    /// Lights that station up and the others down.
    void Lavazemi_InstalledCardActive(int station);

    const std::vector<Ref<LavazemiCardBtn_Input>>& cardButtons() const { return LavazemiCardBtn_List; }
    const std::vector<Ref<Lavazemi_InstalledCardBtn_Input>>& stationButtons() const {
        return LavazemiInstalledCardBtn_List;
    }

private:
    void open();
    void close();
    LavazemiCardBtn_Input& InstantiateLavazemiCardButton(const Lavazemi_CardType& card,
                                                         const Lavazemi_CardClass& group);
    void Instantiate_MoreCardButton();
    /// The class's percentage for the car on show; an unknown class counts as the first.
    int classPercent() const;
    /// The card that the car on show holds at that station, with its class; null when the first card of the
    /// catalogue with the stored id belongs elsewhere, or there is none.
    std::pair<const Lavazemi_CardType*, const Lavazemi_CardClass*> installedAt(int station) const;
    Ref<Lavazemi_InstalledCardBtn_Input> stationButton(int station) const;

    std::vector<Ref<LavazemiCardBtn_Input>> LavazemiCardBtn_List;
    std::vector<Ref<Lavazemi_InstalledCardBtn_Input>> LavazemiInstalledCardBtn_List;
    Ref<LavazemiCardBtn_Input> CurrentLavazemiCardBtnInput;
    std::string CurrentLavazemiCard;
    int CurrentLavazemiStation = 0;
    int CurrentLavazemi_CardPrice = 0;
    Ref<CarDB_Input> CurrentCarDB_Input;  ///< Empty while the menu is closed.
};

}  // namespace qv
