#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {

void buildLegacyRaceHud(LegacyDrive&) {}
void buildLegacyRaceResults(LegacyDrive&) {}

}  // namespace qv
