/*
 * Reads the normal and drift handling presets once, when the service is made.
 */
#include "vehicle/fleet.h"

namespace qv {

Fleet::Fleet() {
    const Data presets = Data::load("cars/base.toml")["preset"];
    normal_ = Handling::read(presets["normal"]);
    drift_ = Handling::read(presets["drift"]);
}

}  // namespace qv
