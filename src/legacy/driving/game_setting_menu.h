// The older drive's settings panel, opened from the pause menu. It has the older garage's rows and handlers, and
// applies each choice at once: to every car of the drive, the chase camera, the quality level and the sound. When the
// scene starts it applies them all, so they hold without the panel opening.
#pragma once

#include "legacy/menu/legacy_settings_panel.h"

namespace qv {

class GameplayManager;

/// Its tabs, in order.
namespace driveSettingsTab {
constexpr int gameplay = 0, graphics = 1, controls = 2, audio = 3, support = 4;
}

class Game_SettingMenu : public LegacySettingsPanel {
public:
    Ref<GameplayManager> GPmanager;

    void Setting_Manager(LegacySettingsCommand ID);
    /// For the pause menu's code: 0 opens, 1 closes, 2 loads; others do nothing.
    void Setting_Manager(int _ID) { Setting_Manager(static_cast<LegacySettingsCommand>(_ID)); }

    /// The store's rating page.
    void RateUs();
    void PlaySoundEffect();

private:
    void onStart() override;
    void gearboxChosen() override;
    void throttleChosen() override;
    void cameraDistanceChosen(float distance) override;
};

}  // namespace qv
