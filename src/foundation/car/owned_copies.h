// The copies of each car model that the player owns, and the slots a new player starts with. The newer garage adds
// every car that arrives here, so that what shows how many there are hears of it at once; the older garage shows no
// count, and writes its copies itself.
#pragma once

#include "engine/core/signal.h"
#include "foundation/saved/encodings.h"

namespace qv {

/// Adds a copy of the model, numbered after those owned so far, and returns it.
CarCopy addOwnedCopy(const std::string& carId);
/// After every change to the number of copies owned of any model.
Signal<>& ownedCopiesChanged();

/// Gives a new player the free slots that both garages start with; a saved number is left as it is.
void grantFirstSlots();

}  // namespace qv
