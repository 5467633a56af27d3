// The challenges: cards that each describe a contest held outside the game, and open its link.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

class Data;
class MenuGame_M;

enum class ChallengeCommand { Open = 0, Close = 1, Build = 2 };

struct Challenges_Input {
    std::string ID, Title;
    Sprite Icon;
    std::array<std::string, 3> Steps;
    std::string BtnTitle, DayTitle;
    std::string Description;  ///< Of the prize.
    std::string Link;         ///< May be empty.
};

/// Throws FatalError.
std::vector<Challenges_Input> readChallenges(const Data& file);

class ChallengeBtn_Input : public Component {
public:
    Ref<Image> Item_Icon;
    Ref<Label> Title_Txt, BtnLink_Txt, DayName_Txt, GiftDescription_Txt;
    std::array<Ref<Label>, 3> Steps_Txt;

    void show(const Challenges_Input& challenge);
    void ChallengeBtn_Action() const;

private:
    std::string _Link;
};

class ChallengeMenu : public Component {
public:
    Ref<MenuGame_M> hub;
    std::vector<Challenges_Input> ListOfChallenges;
    Template ChallBtn_Prefab;
    Ref<Node> AllChallBtns_Parrent;

    void ChallengeGift_Manager(ChallengeCommand ID);
    static void ChallengeGift_BtnAction(const std::string& LinkID);

private:
    void build();

    std::vector<Ref<ChallengeBtn_Input>> AllChallBtns_List;
};

}  // namespace qv
