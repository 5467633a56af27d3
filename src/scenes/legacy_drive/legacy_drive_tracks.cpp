#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {

SceneBuild buildLegacyTracks(LegacyDrive&) {
    co_return;
}

}  // namespace qv
