#include "art/city/city.h"
#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {

void buildLegacyNetworkPlay(LegacyDrive&) {}
void buildLegacyNetworkStarts(LegacyDrive&, const City&) {}

}  // namespace qv
