// The hub of the garage scene. It starts the scene, keeps the one car on show, and is how the garage's other managers
// reach each other. A feature with state of its own is a component of its own, which the hub only links to.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "foundation/timers/special_packs.h"

namespace qv {

class AllMenuAnimation_M;
class Camera_Controller;
class MenuLavazemi_M;
class MenuLevels_M;
class MenuShop_M;
class MultiUnlimitedTimerManager;
class Notification_M;
class TireTimer_Manager;

struct RewardedItem_Input {
    Text itemName;
    Sprite itemIcon;
};

class MenuGame_M : public Component, public PackTimerHub {
public:
    Ref<AllMenuAnimation_M> AllMenuAnimM_Script;
    Ref<Camera_Controller> CameraCM_Script;
    Ref<Notification_M> NotifM_Script;
    Ref<TireTimer_Manager> TireTimerM_Script;
    Ref<MultiUnlimitedTimerManager> MUnlimitTM_Script;
    Ref<MenuLevels_M> LevelsM_Script;
    Ref<MenuShop_M> ShopM_Script;
    Ref<MenuLavazemi_M> LavazemiM_Script;

    Ref<Node> CarsParrent_Instance;
    Ref<Node> MainGarage, CarsShopGarage;  ///< The two sets; one shows at a time.
    Ref<Label> EncVal_Txt, EncVal_CollectTxt;
    std::vector<SpecialsType> specials;  ///< The fuel and repair packs.

    // The steps of the start that other managers join.
    Signal<> walletReady;  ///< The first coins have been granted; no car is on show yet.
    Signal<> carReady;     ///< The current car is on show.

    /// A toast with the sound of a refusal.
    void refuse(const Text& reason) const;
    /// A toast with that sound.
    void confirm(const Text& message, std::string_view sound) const;
    /// Refuses, and is false, while the player owns no car.
    bool requireCar() const;
    /// Takes the coins; or refuses, and is false, when there are too few.
    bool pay(float price) const;

    /// "mm:ss:hundredths" below an hour, "hh:mm:ss" from there on.
    static std::string TimerShowToST(float Timer);
    /// Destroys the nodes of a list of spawned nodes or components, and empties it.
    template <class T>
    static void ClearList(std::vector<Ref<T>>& _List);

    const std::vector<SpecialsType>* shopSpecials() const override { return &specials; }
    void onStart() override;

    // The reward popup

    Template RiwardedItems_Prefab;
    Ref<Node> AllRiwardedItems_Parrent;

    enum class RewardsCommand { Open = 0, Close = 1 };
    void Riwarderd_Items_Show(RewardsCommand _ID);
    /// Shows the player something received. The popup stays open, collecting items, until it is closed.
    void AddRiwarderd_Items(RewardedItem_Input _rewardedItem);

private:
    void renewPacks();
    Routine revealRewards();

    std::vector<Ref<Node>> RiwardedItems_List;
    std::vector<RewardedItem_Input> RiwardedItemsQueue;  ///< The oldest first.
    bool isRiwardedInstantiating = false, IsRiwardedItemsMenu = false;
};

template <class T>
void MenuGame_M::ClearList(std::vector<Ref<T>>& _List) {
    for (const Ref<T>& item : std::exchange(_List, {})) {
        if (!item) continue;
        if constexpr (std::is_same_v<T, Node>)
            item->destroy();
        else
            item->node().destroy();
    }
}

}  // namespace qv
