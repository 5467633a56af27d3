/*
 * Runs the boot once: it picks a frame rate, settles the coin keys if asked to, then starts the
 * routine that loads MenuScene behind the bar. The bar trails the real progress, and the new scene
 * takes over only when both are done.
 */
#include "foundation/boot/first_scene_loading.h"

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "foundation/boot/percent_text.h"
#include "foundation/keys.h"
#include "foundation/wallet/enc_val.h"

namespace qv {

void FirstScene_Loading::onStart() {
    chooseFrameRate();
    if (SettlesCoins) CheckDefualt();
    run(loadMenu());
}

void FirstScene_Loading::chooseFrameRate() {
    // Both conditions must hold: four processors with exactly 1024 MB still get 30 frames a second
    // and the 33 ms interval.
    const bool strong = device().processorCount() >= 3 && device().memoryMegabytes() > 1024;
    world().targetFrameRate = strong ? 60 : 30;
    Fps_Txt->setText(fmt::format("FPS : {}", world().targetFrameRate));
    if (!strong) PROGRESS_UPDATE_INTERVAL = 33ms;
}

void FirstScene_Loading::CheckDefualt() {
    using Limits = std::numeric_limits<int>;
    if (const std::optional<float> coins = prefs().find(keys::coins))
        prefs().set(keys::legacyCoins, static_cast<int>(std::clamp<double>(*coins, Limits::min(), Limits::max())));
    else if (const std::optional<int> legacyCoins = prefs().find(keys::legacyCoins))
        prefs().set(keys::coins, static_cast<float>(*legacyCoins));
    else
        EncVal::SDffQV();
}

Routine FirstScene_Loading::loadMenu() {
    LoadingMenu->show();
    showProgress(0);
    co_await wait(0.2s);

    world().beginLoad(MenuScene);
    while (world().loadProgress() < 1 || ProgressBar->fill() < 0.99f) {
        co_await nextFrame();
        if (world().time() < nextProgressUpdate) continue;
        showProgress(moveToward(ProgressBar->fill(), world().loadProgress(), ProgressBarSpeed * world().frameTime()));
        nextProgressUpdate = world().time() + PROGRESS_UPDATE_INTERVAL;
    }
    showProgress(1);

    // Has to come before the take-over, or the screen would go with the old scene instead of
    // fading over the new one.
    node().keepAcrossLoads();
    world().allowTakeOver();
    co_await fadeOut();
    node().destroy();
}

void FirstScene_Loading::showProgress(float fill) {
    ProgressBar->setFill(fill);
    ProgressText->setText(percentText(fill));
}

Routine FirstScene_Loading::fadeOut() {
    const float start = canvasGroup->alpha();
    for (float elapsed = 0; elapsed < 1; elapsed += world().frameTime()) {
        canvasGroup->setAlpha(start * (1 - elapsed));
        co_await wait(PROGRESS_UPDATE_INTERVAL);
    }
    // The last step of the loop falls short of 1, so the alpha is set to exactly zero here.
    canvasGroup->setAlpha(0);
}

}  // namespace qv
