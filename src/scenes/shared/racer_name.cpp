#include "scenes/shared/racer_name.h"

namespace qv {

Label& racerName(Label& label) {
    constexpr float smallest = 0.85f;  ///< Of its size: smaller, a name is hard to read.
    return label.cutsShort(smallest);
}

}  // namespace qv
