/*
 * Presents the end of a race: the outcome, the time, the leading cars, the player's place and the
 * reward. RacingFinalUI_Active fills it all from a car list that must already be in race order,
 * since places are read from positions in that list. The reward is only displayed here; saving and
 * paying it belong to the level manager. The buttons then restart the race or load the garage.
 */
#include "driving/race/racing_ui_manager.h"

#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_level_manager.h"
#include "driving/hub/gplay_manager.h"
#include "driving/race/grace_car_setup.h"
#include "driving/race/race_track.h"
#include "driving/race/ranking_rows.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "foundation/race_texts.h"
#include "foundation/texts.h"

namespace qv {
namespace {

// Counts from 0, and also gives 0 when no car is the player's.
int placeOfPlayer(const RacingUI_Manager::Racers& racers) {
    const auto player = std::ranges::find_if(racers, [](const auto& racer) { return racer->isPlayer; });
    return player == racers.end() ? 0 : static_cast<int>(player - racers.begin());
}

// Takes an index from 0 and writes the place from 1, so index 0 reads as 1 with the ending for 1.
void writePlace(int index, Label& number, Label& ending) {
    number.setText(std::to_string(index + 1));
    ending.setText(CarPositionType(index + 1));
}

}  // namespace

void RacingUI_Manager::RacingFinalUI_Active(bool IsWin, float Timer, const Racers& _ListOf_AllRacerCars,
                                            const GPlay_RaceSetup& _RaceSetup) {
    GPlayLvlM_Script->GPlay_Script->GPlayAnim_Script->RacingFinishMenu_Open();
    // The first look is for a win, the second for a loss.
    const RacingUI_Input& look = ListOF_RacingUI[IsWin ? 0 : 1];
    wear(look);
    RaceTimer_txt->setText(TimerShowToST(Timer));
    RestartLvl_Btn->setShown(!IsWin);
    // The price that fillGrid stored for this race. The Restart button reads the same key, so the
    // number shown is the one passed on.
    restartTires->setText(std::to_string(prefs().get(keys::restartTires)));
    NextLvl_Btn->setShown(IsWin);
    showPodium(_ListOf_AllRacerCars);
    // The colours are set while the arguments are built: setColor hands back the label, which
    // writePlace then fills.
    writePlace(placeOfPlayer(_ListOf_AllRacerCars), PositionID_Txt->setColor(look.TitleColor),
               PositionIDType_Txt->setColor(look.TitleColorShadow));
    RiwardItem->setShown(IsWin);
    showReward(_RaceSetup);
}

void RacingUI_Manager::showPodium(const Racers& racers) {
    // Rows of an earlier showing are cleared first, or the new ones would be added after them in
    // the list.
    GPlay_Manager::ClearList(PlayerPosition_List);
    // A small field gets fewer rows: two racers fill two, however many places the podium has.
    for (int place = 0; place < std::min<int>(podiumPlaces, racers.size()); ++place) {
        Node& node = PlayerPositionS_Parrent->spawn(PlayerPosition_Prefab);
        node.setName(fmt::format("{}{}", node.name(), place + 1));
        auto& row = *node.get<RaceRankItem_Input>();
        writePlace(place, *row.PositionID_Txt, *row.PositionIDType_Txt);
        row.PlayerName_Txt->setText(racers[place]->RacerName);
        row.avatar->setSprite(racers[place]->RacerAvatar);
        row.RaceRankItem_LoadData(place, racers[place]->isPlayer);
        PlayerPosition_List.push_back(node);
    }
}

// The type decides how the value text is read: as an amount of coins, a box id or a car's name.
// The icon of the matching type is shown and the other two are hidden, even if the value then
// turns out to match nothing.
void RacingUI_Manager::showReward(const GPlay_RaceSetup& race) {
    const SLevelRiwardType type = race._RaceRiwardType;
    const std::string& value = race._RaceRiwardValue;
    RiwardCarItem_Icon->node().setShown(type == SLevelRiwardType::Car);
    RiwardCoinItem_Icon->node().setShown(type == SLevelRiwardType::Coin);
    RiwardBoxItem_Icon->node().setShown(type == SLevelRiwardType::Box);

    if (type == SLevelRiwardType::Coin) {
        // Text that is no number leaves the title as it was.
        if (const std::optional<double> coins = parseNumber(value)) RiwardTitle_txt->setText(groupedText(*coins));
    } else if (type == SLevelRiwardType::Box) {
        for (const BoxRiward_Info& box : GPlayLvlM_Script->ListOf_RiwardBox) {
            // An id that no box has passes through the whole loop and leaves icon and title
            // unchanged.
            if (box.BoxID != value) continue;
            RiwardBoxItem_Icon->setSprite(box.BoxIcon);
            RiwardTitle_txt->setText(shape(box.BoxName) + texts::boxOf);
        }
    } else if (type == SLevelRiwardType::Car) {
        const auto* car = GPlayLvlM_Script->GPlay_Script->FindCarDB_WithName(value);
        // The value names no known car, so icon and title stay as they are.
        if (!car) return;
        RiwardCarItem_Icon->setSprite(car->CarIcon);
        RiwardTitle_txt->setText(car->CarCompanyName + " " + car->CarName);
    }
}

void RacingUI_Manager::RacingFinalUIBtns_Manager(ResultsCommand ID) {
    switch (ID) {
        case ResultsCommand::Garage: return Scene_Loading::LoadSceneStatic(sceneNames::garage);
        case ResultsCommand::Restart:
            return GPlayLvlM_Script->GPlay_Script->restartForTires(prefs().get(keys::restartTires));
        case ResultsCommand::NextLevel:
            // Left before the scene change, so that the garage can reopen the list for the mode
            // just played, Story or Racing.
            ListToReopen::askRaceList(handedOverMode());
            return Scene_Loading::LoadSceneStatic(sceneNames::garage);
    }
}

}  // namespace qv
