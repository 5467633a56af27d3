#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {

void buildLegacyHud(LegacyDrive&) {}
void buildLegacySidePanels(LegacyDrive&) {}
void buildLegacyPauseMenu(LegacyDrive&) {}

}  // namespace qv
