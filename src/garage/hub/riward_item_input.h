// One item of the reward popup, which rises into its place.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

class RiwardItem_Input : public Component {
public:
    Ref<Rect> RiwardItem;
    Ref<Image> ItemIcon;
    Ref<Label> Title_Txt;

    void ActiveItem();
};

}  // namespace qv
