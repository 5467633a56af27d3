// The parts of the racing screen: a level's button, the panel of the selected level, and the ladder's rewards.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/keys.h"

namespace qv {

class RacingLvlBtn_Input : public Component {
public:
    std::string RaceID;
    Ref<Image> MapIcon, raceClass;
    Ref<Node> BgSelectFlowImage;
    Ref<Label> title, AICount_Txt, LapsCount_Txt;

    void OnRacingLvlBtn_Click();
    void RaceBtn_Select(bool selected) { BgSelectFlowImage->setShown(selected); }
};

class RaceRiwardItemBtn_Input : public Component {
public:
    int LevelID = 0;  ///< Its place on the ladder.
    RiwardState ItemModeID{};
    SLevelRiwardType RiwardType{};
    std::string RiwardValue;

    Ref<Image> CollectItem_Btn;  ///< The button's background.
    Sprite DefaultBg, ReadyCollectBg, CollectedBg;
    std::vector<Ref<Image>> CollectStep_Icons;  ///< The last is the mark of a completed reward.
    Color DefaultColor{1}, CollectedColor{1};
    Ref<Label> ID_Txt, RiwardValue_Txt;
    Ref<Image> RiwardItem_Icon;
    Ref<Rect> RiwardBgEffect_Icon;
    Ref<Node> collectedMark;

    /// Colours the steps and sets the state from the saved keys. Returns how many steps are reached.
    int loadSteps();
    void RiwardItemCollect_LoadData();
    void RiwardItemCollect_Action();
};

class RLevelInformation_Input : public Component {
public:
    std::string RaceID;
    int RaceLaps = 0, RaceAICount = 0, RaceDifficulty = 0, RaceUseTire = 0;
    CarsClassType RaceClass{};
    int RiwardValue = 0;  ///< Coins, before the ladder's bonus.

    int MaximumGeneralLevel = 40;  ///< Steps. With so many climbed, the bonus is over.
    int GeneralLevel = 0;          ///< Steps climbed.
    int RiwardLevel = 0, RiwardLevelStep = 0;

    Ref<Label> Title_Txt, RiwardValue_Txt, UseTireCount_Txt;
    Ref<Image> MapIcon, raceClass, difficulty;
    Template LevelRiwardBtn_Prefab;
    Ref<Node> LevelRiwardBtns_Parrent;

    /// Draws the ladder, and saves what the next win pays and which step it climbs.
    void LevelRiwardsPack_LoadData();
    void LevelStartRaceBtnAction();

private:
    std::vector<Ref<RaceRiwardItemBtn_Input>> AllLevelRiwardBtns_List;
};

}  // namespace qv
