#include "foundation/car/owned_copies.h"

#include "foundation/keys.h"

namespace qv {

CarCopy addOwnedCopy(const std::string& carId) {
    const PrefKey<int> owned = keys::ownedCopies(carId);
    // Copies are numbered from 0, so the new one takes the count of those owned so far. A damaged count owns none.
    const CarCopy copy{carId, std::max(prefs().get(owned), 0)};
    prefs().set(owned, copy.Car_PosId + 1);
    ownedCopiesChanged()();
    return copy;
}

void grantFirstSlots() {
    constexpr int firstSlots = 5;
    if (!prefs().has(keys::freeSlots)) prefs().set(keys::freeSlots, firstSlots);
}

Signal<>& ownedCopiesChanged() {
    static Signal<> changed;
    return changed;
}

}  // namespace qv
