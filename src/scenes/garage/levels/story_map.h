// A chapter's map, and the buttons of the levels on it.
#pragma once

#include "foundation/levels/level_catalogue.h"
#include "garage/levels/story_items.h"

namespace qv::levelScreens {

/// Canvas units, and those of the maps' pictures.
constexpr Vec2 mapSize{460, 310};

/// Lays the road through the chapter's levels over its picture.
LevelChapter_M& buildChapterMap(Node& page, const StoryChapters_Input& chapter);
void buildLevelMarker(Node& node);

}  // namespace qv::levelScreens
