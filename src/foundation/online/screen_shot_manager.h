// Shares the invitation to the game, alone or with a picture of the screen. The text goes to the clipboard and the
// picture to the cache folder.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/text.h"

namespace qv {

class ScreenShotManager : public Component {
public:
    ScreenShotManager();

    std::string message;  ///< In logical order, as other programs expect it.
    /// With what the player should be told. The scene shows it as a toast.
    Signal<const Text&> reported;

    void GameShareBtn();
    /// Takes the picture a second from now. `onSuccess` follows even when it cannot be saved, so that the caller can
    /// always show again what it has hidden for it.
    void TakeSSAndShare(std::function<void()> onSuccess = {});

private:
    void onCreate() override;
    Routine countDown(std::function<void()> onSuccess);
    void shoot();
    void copyInvitation() const;

    std::optional<std::function<void()>> dueShot_;  ///< What follows the picture that this frame ends with.
};

}  // namespace qv
