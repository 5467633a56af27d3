// The loading screen, through which every scene change after the boot goes. It lasts the whole run.
#pragma once

#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/scene_names.h"

namespace qv {

class Scene_Loading : public Component {
public:
    static inline Ref<Scene_Loading> instance;

    Ref<Node> LoadingMenu;
    std::vector<Sprite> ListOF_BGSprites;
    Ref<Image> BgImage, progressBar;
    Ref<Label> progressText;
    Ref<Group> canvasGroup;
    float progressBarSpeed = 0.1f;  ///< The most that the bar fills in a second.

    static void LoadSceneStatic(const std::string& sceneName);
    static void RestartSceneStatic();

    /// Dropped during another load. The bar runs on game time, so let that run first.
    void LoadScene(const std::string& sceneName);
    /// Loads the scene that runs again, the same way.
    void RestartScene();

    /// From a request until the screen has faded out. All that time no tap or key reaches the game.
    bool isLoading() const { return isLoading_; }

private:
    void onCreate() override;
    Routine load(std::string sceneName);
    void showProgress(float fill);

    bool isLoading_ = false;
};

}  // namespace qv
