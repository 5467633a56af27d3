// Foundation reaches its own headers and those of the engine below it.
#include "engine/ui/text.h"
#include "foundation/keys.h"
