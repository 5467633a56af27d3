// The accessories menu of the car on show: the player's cards, the car's stations and upgrade slots, and installing a
// card in one of them.
#pragma once

#include "engine/ui/scroll_view.h"
#include "foundation/camera/camera_controller.h"
#include "garage/cards/card_buttons.h"

namespace qv {

class CarDB_Input;
class CarInfo_Input;
class LavazemiUpgrade_Manager;
class MenuGame_M;

enum class LavazemiCommand { Open = 0, Close = 1, OpenPopup = 2 };
enum class InstallCommand { Open = 0, Close = 1, Install = 2 };
enum class SortingTypes { All = 0, Upgrades = 1, lavazemi = 2, Station = 3 };

class MenuLavazemi_M : public Component {
public:
    Ref<MenuGame_M> GM_Script;
    Ref<LavazemiUpgrade_Manager> Upgrade_M;
    Ref<LavazemiSorting> lavazemiSorting;
    Ref<CarInfo_Input> CarInfo;
    MainCamSetup LavazemiCamera_Setup;

    Template LavazemiCardBtn_Prefab, LavazemiInstalledCardBtn_Prefab, UpgradeInstalledCardBtn_Prefab;
    Ref<Node> LavazemiCardBtns_Parrent, LavazemiInstalledCardBtns_Parrent, UpgradeInstalledCardBtns_Parrent;
    Ref<ScrollView> ListMyCards_ScrollRect, stationStrip;
    Ref<Node> Install_Menu, InstallCardBtn, GoShopCardsBtnp;
    Ref<Label> InstallBtn_PriceTxt;

    /// For the screen's own captions. The second card is the one that the first would replace, or null.
    Signal<const Card&> cardSelected;
    Signal<const Card&, const Card*> popupOpened;

    void Lavazemi_Manager(LavazemiCommand _ID);
    void LavazemiInstallPopup_Manager(InstallCommand _ID);
    // The builds, for a menu that is open.
    void LoadAllLavazemi_ListOfCards();
    void LoadAllLavazemi_InstalledCards();
    void LoadAllUpgradeManager() { UpgradesMenuTabsManager(LastUpgradeMenuID); }
    void UpgradesMenuTabsManager(CardsUpgradeType _TabID);
    /// Filters the list, and puts first the cards that are nearest to being installed.
    void SortingAllCards(SortingTypes _SortType, CardsUpgradeType _UpgradeType = {}, std::string_view _StationID = {});
    /// By Card::itemId.
    void SelectLavazemi_ListOfCard(std::string_view _CardID);
    void SelectLavazemi_InstalledCard(const std::string& _stationID, bool _IsUpgrade, int _stationPosID);
    /// Draws every station and slot unselected.
    void Reset_InstalledCard();
    // Each is empty when there is no such button.
    Ref<LavazemiCardBtnInput> FindLavazemiCardByID(std::string_view _CardID) const;
    Ref<LavazemiInstalledCardBtnInput> FindLavazemiInstalledCardByID(std::string_view _StationID) const;

private:
    using Place = LavazemiInstalledCardBtnInput;

    void open();
    void close();
    void addStation(const LavazemiType& firstCard);
    Place& addPlace(Node& parent, const Template& prefab, std::string name);
    bool isInstalled(const Card& card) const;

    void aimAt(Ref<Place> place);
    Ref<Place> findPlaceFor(const LavazemiCardBtnInput& button) const;
    /// Shows where the selected card would go, and makes that the target.
    void aimSelectedCard();
    void openPopup();
    void install();

    Ref<CarDB_Input> CurCarDB;  ///< Empty while the menu is closed.
    CardsUpgradeType LastUpgradeMenuID = CardsUpgradeType::Engine;
    std::vector<Ref<LavazemiCardBtnInput>> AllLavazemiCardBtn_List;  ///< In the catalogue's order.
    std::vector<Ref<Place>> LavazemiInstalledCardBtn_List, UpgradeInstalledCardBtn_List;
    Ref<LavazemiCardBtnInput> CurrentLavazemiCard, CurrentLavazemi_PopupCardBtn;
    Ref<Place> CurrentLavazemiInstalledCard;  ///< The target: where the selected card would go.
};

}  // namespace qv
