/*
 * Shows the accessory cards and the stations of the current car, and installs a chosen card in
 * exchange for copies of it. Opening the menu remembers the car and builds two sets of buttons,
 * whose clicks come back to the manager as a card id or a station number. Choosing a card stores
 * its id and price, and the install step works from those. Card counts and installed cards live in
 * the save, so after an install the menu is simply opened again and both sets are rebuilt from
 * there.
 */
#include "legacy/menu/lavazemi_manager.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"

namespace qv {
namespace {

constexpr Color selectedBorder{0, 1, 0, 1}, plainBorder{0, 0, 0, 1};
constexpr Color litStation{0.259f, 0.765f, 0.455f, 1}, unlitStation{0, 0, 0, 1};
constexpr float cameraDistance = 6.5f, cameraFieldOfView = 30;
constexpr Seconds cameraTime = 0.5s;

void setShown(const Ref<Node>& node, bool shown) {
    if (node) node->setShown(shown);
}

// The list is emptied before the first button is destroyed, so it never holds a button that is
// already gone. Each button's tween is stopped before its node goes.
template <class T>
void clear(std::vector<Ref<T>>& buttons) {
    for (const Ref<T>& button : std::exchange(buttons, {}))
        if (button) {
            tween(rectOf(button->node())).stop();
            button->node().destroy();
        }
}

}  // namespace

// The buttons

void LavazemiCardBtn_Input::refreshLook() {
    // The button to more cards keeps a count of 0, so its flag has to be tested too, or it would
    // be darkened like a card the player lacks.
    setShown(BlackBg, !IsMoreCardBtn && CardCount == 0);
    setShown(MoreCard, IsMoreCardBtn);
    if (CardCount_Txt) CardCount_Txt->setText(IsMoreCardBtn ? "" : std::to_string(CardCount));
}

void LavazemiCardBtn_Input::CardActivate(bool on) {
    if (CardBg_Border) CardBg_Border->setColor(on ? selectedBorder : plainBorder);
}

void LavazemiCardBtn_Input::LavazemiCardBtnClick() {
    // This button carries no card id, so it must turn off before the selection.
    if (IsMoreCardBtn) return LManager->JumpToShopMenu();
    LManager->SelectLavazemi_ListOfCard(Item_ID);
}

// Reads the station number, the card id and the manager, so these have to be set first. The card
// and the empty-slot picture are never shown together. A station without a name is numbered from
// one: station 0 reads as 1 followed by the word for station.
void Lavazemi_InstalledCardBtn_Input::CheckInstalled_Card() {
    setShown(CardItem_Obj, !CardItem_ID.empty());
    if (InsertCard_Image) InsertCard_Image->node().setShown(CardItem_ID.empty());
    const std::string name = LManager ? LManager->FindStationNameID(StationID) : "";
    if (!name.empty())
        StationTitle_Txt->setText(name);
    else
        StationTitle_Txt->setText(shape(std::to_string(StationID + 1)) + texts::legacy::stationWord);
}

void Lavazemi_InstalledCardBtn_Input::StationBtnClick() {
    LManager->SelectLavazemi_InstalledCard(StationID);
}

// Opening and closing

void Lavazemi_Manager::LavazemiManager(LegacyCardsCommand ID) {
    // Open also serves as a refresh: it is called again after an install, while the menu is
    // already on show.
    switch (ID) {
        case LegacyCardsCommand::Open:
        case LegacyCardsCommand::Reopen: return open();
        case LegacyCardsCommand::Close: return close();
    }
}

void Lavazemi_Manager::open() {
    // Leaves before anything is touched, so a refused opening keeps the menu, the camera and the
    // lists as they were.
    if (!M_Manager->Current_Car) return M_Manager->refuse(texts::legacy::chooseACarFirst);
    playSfx(sfx::buttonClick);
    M_Manager->MAnimM_Script->LavazemiMenuEnter();
    if (Lavazemi_CamPos)
        M_Manager->CameraM_Controller->SetCameraPosition(Lavazemi_CamPos->worldPosition(),
                                                         toEuler(Lavazemi_CamPos->worldRotation()), cameraDistance,
                                                         cameraTime, false, cameraFieldOfView);
    LavazemiMenuTitleTxt->setText(texts::legacy::myCardsTitle);
    setShown(SortingBackBtn, false);
    // The last chosen card is still remembered from before, so the button stays hidden until a
    // card is picked from the new list.
    setShown(InstallCardBtn, false);
    // Must precede both loads. The list takes its surcharge from this car and the stations take
    // their cards from it; with no car the surcharge would be 0 and every station empty.
    CurrentCarDB_Input = M_Manager->Current_Car;
    Load_LavazemiMenu_ListOfCards(false);
    Load_LavazemiMenu_InstalledCards();
}

void Lavazemi_Manager::close() {
    playSfx(sfx::buttonClickBack);
    M_Manager->MAnimM_Script->LavazemiMenuExit();
    M_Manager->CameraM_Controller->ResetCamera();
    // Without a car an install is refused, even though the buttons and the last choice outlive the
    // closing.
    CurrentCarDB_Input = {};
}

void Lavazemi_Manager::JumpToShopMenu() {
    LavazemiManager(LegacyCardsCommand::Close);
    // The menu is closed by now, and without a handler that is all that happens.
    if (openBoxes) openBoxes();
}

// The list of cards

int Lavazemi_Manager::classPercent() const {
    const std::vector<CardClass_Input>& classes = M_Manager->CarsClass;
    if (classes.empty() || !CurrentCarDB_Input) return 0;
    // A negative id turns into a huge index and so falls back to the first class, just as one past
    // the end does: with 4 classes, both -1 and 7 take the percentage of class 0.
    const auto index = static_cast<size_t>(CurrentCarDB_Input->CarClass_ID);
    return (index < classes.size() ? classes[index] : classes.front()).lavazemiPrice_Darsad;
}

// Two passes over the catalogue put the owned cards first, then the button to more cards, then
// those with no copies. Counts of 3, 0 and 1 give the first card, the third, the button and the
// second. With byStation set, CurrentLavazemiStation must already hold the wanted station.
void Lavazemi_Manager::Load_LavazemiMenu_ListOfCards(bool byStation) {
    clear(LavazemiCardBtn_List);
    const auto passes = [&](const Lavazemi_CardType& card) {
        return !byStation || card.Install_Station == CurrentLavazemiStation;
    };
    const auto addEach = [&](const auto& wanted) {
        for (Lavazemi_CardClass& group : ListOf_LavazemiCards)
            for (Lavazemi_CardType& card : group._Lavazemi_Card) {
                // Read afresh from the save, so a rebuilt list shows what an install has just used
                // up. The new button copies its count from this field.
                card.Count = prefs().get(keys::legacy::cardCount(card.IDName));
                if (wanted(card.Count) && passes(card)) InstantiateLavazemiCardButton(card, group);
            }
    };
    addEach([](int count) { return count > 0; });
    Instantiate_MoreCardButton();
    addEach([](int count) { return count == 0; });
}

LavazemiCardBtn_Input& Lavazemi_Manager::InstantiateLavazemiCardButton(const Lavazemi_CardType& card,
                                                                       const Lavazemi_CardClass& group) {
    auto& button = *LavazemiCardBtns_Parrent->spawn(LavazemiCardBtn_Prefab).get<LavazemiCardBtn_Input>();
    button.node().setName(card.IDName);
    button.LManager = this;
    button.CardBg_Image->setSprite(group.Class_Image);
    button.Title_Txt->setText(card.Title);
    button.CardIcon_Image->setSprite(card.Icon);
    button.Item_ID = card.IDName;
    button.Install_Station = card.Install_Station;
    button.CardCount = card.Count;
    button.IsMoreCardBtn = false;
    // Fixed when the button is built, for the car on show then. A card of 5 copies with a
    // surcharge of 30 percent costs 5 + 150 / 100 = 6.
    button.Card_Price = surchargedPrice(card.Install_Price, classPercent());
    button.refreshLook();
    button.CardActivate(false);
    LavazemiCardBtn_List.push_back(button);
    return button;
}

void Lavazemi_Manager::Instantiate_MoreCardButton() {
    auto& button = *LavazemiCardBtns_Parrent->spawn(LavazemiCardBtn_Prefab).get<LavazemiCardBtn_Input>();
    button.node().setName("moreCards");
    button.LManager = this;
    // Set before the look is refreshed, which depends on it. The flag also keeps this button out
    // of the search by card id.
    button.IsMoreCardBtn = true;
    button.refreshLook();
    button.CardActivate(false);
    LavazemiCardBtn_List.push_back(button);
}

// The stations

std::string Lavazemi_Manager::FindStationNameID(int station) const {
    const auto found = std::ranges::find(StationNameInput, station, &Station_Type::StationID);
    return found == StationNameInput.end() ? "" : found->StationName;
}

std::pair<const Lavazemi_CardType*, const Lavazemi_CardClass*> Lavazemi_Manager::installedAt(int station) const {
    if (!CurrentCarDB_Input) return {};
    const CarCopy copy = CurrentCarDB_Input->copy();
    // The flag decides, not the id: an id left under the other key counts for nothing unless the
    // station is marked as filled.
    if (prefs().get(keys::stationFilled(copy, station)) != Flag::Yes) return {};
    const std::string id = prefs().get(keys::installedCard(copy, station));
    for (const Lavazemi_CardClass& group : ListOf_LavazemiCards)
        for (const Lavazemi_CardType& card : group._Lavazemi_Card)
            if (card.IDName == id) return {card.Install_Station == station ? &card : nullptr, &group};
    // The station is marked as filled, but the catalogue has no card with the stored id.
    return {};
}

// The reference is empty when no button was built for that station.
Ref<Lavazemi_InstalledCardBtn_Input> Lavazemi_Manager::stationButton(int station) const {
    const auto found = std::ranges::find_if(LavazemiInstalledCardBtn_List,
                                            [station](const auto& button) { return button->StationID == station; });
    return found == LavazemiInstalledCardBtn_List.end() ? Ref<Lavazemi_InstalledCardBtn_Input>() : *found;
}

// The save serves as a scratch list of the stations that already have a button. The marks of the
// previous load have to go first, or each marked station would be skipped and the menu would come
// up without it.
void Lavazemi_Manager::Load_LavazemiMenu_InstalledCards() {
    for (const Lavazemi_CardClass& group : ListOf_LavazemiCards)
        for (const Lavazemi_CardType& card : group._Lavazemi_Card)
            prefs().remove(keys::stationBuilt(card.Install_Station));
    clear(LavazemiInstalledCardBtn_List);

    for (const Lavazemi_CardClass& group : ListOf_LavazemiCards)
        for (const Lavazemi_CardType& card : group._Lavazemi_Card) {
            const int station = card.Install_Station;
            if (prefs().get(keys::maxStation) < station) prefs().set(keys::maxStation, station);
            // Several cards can share a station, and the first of them builds its button. Cards at
            // stations 0, 2 and 0 give two buttons, in the order 0, 2.
            if (prefs().get(keys::stationBuilt(station)) == Flag::Yes) continue;
            auto& button = *LavazemiInstalledCardBtns_Parrent->spawn(LavazemiInstalledCardBtn_Prefab)
                                .get<Lavazemi_InstalledCardBtn_Input>();
            button.node().setName(fmt::format("station{}", station));
            button.StationID = station;
            button.LManager = this;
            // A card that the catalogue does not have at this station leaves it empty.
            if (const auto [installed, itsClass] = installedAt(station); installed) {
                button.CardItem_ID = installed->IDName;
                button.CardIcon_Image->setSprite(installed->Icon);
                button.CardBg_Image->setSprite(itsClass->Class_Image);
                button.CardTitle_Txt->setText(installed->Title);
            }
            // Comes after the card id is filled in, since that id decides between the card and the
            // empty slot.
            button.CheckInstalled_Card();
            button.StationBG_Shadow->setColor(unlitStation);
            LavazemiInstalledCardBtn_List.push_back(button);
            prefs().set(keys::stationBuilt(station), Flag::Yes);
        }
}

// Goes through all the buttons, so the one lit before is reset without being remembered. A number
// that no button has puts every station out.
void Lavazemi_Manager::Lavazemi_InstalledCardActive(int station) {
    for (const Ref<Lavazemi_InstalledCardBtn_Input>& button : LavazemiInstalledCardBtn_List) {
        const bool lit = button->StationID == station;
        button->StationBG_Shadow->setColor(lit ? litStation : unlitStation);
        rectOf(button->node()).setScale(lit ? 1.1f : 1);
    }
}

// Selecting

void Lavazemi_Manager::SelectLavazemi_InstalledCard(int station) {
    // Stored first, because the narrowed list below filters by it.
    CurrentLavazemiStation = station;
    setShown(SortingBackBtn, true);
    // The rebuilt list has no card highlighted, so an earlier choice must not remain installable.
    setShown(InstallCardBtn, false);
    LavazemiMenuTitleTxt->setText(texts::legacy::installableCardsTitle);
    Load_LavazemiMenu_ListOfCards(true);
    Lavazemi_InstalledCardActive(station);
    playSfx(sfx::selectItemClick);
}

void Lavazemi_Manager::SelectLavazemi_ListOfCard(std::string_view cardId) {
    // Every highlight goes before the search, so at most one card is lit afterwards, and none if
    // the chosen one has no copies.
    for (const Ref<LavazemiCardBtn_Input>& button : LavazemiCardBtn_List) button->CardActivate(false);
    const auto found = std::ranges::find_if(LavazemiCardBtn_List, [&](const Ref<LavazemiCardBtn_Input>& button) {
        return !button->IsMoreCardBtn && button->Item_ID == cardId;
    });
    if (found == LavazemiCardBtn_List.end()) return;
    LavazemiCardBtn_Input& button = **found;
    if (button.CardCount <= 0) {
        // The earlier choice stays stored, so hiding the button is what keeps it from being
        // installed after this refusal.
        setShown(InstallCardBtn, false);
        return M_Manager->refuse(texts::legacy::noCopiesOfCard);
    }
    button.CardActivate(true);
    setShown(InstallCardBtn, true);
    InstallCardBtnPriceTxt->setText("- " + std::to_string(button.Card_Price));
    // Kept for the install step, which then charges the very number shown on the button.
    CurrentLavazemi_CardPrice = button.Card_Price;
    CurrentLavazemiCard = button.Item_ID;
    CurrentLavazemiCardBtnInput = button;
    // Shows where the card would go before the player pays for it.
    Lavazemi_InstalledCardActive(button.Install_Station);
    playSfx(sfx::selectItemClick);
}

// Installing

void Lavazemi_Manager::LavazemiMenu_InstallBtn() {
    if (LavazemiInstalledCardBtn_List.empty()) return;
    const Lavazemi_CardType* card = GetLavazemiCardByID(CurrentLavazemiCard);
    const Ref<Lavazemi_InstalledCardBtn_Input> station =
        card ? stationButton(card->Install_Station) : Ref<Lavazemi_InstalledCardBtn_Input>();
    // One message covers several cases: no card chosen or an unknown id, a card whose station has
    // no button, and a menu without a car.
    if (!station || !CurrentCarDB_Input) return M_Manager->refuse(texts::legacy::noStationForCard);
    // Installing the same card again would use up copies and change nothing. A different card
    // simply replaces the old one, whose copies are not returned.
    if (station->CardItem_ID == CurrentLavazemiCard) return M_Manager->refuse(texts::cardAlreadyInstalled);

    const auto count = keys::legacy::cardCount(CurrentLavazemiCard);
    // The count comes from the save, not from the button. At a price of 6, a player with 6 copies
    // can install and is left with 0, while 5 are refused.
    if (prefs().get(count) < CurrentLavazemi_CardPrice) return M_Manager->refuse(texts::notEnoughCards);
    const CarCopy copy = CurrentCarDB_Input->copy();
    prefs().add(count, -CurrentLavazemi_CardPrice);
    // Both keys are needed, since a station is read as empty unless it is marked as filled and its
    // id is known.
    prefs().set(keys::stationFilled(copy, station->StationID), Flag::Yes);
    prefs().set(keys::installedCard(copy, station->StationID), CurrentLavazemiCard);
    // Rebuilds the counts and stations from the values just saved, and also brings back the full
    // list with the install button hidden.
    LavazemiManager(LegacyCardsCommand::Open);
    logInfo("Installed Card!!!!!");
    M_Manager->confirm(texts::cardInstalled, sfx::upgradeCar);
}

}  // namespace qv
