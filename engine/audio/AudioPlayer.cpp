#include "engine/audio/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

/// The rate that the sounds are baked at; at any other, loops would not close.
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kAllChannels = -1;
constexpr int kForEver = -1;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// A sound server keeps its socket in the user's runtime directory, unless one is named. Without either there is no
/// server to find, and each search for one leaves an empty folder in the temporary directory: the sound card is then
/// asked itself, unless the player has chosen a driver.
bool openChosenDevice() {
    constexpr const char* kSoundCard = "alsa";
    if (!isSet("XDG_RUNTIME_DIR") && !isSet("PULSE_SERVER")) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kSoundCard, SDL_HINT_DEFAULT);
    }
    return openDevice();
}

bool openSilentDevice() {
    Log::debug("No sound device (%s); playing silently", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDevice();
}

float asVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

/// The decoder takes half an MP3 for a shorter sound, but the first frame says how long the file should be.
bool isCutShort(const std::string& file) {
    constexpr std::string_view kTagWithEveryField{"Xing\0\0\0\x0f", 8};
    constexpr std::size_t kToByteCount = 12;
    std::ifstream stream(file, std::ios::binary);
    std::string head(64, '\0');
    stream.read(head.data(), std::ssize(head));
    const std::size_t tag = head.find(kTagWithEveryField);
    if (tag > head.size() - kToByteCount - 4) return false;

    std::streamoff length = 0;
    for (const unsigned char byte : head.substr(tag + kToByteCount, 4)) length = length << 8 | byte;
    return stream.seekg(0, std::ios::end).tellg() < length;
}

/// The decoders of the mixer corrupt memory when two of them run at once, on whatever threads.
std::mutex& decoderMutex() {
    static auto& mutex = *new std::mutex;
    return mutex;
}

/// Sounds of one kind, each read once.
template <class Sound>
class Library {
public:
    using Load = Sound* (*)(const char*);
    /// Takes the file over, and closes it when done.
    using LoadFrom = Sound* (*)(SDL_RWops*, int);

    Library(Load load, LoadFrom loadFrom, void (*free)(Sound*)) : load_(load), loadFrom_(loadFrom), free_(free) {}
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { clear(); }

    Sound* find(const std::string& path) {
        if (path.empty()) return nullptr;
        if (path == reading_.path) takeRead();
        if (const auto place = sounds_.find(path); place != sounds_.end()) return place->second.get();
        std::erase(waiting_, path);

        const std::string file = Files::get().resolve(path);
        if (file.empty()) return keep(path, file, {});
        const std::lock_guard decoding(decoderMutex());
        return keep(path, file, {load_(file.c_str()), isCutShort(file)});
    }

    /// To be read on another thread by `prepareNext`, one at a time and in the order asked for, unless it is asked
    /// for before.
    void prepare(const std::string& path) {
        if (path.empty() || sounds_.contains(path) || path == reading_.path) return;
        if (!std::ranges::count(waiting_, path)) waiting_.push_back(path);
    }

    /// Keeps the sound that has been read, if it is ready, and starts reading the next.
    void prepareNext() {
        if (reading_.sound.valid()) {
            if (reading_.sound.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            takeRead();
        }
        if (waiting_.empty()) return;
        std::string path = std::move(waiting_.front());
        waiting_.pop_front();
        // The file is opened here, so that the sound is read even if the file goes before the thread gets to it.
        std::string file = Files::get().resolve(path);
        SDL_RWops* source = file.empty() ? nullptr : SDL_RWFromFile(file.c_str(), "rb");
        if (!source) return static_cast<void>(keep(path, file, {}));
        auto read = [loadFrom = loadFrom_, source, cutShort = isCutShort(file), path] {
            giveWayToFrames();
            const Read decoded = orOnThrow(path, Read{}, [&] {
                const std::lock_guard decoding(decoderMutex());
                return Read{loadFrom(source, 1), cutShort};
            });
            // SDL frees what it keeps for a thread, such as a failed decoding's error, only on threads of its own.
            SDL_TLSCleanup();
            return decoded;
        };
        reading_ = {std::move(path), std::move(file), std::async(std::launch::async, std::move(read))};
    }

    template <class Predicate>
    void dropIf(Predicate isUnwanted) {
        waiting_.clear();
        takeRead();
        std::erase_if(sounds_, [&](const auto& entry) { return isUnwanted(entry.second.get()); });
    }

    void clear() {
        waiting_.clear();
        takeRead();
        sounds_.clear();
    }

private:
    struct Read {
        Sound* sound = nullptr;
        bool cutShort = false;
    };
    struct Reading {
        std::string path;
        std::string file;
        std::future<Read> sound;
    };

    /// Waits for the sound being read, if any, and keeps it.
    void takeRead() {
        if (!reading_.sound.valid()) return;
        Reading reading = std::exchange(reading_, {});
        keep(reading.path, reading.file, reading.sound.get());
    }

    Sound* keep(const std::string& path, const std::string& file, Read read) {
        if (read.sound) sounds_.emplace(path, std::shared_ptr<Sound>(read.sound, free_));
        if (!read.sound) Log::badFile(path, file.empty() ? "the sound is missing" : "the sound is damaged");
        if (read.sound && read.cutShort) Log::badFile(path, "the sound is cut short");
        return read.sound;
    }

    Load load_;
    LoadFrom loadFrom_;
    void (*free_)(Sound*);
    std::map<std::string, std::shared_ptr<Sound>> sounds_;
    std::deque<std::string> waiting_;
    Reading reading_;
};

}  // namespace

struct AudioPlayer::Mixer {
    struct Channel {
        SoundId id = 0;
        /// Empty unless the effect loops.
        std::string loop{};
    };

    Mixer() : isOpen(openChosenDevice() || openSilentDevice()) {
        if (isOpen) Mix_AllocateChannels(kChannels);
    }

    ~Mixer() {
        music.clear();
        effects.clear();
        if (!isOpen) return;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// A silent channel, or else the one whose effect is oldest; loops are cut last.
    int pickChannel() const {
        const auto rank = [this](int channel) {
            return std::tuple(Mix_Playing(channel) != 0, !channels[channel].loop.empty(), channels[channel].id);
        };
        int best = 0;
        for (int channel = 1; channel < kChannels; ++channel) {
            if (rank(channel) < rank(best)) best = channel;
        }
        return best;
    }

    bool isPlaying(const Mix_Chunk* effect) const {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect) return true;
        }
        return false;
    }

    void stop(int channel) {
        Mix_HaltChannel(channel);
        channels[channel] = {};
    }

    const bool isOpen;
    Library<Mix_Music> music{Mix_LoadMUS, Mix_LoadMUS_RW, Mix_FreeMusic};
    Library<Mix_Chunk> effects{Mix_LoadWAV, Mix_LoadWAV_RW, Mix_FreeChunk};
    std::array<Channel, kChannels> channels{};
    std::string currentMusic;
    bool musicPaused = false;
};

AudioPlayer& AudioPlayer::get() {
    static auto& instance = *new AudioPlayer;
    return instance;
}

AudioPlayer::AudioPlayer() = default;
AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::playMusic(const std::string& path, bool loop) {
    stopMusic();
    Mix_Music* music = mixer().music.find(path);
    if (!music || Mix_PlayMusic(music, loop ? kForEver : 1) != 0) return;
    mixer().currentMusic = path;
    applyVolumesAndPauses();
    if (listener_) listener_({path, true, loop});
}

void AudioPlayer::stopMusic() {
    if (mixer().isOpen) Mix_HaltMusic();
    mixer().currentMusic.clear();
    mixer().musicPaused = false;
}

void AudioPlayer::pauseMusic() {
    mixer().musicPaused = true;
    applyVolumesAndPauses();
}

void AudioPlayer::resumeMusic() {
    mixer().musicPaused = false;
    applyVolumesAndPauses();
}

void AudioPlayer::preloadMusic(const std::string& path) {
    mixer().music.find(path);
}

std::string AudioPlayer::getPlayingMusic() const {
    return mixer_ && !mixer_->musicPaused && Mix_PlayingMusic() ? mixer_->currentMusic : "";
}

AudioPlayer::SoundId AudioPlayer::playEffect(const std::string& path, bool loop) {
    if (effectListener_) effectListener_(path);
    Mix_Chunk* effect = mixer().effects.find(path);
    if (!effect) return 0;
    const int channel = mixer().pickChannel();
    mixer().stop(channel);
    if (Mix_PlayChannel(channel, effect, loop ? kForEver : 0) < 0) return 0;

    mixer().channels[channel] = {++lastId_, loop ? path : ""};
    applyVolumesAndPauses();
    if (listener_) listener_({path, false, loop});
    return lastId_;
}

void AudioPlayer::stopEffect(SoundId id) {
    for (int channel = 0; mixer_ && id != 0 && channel < kChannels; ++channel) {
        if (mixer_->channels[channel].id == id) mixer_->stop(channel);
    }
}

void AudioPlayer::stopAllEffects() {
    for (int channel = 0; mixer_ && channel < kChannels; ++channel) mixer_->stop(channel);
}

void AudioPlayer::preloadEffect(const std::string& path) {
    if (effectListener_) effectListener_(path);
    mixer().effects.find(path);
}

void AudioPlayer::prepareEffect(const std::string& path) {
    mixer().effects.prepare(path);
}

void AudioPlayer::update() {
    if (mixer_) mixer_->effects.prepareNext();
}

void AudioPlayer::dropSilentEffects() {
    if (mixer_) mixer_->effects.dropIf([this](const Mix_Chunk* effect) { return !mixer_->isPlaying(effect); });
}

std::vector<std::string> AudioPlayer::getLoopingEffects() const {
    std::vector<std::string> paths;
    for (int channel = 0; mixer_ && channel < kChannels; ++channel) {
        if (const std::string& loop = mixer_->channels[channel].loop; !loop.empty()) paths.push_back(loop);
    }
    return paths;
}

void AudioPlayer::setMusicVolume(float volume) {
    musicVolume_ = asVolume(volume);
    applyVolumesAndPauses();
}

void AudioPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = asVolume(volume);
    applyVolumesAndPauses();
}

void AudioPlayer::setSuspended(bool suspended) {
    suspended_ = suspended;
    applyVolumesAndPauses();
}

void AudioPlayer::close() {
    mixer_.reset();
}

AudioPlayer::Mixer& AudioPlayer::mixer() {
    if (!mixer_) mixer_ = std::make_unique<Mixer>();
    return *mixer_;
}

void AudioPlayer::applyVolumesAndPauses() {
    if (!mixer_ || !mixer_->isOpen) return;
    Mix_VolumeMusic(static_cast<int>(musicVolume_ * MIX_MAX_VOLUME));
    Mix_Volume(kAllChannels, static_cast<int>(effectsVolume_ * MIX_MAX_VOLUME));
    (suspended_ ? Mix_Pause : Mix_Resume)(kAllChannels);
    (suspended_ || mixer_->musicPaused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

}  // namespace pearl
