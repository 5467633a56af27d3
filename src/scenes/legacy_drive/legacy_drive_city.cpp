#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {

SceneBuild buildLegacyCity(LegacyDrive&) {
    co_return;
}

}  // namespace qv
