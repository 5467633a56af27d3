// What the player sees of the rewarded adverts.
#pragma once

#include "foundation/adverts/advert_manager.h"

namespace qv {

/// The provider of adverts, with the game's own promotion. Built once, at boot.
void buildAdvertProvider(Node& scene);
/// Gives a scene's manager its loading popup, on a canvas of its own, and the toasts that it refuses with.
void buildAdvertLoading(Node& scene, AdvertManager& adverts, Notification_M& toasts);

}  // namespace qv
