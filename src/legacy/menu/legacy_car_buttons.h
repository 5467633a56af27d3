// The buttons of the older garage's two car lists, and its first-run tutorial. Each button holds only ids; the hub
// does the work.
#pragma once

#include "engine/ui/image.h"

namespace qv {

class Menu_GameManager;

/// Scrolls the strip that holds a car button until the button is in view.
void revealCarButton(Node& button);

/// One copy in My Cars, or an empty slot, or the locked slot that sells another.
class MyCarBtn_Input : public Component {
public:
    Ref<Menu_GameManager> hub;
    std::string _CarID;
    int _NumberOfCar = 0;
    Ref<Image> CarIcon;
    bool IsNewCarMode = false, IsLockedMode = false;
    Ref<Node> Cars_Border, ActiveCar_Object, NewCar_Object, Locked_Object;

    std::string copyText() const { return _CarID + std::to_string(_NumberOfCar); }
    void MyCarBtn_Click();
};

/// One model in the car shop.
class CarShopBtn_Input : public Component {
public:
    Ref<Menu_GameManager> hub;
    std::string _CarID;
    Ref<Image> _CarImage;
    Ref<Node> Cars_Border, IsNew_Icon;
    bool IsIsNewCar = false;

    void CarShopBtn_Click();
    /// Shows or hides the badge; hiding it is remembered.
    void SetIsNew(bool state);
};

/// Until the player has a car, the garage opens on a dialog that leads to the car shop.
class FirstTutorial_Manager : public Component {
public:
    Ref<Menu_GameManager> GManager;

    void GoToShop_Btn();

private:
    void onStart() override;
};

}  // namespace qv
