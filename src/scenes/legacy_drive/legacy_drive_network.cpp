#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {

void buildLegacyNetworkPlay(LegacyDrive&) {}

}  // namespace qv
