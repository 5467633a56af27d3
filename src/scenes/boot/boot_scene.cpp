/*
 * Builds the first scene in one of two forms. Both make the same lasting objects first, namely the
 * audio, settings, loading screen, adverts and save notices, and then the boot screen. The older
 * form differs only in two fields that it sets on the finished boot component. The save notices
 * are built hidden and handed to a SaveWatcher on their canvas.
 */
#include "scenes/boot/boot_scene.h"

#include "art/sound/sound_bank.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/save_watcher.h"
#include "scenes/boot/loading_screens.h"
#include "scenes/kit/kit.h"
#include "scenes/settings/settings_panel.h"
#include "scenes/shared/adverts.h"
#include "scenes/shared/canvas_order.h"

namespace qv {
namespace {

std::vector<Sound> soundTable(SoundGroup group) {
    std::vector<Sound> table;
    // Each entry keeps the name beside its clip, in the order of soundNames.
    for (const std::string& name : soundNames(group)) table.push_back({name, soundClip(name)});
    return table;
}

void buildAudioManager(Node& scene) {
    Node& node = scene.addChild("audio");
    auto& audio = node.add<AudioManager>();
    audio.Music_Sounds = soundTable(SoundGroup::Music);
    audio.Sfx_Sounds = soundTable(SoundGroup::Effect);
    audio.BgAudio_Sounds = soundTable(SoundGroup::Ambience);
    // Each kind has a speaker of its own, all on one node, so music, effects and ambience can
    // sound together. Only the music and the ambience are set to loop.
    audio.Music_Source = node.add<Speaker>();
    audio.Sfx_Source = node.add<Speaker>();
    audio.BgAudio_Source = node.add<Speaker>();
    audio.Music_Source->loop = audio.BgAudio_Source->loop = true;
}

Node& buildNotice(Node& parent, std::string name, Text message) {
    Node& notice = kit::sized(kit::panel(parent, std::move(name)), {540, 68});
    // Takes the panel's own image, before the outline below puts a second Image on the same node.
    notice.get<Image>()->setAlpha(1);
    notice.add<Image>(Sprite::outline(kit::panelRadius, 1.5f), kit::paletteOf(notice).bad);
    notice.add<Stack>(Side::Right, LayoutStyle{.spacing = 12, .padding = {14, 8}});
    kit::icon(notice, "icon", icons::warning, 28).setColor(kit::paletteOf(notice).bad);
    kit::grow(kit::label(notice, "message", std::move(message))).setAlignment(anchor::right);
    // The button is a child of the notice that its action refers to, so the two go together.
    // Hiding keeps the notice for another showing.
    kit::sized(kit::button(notice, {"ok", icons::check, "باشه", [&notice] { notice.hide(); }}), {88, 40});
    notice.hide();
    return notice;
}

void buildSaveNotices(Node& scene) {
    Node& canvas = kit::canvas(scene, "saveNotices", canvasOrder::notice);
    // Both notices lie in one column, so they have separate places if both are up at once.
    Node& list = kit::dock(kit::column(canvas, "list"), Side::Top, 150, {0, 56, 0, 0});
    auto& watcher = canvas.add<SaveWatcher>();
    watcher.damagedNotice = buildNotice(
        list, "damaged",
        "فایل ذخیره خوانده نشد و دست‌نخورده کنار گذاشته شد. بازی از "
        "نو "
        "شروع "
        "می‌شود.");
    watcher.failingNotice = buildNotice(
        list, "failing",
        "پیشرفت شما ذخیره نشد: حافظه پر یا فقط‌خواندنی است. بازی "
        "دوباره "
        "تلاش "
        "می‌کند.");
}

void buildPersistentObjects(Node& scene) {
    buildAudioManager(scene);
    buildSettingsPanel(scene);
    buildLoadingScreen(scene);
    buildAdvertProvider(scene);
    buildSaveNotices(scene);
}

}  // namespace

SceneBuild buildBootScene(Node& scene) {
    buildPersistentObjects(scene);
    buildBootScreen(scene);
    // Makes this function a coroutine, as its return type needs; nothing is awaited, so the scene
    // is built in one go.
    co_return;
}

SceneBuild buildLegacyBootScene(Node& scene) {
    buildPersistentObjects(scene);
    FirstScene_Loading& boot = buildBootScreen(scene);
    // Set after buildBootScreen returns, so the screen's own builder need not know which shop
    // generation follows.
    boot.MenuScene = sceneNames::legacyGarage;
    boot.SettlesCoins = false;
    co_return;
}

}  // namespace qv
