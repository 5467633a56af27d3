/*
 * Takes a scene change from request to finish: LoadScene checks the request, blocks input and
 * switches the music, then the load routine fades the screen in, fills the bar, lets the new scene
 * take over and fades out. isLoading_ and the input block span the whole routine, so a second
 * request meanwhile is dropped.
 */
#include "foundation/boot/scene_loading.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/percent_text.h"
#include "foundation/single_instance.h"

namespace qv {
namespace {

bool hasInstance() {
    if (Scene_Loading::instance) return true;
    logError("Scene_Loading instance not found! Add Scene_Loading to the scene.");
    return false;
}

}  // namespace

void Scene_Loading::onCreate() {
    keepFirstInstance(*this);
}

void Scene_Loading::LoadSceneStatic(const std::string& sceneName) {
    if (hasInstance()) instance->LoadScene(sceneName);
}

void Scene_Loading::RestartSceneStatic() {
    if (hasInstance()) instance->RestartScene();
}

void Scene_Loading::RestartScene() {
    LoadScene(world().sceneName());
}

void Scene_Loading::LoadScene(const std::string& sceneName) {
    if (isLoading_) return;
    // Checked before the flag and the block are set, so an unknown name leaves the game playable.
    if (!world().hasScene(sceneName)) return logError("There is no scene named \"{}\".", sceneName);
    isLoading_ = true;
    input().block(*this);
    if (AudioManager::instance) {
        AudioManager::instance->StopAllSource_Sounds();
        AudioManager::instance->PlayMusic_Sounds(music::loading);
    }
    run(load(sceneName));
}

// The name is taken by value, because the routine outlives the caller's string.
Routine Scene_Loading::load(std::string sceneName) {
    if (!ListOF_BGSprites.empty()) BgImage->setSprite(rng().pick(ListOF_BGSprites));
    showProgress(0);
    canvasGroup->setAlpha(0);
    LoadingMenu->show();
    co_await tween(canvasGroup).fade(1, 1s).unscaled();
    co_await waitUnscaled(0.2s);

    world().beginLoad(sceneName);
    // At the default speed of 0.1 the bar needs about 9.9 s of game time to reach 0.99, however
    // quickly the scene loads.
    while (world().loadProgress() < 1 || progressBar->fill() < 0.99f) {
        co_await nextFrame();
        showProgress(moveToward(progressBar->fill(), world().loadProgress(), progressBarSpeed * world().frameTime()));
    }
    showProgress(1);
    // Done before the take-over, so that it ends the loading music without cutting sounds that the
    // new scene starts.
    if (AudioManager::instance) AudioManager::instance->StopAllSource_Sounds();
    world().allowTakeOver();
    co_await waitUntil([] { return !world().isLoading(); });

    co_await tween(canvasGroup).fade(0, 0.5s);
    LoadingMenu->hide();
    input().unblock(*this);
    isLoading_ = false;
}

void Scene_Loading::showProgress(float fill) {
    progressBar->setFill(fill);
    progressText->setText(percentText(fill));
}

}  // namespace qv
