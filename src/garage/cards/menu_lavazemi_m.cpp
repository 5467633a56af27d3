/*
 * Runs the screen where cards are fitted to the car on show, from opening it to spending the
 * cards. Opening stores the car and builds three lists of buttons: the cards, the stations and the
 * slots of one upgrade stat. Choosing a card aims it at a station or slot, and installing later
 * reads that target. Tapping a place works the other way and filters the cards by it. An install
 * ends by opening the menu again, so the lists are rebuilt from the new state instead of being
 * patched.
 */
#include "garage/cards/menu_lavazemi_m.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "garage/cards/fitted_cards.h"
#include "garage/cards/lavazemi_upgrade_manager.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/menu_game_m.h"

namespace qv {
namespace {

/// The first of a list of buttons that matches, or an empty reference.
template <class T>
Ref<T> firstOf(const std::vector<Ref<T>>& buttons, const auto& matches) {
    const auto found = std::ranges::find_if(buttons, [&](const Ref<T>& button) { return matches(*button); });
    return found == buttons.end() ? Ref<T>() : *found;
}

/// Orders the buttons' nodes by a rank, the highest first. Equals keep the order of the list.
template <class T>
void orderBy(std::vector<Ref<T>> buttons, const auto& rank) {
    // The list arrives by value, so the caller's own vector keeps its order and just the nodes
    // move, one after another in ranked order.
    std::ranges::stable_sort(buttons, std::greater(), [&](const Ref<T>& button) { return rank(*button); });
    for (const Ref<T>& button : buttons) button->node().moveUnder(*button->node().parent());
}

}  // namespace

// Opening and closing

void MenuLavazemi_M::Lavazemi_Manager(LavazemiCommand _ID) {
    switch (_ID) {
        case LavazemiCommand::Open: return open();
        case LavazemiCommand::Close: return close();
        case LavazemiCommand::OpenPopup: return openPopup(), playSfx(sfx::buttonClick);
    }
}

void MenuLavazemi_M::open() {
    if (!GM_Script->requireCar()) return;
    GM_Script->AllMenuAnimM_Script->OpenMenu(menus::accessories);
    playSfx(sfx::buttonClick);
    GM_Script->CameraCM_Script->SetCameraWithSetup(LavazemiCamera_Setup);
    // The builds below read the car's copy through CurCarDB, so it has to be set first; without it
    // UpgradesMenuTabsManager would return with no slots built.
    CurCarDB = GM_Script->CurrentCar;
    LoadAllLavazemi_ListOfCards();
    LoadAllLavazemi_InstalledCards();
    LoadAllUpgradeManager();
    lavazemiSorting->ResetSorting();
}

void MenuLavazemi_M::close() {
    GM_Script->AllMenuAnimM_Script->CloseMenu(menus::accessories);
    playSfx(sfx::buttonClickBack);
    GM_Script->CameraCM_Script->ResetCamera();
    // With no car, UpgradesMenuTabsManager does nothing. The tab goes back to Engine here and not
    // in open, because install calls open too and has to come back to the tab in use.
    CurCarDB = Upgrade_M->CurCarDB = {};
    CurrentLavazemiCard = {};
    LastUpgradeMenuID = CardsUpgradeType::Engine;
}

// The list of cards

void MenuLavazemi_M::LoadAllLavazemi_ListOfCards() {
    CurrentLavazemiCard = {};
    MenuGame_M::ClearList(AllLavazemiCardBtn_List);
    // The loop binds by reference because isInstalled compares addresses: a copy of a card would
    // match nothing.
    for (const Card& card : cardCatalogue().cards) {
        auto& button = *LavazemiCardBtns_Parrent->spawn(LavazemiCardBtn_Prefab).get<LavazemiCardBtnInput>();
        button.node().setName(card.itemId);
        button.menu = this;
        button.LoadValues(card, isInstalled(card));
        AllLavazemiCardBtn_List.push_back(button);
    }
}

// A card without a stat can sit at its one station; a card with a stat may be in any slot of that
// stat. The match is by address, so the argument must be the catalogue's own object.
bool MenuLavazemi_M::isInstalled(const Card& card) const {
    if (!card.stat) return cardAtStation(CurCarDB->copy(), card.station) == &card;
    return std::ranges::any_of(std::views::iota(0, UpgradeCardInput::slots),
                               [&](int slot) { return cardInSlot(CurCarDB->copy(), *card.stat, slot) == &card; });
}

void MenuLavazemi_M::SortingAllCards(SortingTypes _SortType, CardsUpgradeType _UpgradeType,
                                     std::string_view _StationID) {
    const auto passes = [&](const LavazemiCardBtnInput& button) {
        switch (_SortType) {
            // An empty stat equals no upgrade type, so station cards drop out here without a
            // separate test.
            case SortingTypes::Upgrades: return button.card->stat == _UpgradeType;
            case SortingTypes::lavazemi: return !button.card->stat;
            case SortingTypes::Station: return button.StationID == _StationID;
            default: return true;
        }
    };
    for (const Ref<LavazemiCardBtnInput>& button : AllLavazemiCardBtn_List) {
        button->node().setShown(passes(*button));
        button->SetCardSelect(false);
    }
    // Hidden buttons are ranked too. With InstallDarsad at 40, 100 and 40, the second card comes
    // first and the two at 40 follow in catalogue order.
    orderBy(AllLavazemiCardBtn_List, [](const LavazemiCardBtnInput& button) { return button.InstallDarsad; });
    Install_Menu->hide();
    ListMyCards_ScrollRect->setValue(0);
}

// Stations and slots

MenuLavazemi_M::Place& MenuLavazemi_M::addPlace(Node& parent, const Template& prefab, std::string name) {
    Place& place = *parent.spawn(prefab).get<Place>();
    place.node().setName(std::move(name));
    place.menu = this;
    return place;
}

// Builds one button for each station that the accessories name, then shows those with an active
// card. The built flags and card counts are kept in the preferences, so they outlast the buttons.
void MenuLavazemi_M::LoadAllLavazemi_InstalledCards() {
    auto accessories = cardCatalogue().ListOf_AllLavazemiCards |
                       std::views::transform(&LavazemiCardInput::_Lavazemi_Card) | std::views::join;
    MenuGame_M::ClearList(LavazemiInstalledCardBtn_List);
    // Clearing needs a pass of its own, since several cards can share a station. With two active
    // cards for station 3, the second loop builds it once and counts 1, then 2; clearing inside
    // that loop would forget the first card and build the station twice.
    for (const LavazemiType& card : accessories) {
        prefs().remove(keys::stationBuilt(card.Install_Station));
        prefs().remove(keys::stationCardCount(card.Install_Station));
    }
    for (const LavazemiType& card : accessories) {
        const int station = card.Install_Station;
        if (prefs().get(keys::maxStation) < station) prefs().set(keys::maxStation, station);
        if (prefs().get(keys::stationBuilt(station)) != Flag::Yes) addStation(card);
        if (!card.IsActive) continue;
        prefs().add(keys::stationCardCount(station), 1);
        // The lookup finds a button because addStation, which sets the built flag, has also put it
        // in the list.
        FindLavazemiInstalledCardByID(std::to_string(station))->node().show();
    }
    // The rank is a bool and true sorts above false, so occupied stations come before vacant ones.
    orderBy(LavazemiInstalledCardBtn_List, [](const Place& station) { return station.card != nullptr; });
    stationStrip->setValue(0);
}

void MenuLavazemi_M::addStation(const LavazemiType& firstCard) {
    const int number = firstCard.Install_Station;
    Place& station =
        addPlace(*LavazemiInstalledCardBtns_Parrent, LavazemiInstalledCardBtn_Prefab, fmt::format("station{}", number));
    station.StationID = std::to_string(number);
    station.card = cardAtStation(CurCarDB->copy(), number);
    station.hint->setSprite(firstCard._CardIcon);
    station.caption->setText(cardCatalogue().stationNames.at(number));
    station.SetStateCard(false);
    station.node().hide();  // Until an active card turns up for it.
    LavazemiInstalledCardBtn_List.push_back(station);
    prefs().set(keys::stationBuilt(number), Flag::Yes);
}

// Rebuilds the slots even if the stat is already showing, so a slot found earlier is no longer in
// the list. Code that needs a target has to look for it after this call, as aimSelectedCard does.
void MenuLavazemi_M::UpgradesMenuTabsManager(CardsUpgradeType _TabID) {
    if (!CurCarDB) return;
    LastUpgradeMenuID = Upgrade_M->CurrentUpgradeType = _TabID;
    Upgrade_M->UpgTabs_Slider->setValueQuietly(float(_TabID));
    Upgrade_M->CurCarDB = CurCarDB;
    MenuGame_M::ClearList(UpgradeInstalledCardBtn_List);
    for (int i = 0; i < UpgradeCardInput::slots; ++i) {
        Place& slot =
            addPlace(*UpgradeInstalledCardBtns_Parrent, UpgradeInstalledCardBtn_Prefab, fmt::format("slot{}", i));
        // The slots of a tab share the stat's name as their station, so StationPosID is what tells
        // them apart.
        slot.StationID = nameOf(_TabID);
        slot.StationPosID = i;
        slot.IsUpgradeCard = true;
        slot.card = cardInSlot(CurCarDB->copy(), _TabID, i);
        slot.CheckUpgradeLocked(boughtLevels(CurCarDB->copy(), _TabID));
        slot.SetStateCard(false);
        UpgradeInstalledCardBtn_List.push_back(slot);
    }
    Upgrade_M->LoadUpgradeMenuData();
}

// Selecting

Ref<LavazemiCardBtnInput> MenuLavazemi_M::FindLavazemiCardByID(std::string_view _CardID) const {
    return firstOf(AllLavazemiCardBtn_List, [&](const auto& button) { return button.card->itemId == _CardID; });
}

Ref<MenuLavazemi_M::Place> MenuLavazemi_M::FindLavazemiInstalledCardByID(std::string_view _StationID) const {
    return firstOf(LavazemiInstalledCardBtn_List, [&](const Place& place) { return place.StationID == _StationID; });
}

void MenuLavazemi_M::Reset_InstalledCard() {
    for (const auto* places : {&LavazemiInstalledCardBtn_List, &UpgradeInstalledCardBtn_List})
        for (const Ref<Place>& place : *places) place->SetStateCard(false);
}

// Keeps a single place highlighted by clearing both lists first. An empty reference leaves no
// target, and install then refuses.
void MenuLavazemi_M::aimAt(Ref<Place> place) {
    Reset_InstalledCard();
    CurrentLavazemiInstalledCard = place;
    if (!place) return;
    place->SetStateCard(true);
    if (!place->IsUpgradeCard) stationStrip->reveal(rectOf(place->node()));
}

// A station card has one possible place, returned even when another card is there, since
// installing replaces it. An upgrade card needs the slot list to show its stat already. With slot
// 0 holding A and slot 1 empty, B gets slot 1 and A gets slot 0 again; if other cards fill the
// slots, the result is empty.
Ref<MenuLavazemi_M::Place> MenuLavazemi_M::findPlaceFor(const LavazemiCardBtnInput& button) const {
    const Card& card = *button.card;
    if (!card.stat) return FindLavazemiInstalledCardByID(button.StationID);
    // A slot with the same card comes before an empty one, so that no card counts twice.
    const auto same =
        firstOf(UpgradeInstalledCardBtn_List, [&](const Place& p) { return p.card && p.card->id == card.id; });
    return same ? same : firstOf(UpgradeInstalledCardBtn_List, [](const Place& p) { return !p.card; });
}

void MenuLavazemi_M::aimSelectedCard() {
    // Switching the tab rebuilds the slots, so it has to come before the search.
    if (const auto stat = CurrentLavazemiCard->card->stat) UpgradesMenuTabsManager(*stat);
    aimAt(findPlaceFor(*CurrentLavazemiCard));
}

void MenuLavazemi_M::SelectLavazemi_ListOfCard(std::string_view _CardID) {
    CurrentLavazemiCard = FindLavazemiCardByID(_CardID);
    for (const Ref<LavazemiCardBtnInput>& button : AllLavazemiCardBtn_List)
        button->SetCardSelect(button == CurrentLavazemiCard);
    if (!CurrentLavazemiCard) return;
    aimSelectedCard();
    Install_Menu->show();
    InstallCardBtn->setShown(CurrentLavazemiCard->hasEnough());
    GoShopCardsBtnp->setShown(!CurrentLavazemiCard->hasEnough());
    cardSelected(*CurrentLavazemiCard->card);
    ListMyCards_ScrollRect->reveal(rectOf(CurrentLavazemiCard->node()));
}

void MenuLavazemi_M::SelectLavazemi_InstalledCard(const std::string& _stationID, bool _IsUpgrade, int _stationPosID) {
    // The position is compared for stations too, and addStation leaves it at its default, so
    // callers must pass that value.
    aimAt(firstOf(_IsUpgrade ? UpgradeInstalledCardBtn_List : LavazemiInstalledCardBtn_List, [&](const Place& place) {
        return place.StationID == _stationID && place.StationPosID == _stationPosID;
    }));
    lavazemiSorting->CheckSorting(_stationID);
    // An upgrade slot passes its stat's name as the station, so one filter serves both kinds of
    // place. It also hides the install controls until a card is chosen again.
    SortingAllCards(SortingTypes::Station, {}, _stationID);
    playSfx(sfx::selectItemClick);
}

// Installing

void MenuLavazemi_M::LavazemiInstallPopup_Manager(InstallCommand _ID) {
    switch (_ID) {
        case InstallCommand::Open: return openPopup();
        case InstallCommand::Close:
            GM_Script->AllMenuAnimM_Script->LavazemiInstallPopup_AnimClose();
            return playSfx(sfx::buttonClickBack);
        case InstallCommand::Install: return install();
    }
}

void MenuLavazemi_M::openPopup() {
    if (!CurrentLavazemiCard) return;
    const Card& card = *CurrentLavazemiCard->card;
    AllMenuAnimation_M& navigator = *GM_Script->AllMenuAnimM_Script;
    navigator.LavazemiInstallPopup_AnimOpen();
    if (CurrentLavazemi_PopupCardBtn) CurrentLavazemi_PopupCardBtn->node().destroy();
    Node& view = navigator.LavazemiInstall_BG->node().spawn(LavazemiCardBtn_Prefab);
    rectOf(view).place(anchor::center, {0, 80}, rectOf(view).size()).setScale(1.8f);
    // The preview is made from the button prefab but is given no menu, so taps on it have to be
    // blocked.
    view.add<Group>().takesInput = false;
    CurrentLavazemi_PopupCardBtn = view.get<LavazemiCardBtnInput>();
    CurrentLavazemi_PopupCardBtn->LoadValues(card, false);
    InstallBtn_PriceTxt->setText("-" + groupedText(card.installValue));

    // The slots are new if a level has been bought, or another stat shown, since the card was selected.
    aimSelectedCard();
    popupOpened(card, CurrentLavazemiInstalledCard ? CurrentLavazemiInstalledCard->card : nullptr);
}

void MenuLavazemi_M::install() {
    if (!CurrentLavazemiCard) return;
    const Card& card = *CurrentLavazemiCard->card;
    const Ref<Place> target = CurrentLavazemiInstalledCard;
    if (!target) return GM_Script->refuse(texts::noSlotForCard);
    if (target->StationID != CurrentLavazemiCard->StationID || target->card == &card)
        return GM_Script->refuse(texts::cardAlreadyInstalled);
    if (card.owned() < card.installValue) return GM_Script->refuse(texts::notEnoughCards);
    if (target->IsUpgradeLocked) return GM_Script->refuse(texts::slotLocked);

    installCard(CurCarDB->copy(), card, target->StationPosID);
    // Runs the whole opening again because the fitted cards, ranks and slots may have changed. It
    // also empties the selection, so a second Install stops at the first check until another card
    // is picked.
    open();
    LavazemiInstallPopup_Manager(InstallCommand::Close);
    logInfo("Installed Card!!!!!");
    GM_Script->confirm(texts::cardInstalled, sfx::upgradeCar);
}

}  // namespace qv
