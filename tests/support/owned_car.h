// A profile that is past the welcome.
#pragma once

#include "foundation/keys.h"

namespace qv::test {

/// Gives the player one copy of that car, and makes it the current one.
inline CarCopy ownCar(const std::string& Car_ID) {
    const CarCopy copy{Car_ID, 0};
    prefs().set(keys::firstTutorial, Flag::Yes);
    prefs().set(keys::ownedCopies(Car_ID), 1);
    prefs().set(keys::currentCar, copy.text());
    prefs().set(keys::currentCarId, Car_ID);
    return copy;
}

}  // namespace qv::test
