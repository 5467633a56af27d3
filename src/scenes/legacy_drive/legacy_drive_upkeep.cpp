#include "art/city/city.h"
#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {

void buildLegacyUpkeepMenus(LegacyDrive&) {}
void buildLegacyDriveSettings(LegacyDrive&) {}
void buildLegacyCityZones(LegacyDrive&, const City&) {}

}  // namespace qv
