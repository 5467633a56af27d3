/*
 * Turns the entries of a data file into challenge records and shows a card for each record in the
 * menu's list. A card copies what it needs in show, its link included, so a click can open the
 * link without going back to the list. Opening the menu rebuilds all cards, and Build does the
 * same without sound or animation.
 */
#include "garage/profile/challenge_menu.h"

#include "engine/core/data.h"
#include "engine/device/device.h"
#include "foundation/audio/audio_manager.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/menu_game_m.h"

namespace qv {

std::vector<Challenges_Input> readChallenges(const Data& file) {
    std::vector<Challenges_Input> challenges;
    for (const Data& entry : file["challenge"].items()) {
        // Asks for exactly three steps, because three are indexed below and a card has three
        // labels for them.
        const std::vector<Data> steps = entry["steps"].items(3, 3);
        challenges.push_back({.ID = entry["id"].text(),
                              .Title = entry["title"].text(),
                              .Icon = Sprite::svg(entry["picture"].text()),
                              .Steps{steps[0].text(), steps[1].text(), steps[2].text()},
                              .BtnTitle = entry["button"].text(),
                              .DayTitle = entry["day"].text(),
                              .Description = entry["prize"].text(),
                              .Link = entry["link"].text("")});
    }
    // Has to follow the loop, since before it the entries would still count as unread.
    file.refuseUnread();
    return challenges;
}

void ChallengeBtn_Input::show(const Challenges_Input& challenge) {
    node().setName(challenge.ID);
    Item_Icon->setSprite(challenge.Icon);
    Title_Txt->setText(challenge.Title);
    for (std::size_t step = 0; step < Steps_Txt.size(); ++step) Steps_Txt[step]->setText(challenge.Steps[step]);
    BtnLink_Txt->setText(challenge.BtnTitle);
    DayName_Txt->setText(challenge.DayTitle);
    GiftDescription_Txt->setText(challenge.Description);
    _Link = challenge.Link;
}

void ChallengeBtn_Input::ChallengeBtn_Action() const {
    playSfx(sfx::selectItemClick);
    ChallengeMenu::ChallengeGift_BtnAction(_Link);
}

void ChallengeMenu::ChallengeGift_Manager(ChallengeCommand ID) {
    switch (ID) {
        case ChallengeCommand::Open:
            hub->AllMenuAnimM_Script->OpenMenu(menus::challenges);
            playSfx(sfx::buttonClick);
            return build();
        case ChallengeCommand::Close:
            hub->AllMenuAnimM_Script->CloseMenu(menus::challenges);
            playSfx(sfx::buttonClickBack);
            // Opening does not touch the camera here, but closing puts it back.
            return hub->CameraCM_Script->ResetCamera();
        case ChallengeCommand::Build: return build();
    }
}

void ChallengeMenu::build() {
    // Without this, each opening would add the same cards once more.
    MenuGame_M::ClearList(AllChallBtns_List);
    for (const Challenges_Input& challenge : ListOfChallenges)
        AllChallBtns_List.emplace_back(AllChallBtns_Parrent->spawn(ChallBtn_Prefab).get<ChallengeBtn_Input>())
            ->show(challenge);
}

void ChallengeMenu::ChallengeGift_BtnAction(const std::string& LinkID) {
    // A challenge may come without a link; its button then plays the click sound and does nothing
    // else.
    if (!LinkID.empty()) device().openLink(LinkID);
}

}  // namespace qv
