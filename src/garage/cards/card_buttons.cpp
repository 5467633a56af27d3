/*
 * Lets the player pick cards and places on the car, and filter the list; clicks go on to the menu
 * with the ids that the buttons hold. A place is drawn in two steps, CheckUpgradeLocked and then
 * SetStateCard, which reads the lock. The filter keeps its step in SortingID, which show() sets
 * and OnChangeSorting turns into a request to the menu.
 */
#include "garage/cards/card_buttons.h"

#include "foundation/audio/audio_manager.h"
#include "garage/cards/fitted_cards.h"
#include "garage/cards/menu_lavazemi_m.h"

namespace qv {

void LavazemiCardBtnInput::LoadValues(const Card& shown, bool isInstalled) {
    constexpr float installedAlpha = 0.4f;
    card = &shown;
    StationID = shown.stat ? std::string(nameOf(*shown.stat)) : std::to_string(shown.station);
    face->show(shown);
    CardItem->setAlpha(isInstalled ? installedAlpha : 1);
    installedMark->setShown(isInstalled);
    CheckCardCount();
    SetCardSelect(false);
}

// hasEnough() answers from the CardCount read here, so LoadValues has to run again after the
// number of copies changes.
void LavazemiCardBtnInput::CheckCardCount() {
    constexpr Color gathering = rgb(0xadadad), complete = rgb(0x19d26c);
    CardCount = card->owned();
    // With 3 of 4 copies the bar fills to 0.75 and InstallDarsad is 75; with 6 of 4 they stop at 1
    // and 100, though the text says 6/4.
    const float share = clamp01(float(CardCount) / float(card->installValue));
    InstallDarsad = share * 100;
    Count_Txt->setText(fmt::format("{}/{}", CardCount, card->installValue));
    Count_Slider->setFill(share);
    Count_Slider->setColor(hasEnough() ? complete : gathering);
    CountLight_Slider->setFill(share);
}

void LavazemiCardBtnInput::SetCardSelect(bool state) {
    BordcerFlow->node().setShown(state);
    BordcerFlow->setColor(state ? colorOf(card->group) : Color(1));
    Active_State->setShown(state);
}

void LavazemiCardBtnInput::LavazemiCardBtnClick() {
    playSfx(sfx::selectItemClick);
    menu->SelectLavazemi_ListOfCard(card->itemId);
}

void LavazemiInstalledCardBtnInput::CheckUpgradeLocked(int UpgradeTypeLevel) {
    // Slot 1 opens at level 2 * (1 + 1) = 4, so level 3 leaves it locked.
    IsUpgradeLocked = UpgradeTypeLevel < levelThatUnlocks(StationPosID);
    Locklevel_text->setText(std::to_string(levelThatUnlocks(StationPosID)));
}

void LavazemiInstalledCardBtnInput::SetStateCard(bool State) {
    ActiveState->setShown(State);
    if (LockCard) LockCard->setShown(IsUpgradeLocked);
    // A locked place shows neither the empty mark nor its card, even if one is set.
    EmptyCard->setShown(!IsUpgradeLocked && !card);
    InstalledCard->node().setShown(!IsUpgradeLocked && card);
    if (card) InstalledCard->show(*card);
}

void LavazemiInstalledCardBtnInput::InstalledCardBtn_Click() {
    playSfx(sfx::selectItemClick);
    menu->SelectLavazemi_InstalledCard(StationID, IsUpgradeCard, StationPosID);
}

void LavazemiSorting::show(int step) {
    SortingID = step;
    Sorting_slider->setValueQuietly(float(step));
    CurrentIcon->setIcon(Sorting_sprites.at(step));
}

void LavazemiSorting::OnChangeSorting() {
    show(int(Sorting_slider->value()));
    lavazemi_M->Reset_InstalledCard();
    if (SortingID == allCards) return lavazemi_M->SortingAllCards(SortingTypes::All);
    if (SortingID == accessories) return lavazemi_M->SortingAllCards(SortingTypes::lavazemi);
    // Step 3 gives the stat numbered 2. The steps from firstStat on follow the numbers of
    // CardsUpgradeType, so a change to that order has to be made in both.
    lavazemi_M->SortingAllCards(SortingTypes::Upgrades, CardsUpgradeType(SortingID - firstStat));
}

void LavazemiSorting::CheckSorting(std::string_view _SortID) {
    for (const CardsUpgradeType stat : allUpgradeTypes)
        if (nameOf(stat) == _SortID) show(firstStat + int(stat));
}

void LavazemiSorting::ResetSorting() {
    show(allCards);
    OnChangeSorting();
}

}  // namespace qv
