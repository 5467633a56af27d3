// The tag that floats over an opponent's car, with its driver's face, name and place.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

/// On a canvas of its own, below the car.
class PlayerName_InputUi : public Component {
public:
    Ref<Rect> PlayerNameUI;
    Ref<Image> PayerProfile;
    Ref<Label> PlayerPosition_Txt, PlayerName_Txt;

    /// A tag always faces the screen. This makes a far one smaller, and puts it behind the nearer ones.
    void showTo(const Node& camera);
};

}  // namespace qv
