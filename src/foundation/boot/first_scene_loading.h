// The boot scene's controller: chooses the frame rate, settles the coin keys and loads the garage behind a bar.
#pragma once

#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/scene_names.h"

namespace qv {

/// Its node holds the boot screen, which stays over the first scene until it has faded.
class FirstScene_Loading : public Component {
public:
    std::string MenuScene = sceneNames::garage;
    /// The older garage's own boot leaves the coin keys as they are.
    bool SettlesCoins = true;
    Ref<Node> LoadingMenu;
    Ref<Image> ProgressBar;
    Ref<Label> ProgressText, Fps_Txt;
    Ref<Group> canvasGroup;
    float ProgressBarSpeed = 0.1f;  ///< The most that the bar fills in a second.

private:
    void onStart() override;

    void chooseFrameRate();
    static void CheckDefualt();
    Routine loadMenu();
    void showProgress(float fill);
    Routine fadeOut();

    Seconds PROGRESS_UPDATE_INTERVAL = 16ms;
    Seconds nextProgressUpdate{0};
};

}  // namespace qv
