// The rules of the garage are above foundation: its include path must not reach them.
#include "garage/hub/menu_game_m.h"
