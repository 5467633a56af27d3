// Plays one MP3 of the player's own during a drive. It plays a copy, so the song outlasts an unplugged disk. Each copy
// has a fixed name in a new folder of the cache, and nothing else is ever written or deleted.
#pragma once

#include <filesystem>

#include "engine/core/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace qv {

class FilePicker;
class Speaker;

/// Its node stays shown while the panel is closed, and has a Speaker.
class MusicPlayerX : public Component {
public:
    static constexpr float fullVolume = 9;                      ///< On the slider.
    static constexpr std::uintmax_t largestFile = 300'000'000;  ///< Bytes: two hours at the best quality.

    Ref<FilePicker> picker;
    Ref<Label> Music_Title;
    Ref<Button> SelectMusic_Btn, Play_Btn, Pause_Btn;
    Ref<Image> MusicDuration, IsOnOff_Icon;
    Ref<Slider> VolumeSlider;
    /// What the hub should tell the player in a toast.
    Signal<const Text&> refused;

    bool IsPlaying = false;
    std::filesystem::path destinationPath;  ///< Of the copy that is loaded; empty without one.
    std::string MusicName;                  ///< Of the file that it was made from.

    void OpenFileBrowser();
    void PlayXMusic();
    /// Also keeps a song that is still being loaded from starting.
    void PauseXMusic();
    void SetVolume(float value);
    static std::string RemoveMp3Extension(std::string fileName);

private:
    void onStart() override;
    void onFrame() override;
    void onSleep() override;

    Routine LoadDialogCoroutineX();
    /// The song before it stays until this one has proved good.
    Routine LoadAudioClipX(std::filesystem::path file);
    void reject(std::string_view reason, const Text& message);
    void showPlaying(bool isPlaying);

    Ref<Speaker> audioSource;
    std::unique_ptr<TempFolder> copyFolder_;
    RunningRoutine loading_;
    bool playsWhenLoaded_ = true;
};

}  // namespace qv
