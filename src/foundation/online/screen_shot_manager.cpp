#include "foundation/online/screen_shot_manager.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/runtime/engine.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/online/online_services.h"
#include "foundation/texts.h"

namespace qv {

ScreenShotManager::ScreenShotManager() {
    const OnlineServices services = OnlineServices::load();
    message = fmt::format(texts::invitation, services.bazaarPage, services.myketPage);
}

void ScreenShotManager::onCreate() {
    world().on(Phase::FrameEnd).connect(*this, [this] {
        if (!dueShot_) return;
        const std::function<void()> then = *std::exchange(dueShot_, std::nullopt);
        shoot();
        if (then) then();
    });
}

void ScreenShotManager::GameShareBtn() {
    copyInvitation();
    reported("متن دعوت کپی شد؛ آن را برای دوستانتان بفرستید!");
}

void ScreenShotManager::TakeSSAndShare(std::function<void()> onSuccess) {
    run(countDown(std::move(onSuccess)));
}

Routine ScreenShotManager::countDown(std::function<void()> onSuccess) {
    co_await wait(1s);
    dueShot_ = std::move(onSuccess);
}

void ScreenShotManager::shoot() {
    const Pixmap picture = Engine::current().screenshot();
    AudioManager::instance->PlayTempSfx_Sounds(sfx::cameraShutter);

    const std::filesystem::path file = device().cacheFolder() / "Quvaro3_Share.png";
    std::error_code foundOutBySaving;
    std::filesystem::create_directories(file.parent_path(), foundOutBySaving);
    if (!picture.savePng(file)) {
        logWarning("The screenshot cannot be written to {}", file.string());
        return reported("عکس ذخیره نشد!");
    }
    logInfo("Screenshot saved: {}", file.string());
    copyInvitation();
    reported("عکس ذخیره و متن دعوت کپی شد!");
}

void ScreenShotManager::copyInvitation() const {
    device().copyToClipboard(fmt::format("{}\n{}", texts::shareSubject, message));
}

}  // namespace qv
