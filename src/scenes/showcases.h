// Scenes for developers, which only scripts can load.
#pragma once

namespace qv {

void defineShowcaseScenes();

}  // namespace qv
