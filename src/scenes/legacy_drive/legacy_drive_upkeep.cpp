#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {

void buildLegacyUpkeepMenus(LegacyDrive&) {}
void buildLegacyDriveSettings(LegacyDrive&) {}

}  // namespace qv
