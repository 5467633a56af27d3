#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {

SceneBuild buildLegacyParkingLayouts(LegacyDrive&) {
    co_return;
}
void buildLegacyParkingHud(LegacyDrive&) {}
void buildLegacyParkingResults(LegacyDrive&) {}

}  // namespace qv
