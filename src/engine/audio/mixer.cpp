#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/quiet_stderr.h"

namespace qv {
namespace {

constexpr std::size_t mostHeard = 48;
constexpr std::size_t voiceCount = mostHeard + 16;  ///< The spare ones carry sounds that are being let go.
/// The device runs a little behind the game. A voice is kept this long, so that it can fade or finish without a click.
constexpr Seconds releaseTime = 0.1s;
/// A streamed clip is decoded this far ahead, which carries it over a slow frame: three quarters of a second or so.
constexpr std::size_t blockFrames = 4096, blocksAhead = 8;

/// While there is room, even a sound at no volume has a voice, so that loops which are blended stay in step.
void keepLoudest(std::vector<Cue>& cues) {
    if (cues.size() <= mostHeard) return;
    // Flat sounds are the music and the interface, which a crowd of cars must never push out.
    std::ranges::stable_sort(cues, std::greater(), [](const Cue& cue) { return std::pair(!cue.direction, cue.gain); });
    cues.resize(mostHeard);
}

unsigned makeBuffer(const Pcm& sound) {
    unsigned buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                 std::span(sound.samples).size_bytes(), sound.rate);
    return buffer;
}

int sourceValue(unsigned source, ALenum name) {
    int value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

void turnOffLibraryLog() {
    setenv("ALSOFT_LOGLEVEL", "0", false);
}

}  // namespace

/// An open device with its context, which is the current one.
struct Mixer::Library {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    Library(ALCdevice* opened, std::vector<ALCint> settings) : device(opened, alcCloseDevice) {
        if (!device) return;
        settings.insert(settings.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        context.reset(alcCreateContext(device.get(), settings.data()));
        if (context) alcMakeContextCurrent(context.get());
    }
    ~Library() {
        if (context) alcMakeContextCurrent(nullptr);
    }

    static std::unique_ptr<Mixer> mixerOn(ALCdevice* opened, std::vector<ALCint> settings) {
        auto library = std::make_unique<Library>(opened, std::move(settings));
        return std::unique_ptr<Mixer>(library->context ? new Mixer(std::move(library)) : nullptr);
    }
};

std::unique_ptr<Mixer> Mixer::forDevice() {
    turnOffLibraryLog();
    const QuietStderr quiet;
    return Library::mixerOn(alcOpenDevice(nullptr), {});
}

std::unique_ptr<Mixer> Mixer::forLoopback(int rate) {
    turnOffLibraryLog();
    const QuietStderr quiet;
    return Library::mixerOn(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate});
}

Mixer::Mixer(std::unique_ptr<Library> library) : library_(std::move(library)), voices_(voiceCount) {
    // Speakers work out distance and Doppler themselves; the library only pans and mixes.
    alDistanceModel(AL_NONE);
    for (Voice& voice : voices_) alGenSources(1, &voice.source);
}

Mixer::~Mixer() {
    for (Voice& voice : voices_) {
        silence(voice);
        alDeleteSources(1, &voice.source);
    }
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Mixer::follow(std::vector<Cue>& cues, Seconds frame) {
    keepLoudest(cues);
    alDeferUpdatesSOFT();
    for (Voice& voice : voices_) {
        if (!voice.clip) continue;
        const auto cue = std::ranges::find(cues, voice.cue, &Cue::id);
        cue != cues.end() ? adjust(voice, *cue) : release(voice, frame);
    }
    for (const Cue& cue : cues)
        if (std::ranges::find(voices_, cue.id, &Voice::cue) == voices_.end()) start(cue);
    alProcessUpdatesSOFT();
    dropUnusedBuffers();
}

void Mixer::render(std::span<float> stereo) {
    if (!stereo.empty()) alcRenderSamplesSOFT(library_->device.get(), stereo.data(), stereo.size() / 2);
}

void Mixer::release(Voice& voice, Seconds frame) {
    if (voice.cue) {
        voice.cue = 0;
        voice.releaseLeft = releaseTime;
        if (!voice.isEnding) alSourcef(voice.source, AL_GAIN, 0);
    } else {
        voice.releaseLeft -= frame;
        if (voice.releaseLeft <= 0s) silence(voice);
    }
}

void Mixer::start(const Cue& cue) {
    const Mp3Stream* stream = cue.clip->stream();
    if (!stream && cue.clip->pcm().samples.empty()) return;
    Voice& voice =
        *std::ranges::min_element(voices_, {}, [](const Voice& v) { return std::pair(v.cue, v.releaseLeft); });
    silence(voice);
    voice.cue = cue.id;
    voice.clip = cue.clip;
    if (stream) {
        voice.nextFrame = static_cast<std::size_t>(cue.time.count() * stream->rate());
        return adjust(voice, cue);
    }
    const Pcm& sound = cue.clip->pcm();
    alSourcei(voice.source, AL_BUFFER, bufferOf(cue.clip));
    alSourcei(voice.source, AL_SAMPLE_OFFSET, std::min<std::size_t>(cue.time.count() * sound.rate, sound.frames() - 1));
    adjust(voice, cue);
    alSourcePlay(voice.source);
}

void Mixer::adjust(Voice& voice, const Cue& cue) {
    voice.isEnding = cue.isEnding;
    alSourcef(voice.source, AL_GAIN, cue.gain);
    alSourcef(voice.source, AL_PITCH, cue.pitch);
    alSourcei(voice.source, AL_LOOPING, cue.loop && !cue.clip->stream());
    alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, !cue.direction && cue.clip->channels() == 2);
    alSourcei(voice.source, AL_SOURCE_SPATIALIZE_SOFT, cue.direction.has_value());
    // The library's listener looks along -Z. A ball of this radius, a metre away, fills the angle of the spread.
    const Vec3 direction = cue.direction.value_or(Vec3(0));
    alSource3f(voice.source, AL_POSITION, direction.x, direction.y, -direction.z);
    alSourcef(voice.source, AL_SOURCE_RADIUS, std::sin(glm::radians(std::clamp(cue.spread, 0.f, 180.f)) / 2));
    if (cue.clip->stream()) feed(voice, cue.loop);
}

void Mixer::feed(Voice& voice, bool loop) {
    // Asked first: a source that runs dry after this is restarted in the next frame, with nothing played twice.
    const bool isPlaying = sourceValue(voice.source, AL_SOURCE_STATE) == AL_PLAYING;
    if (const int played = sourceValue(voice.source, AL_BUFFERS_PROCESSED)) {
        alSourceUnqueueBuffers(voice.source, played, voice.queue.data());
        alDeleteBuffers(played, voice.queue.data());
        voice.queue.erase(voice.queue.begin(), voice.queue.begin() + played);
    }
    while (voice.queue.size() < blocksAhead) {
        const Pcm block = voice.clip->stream()->read(voice.nextFrame, blockFrames);
        voice.nextFrame = loop && block.frames() < blockFrames ? 0 : voice.nextFrame + block.frames();
        if (block.samples.empty()) break;
        alSourceQueueBuffers(voice.source, 1, &voice.queue.emplace_back(makeBuffer(block)));
    }
    if (!isPlaying && !voice.queue.empty()) alSourcePlay(voice.source);
}

void Mixer::silence(Voice& voice) {
    alSourceRewind(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    alDeleteBuffers(voice.queue.size(), voice.queue.data());
    voice = {.source = voice.source};
}

unsigned Mixer::bufferOf(const AudioClipPtr& clip) {
    unsigned& buffer = buffers_[clip];
    if (!buffer) buffer = makeBuffer(clip->pcm());
    return buffer;
}

void Mixer::dropUnusedBuffers() {
    std::erase_if(buffers_, [](const auto& entry) {
        const auto& [clip, buffer] = entry;
        if (clip.expired()) alDeleteBuffers(1, &buffer);
        return clip.expired();
    });
}

}  // namespace qv
