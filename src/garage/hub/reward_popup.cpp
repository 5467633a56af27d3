// The hub's reward popup.
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/menu_game_m.h"
#include "garage/hub/riward_item_input.h"

namespace qv {

void RiwardItem_Input::ActiveItem() {
    // The row starts 100 units off its place, and OutBack carries it slightly past the end before
    // it settles.
    RiwardItem->setLocalPosition({0, -100});
    tween(RiwardItem).move({0, 0}, 0.3s).ease(Ease::OutBack);
}

void MenuGame_M::AddRiwarderd_Items(RewardedItem_Input _rewardedItem) {
    // Opening clears the rows of the previous showing, so it happens only for the first reward.
    // Later ones join the rows already there.
    if (!IsRiwardedItemsMenu) Riwarderd_Items_Show(RewardsCommand::Open);
    RiwardedItemsQueue.push_back(std::move(_rewardedItem));
    // A single routine drains the queue. A reward that arrives while it runs is picked up by its
    // loop; a second routine would reveal rows at double pace.
    if (!isRiwardedInstantiating) run(revealRewards());
}

void MenuGame_M::Riwarderd_Items_Show(RewardsCommand _ID) {
    ClearList(RiwardedItems_List);
    IsRiwardedItemsMenu = _ID == RewardsCommand::Open;
    if (IsRiwardedItemsMenu) {
        AudioManager::instance->PlayTempSfx_Sounds(sfx::riwardedItems);
        AllMenuAnimM_Script->AllRiwardPopup_AnimOpen();
    } else {
        playSfx(sfx::buttonClick);
        AllMenuAnimM_Script->AllRiwardPopup_AnimClose();
        // Rewards not yet revealed lose their rows here, and the running routine finds the queue
        // empty and ends.
        RiwardedItemsQueue.clear();
    }
}

Routine MenuGame_M::revealRewards() {
    constexpr Seconds step = 0.2s;
    isRiwardedInstantiating = true;
    // With the wait inside the loop, the first row comes after about 0.4 s and the others 0.2 s
    // apart: three rewards appear at 0.4, 0.6 and 0.8 s.
    co_await wait(step);
    while (!RiwardedItemsQueue.empty()) {
        co_await wait(step);
        // The popup may be closed during the wait, which empties the queue. Calling front() on it
        // would then be undefined.
        if (RiwardedItemsQueue.empty()) break;
        auto& row = *AllRiwardedItems_Parrent->spawn(RiwardedItems_Prefab).get<RiwardItem_Input>();
        row.ItemIcon->setSprite(RiwardedItemsQueue.front().itemIcon);
        row.Title_Txt->setText(RiwardedItemsQueue.front().itemName);
        row.ActiveItem();
        RiwardedItemsQueue.erase(RiwardedItemsQueue.begin());
        RiwardedItems_List.push_back(row.node());
        AudioManager::instance->PlayTempSfx_Sounds(sfx::cardCollect);
    }
    isRiwardedInstantiating = false;
}

}  // namespace qv
