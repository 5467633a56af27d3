// Greets a player who has not bought a car yet, and leads to the car shop. Everyone else gets the general menu.
#pragma once

#include "engine/ui/group.h"

namespace qv {

class MenuGame_M;

class FirstTutorial_M : public Component {
public:
    Ref<MenuGame_M> menuGame;
    Ref<Node> FirstTutorial;
    Ref<Group> Bg_Black;
    Ref<Rect> _1_WelcomePanel;

    /// As the garage starts.
    void greet();
    void OnShopBtn_Action();
};

}  // namespace qv
