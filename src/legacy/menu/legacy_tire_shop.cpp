// The older hub's tyre shop.
#include "foundation/audio/audio_manager.h"
#include "foundation/keys.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_game_manager.h"
#include "legacy/menu/notification_manager.h"

namespace qv {

void Menu_GameManager::SetInfinity_Tires() {
    prefs().set(keys::infiniteTires, Flag::Yes);
    // The tyre shop shows it, then closes.
    NotificationM_Script->succeed(texts::legacy::tiresUnlimited);
    if (!InfinityTires_Special.empty()) prefs().set(keys::legacy::specialOwned(InfinityTires_Special), Flag::Yes);
    playSfx(sfx::itemPurchased);
}

}  // namespace qv
