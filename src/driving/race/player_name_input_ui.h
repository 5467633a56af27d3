// The tag that floats over an opponent's car, with its driver's face, name and place.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

/// Below the car, on a Canvas of its own that has a Group.
class PlayerName_InputUi : public Component {
public:
    Ref<Rect> PlayerNameUI;
    Ref<Image> PayerProfile;
    Ref<Label> PlayerPosition_Txt, PlayerName_Txt;

    /// A tag always faces the screen. This makes a far one smaller and fainter, and puts it behind the nearer ones.
    void showTo(const Node& camera);
};

}  // namespace qv
