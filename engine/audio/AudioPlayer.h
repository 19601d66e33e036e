#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pearl {

/// Plays one piece of music and many effects. An empty path plays nothing; a missing or damaged file is logged and
/// plays nothing. Without a sound device everything works, silently.
class AudioPlayer final {
public:
    /// Never 0 for an effect that has started.
    using SoundId = unsigned int;

    /// What a listener hears of: a piece of music or an effect has started.
    struct Started {
        std::string path;
        bool isMusic;
        bool loops;
    };

    static AudioPlayer& get();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void preloadMusic(const std::string& path);
    /// The path of the music that is playing; "" while none is, or it is paused.
    std::string getPlayingMusic() const;

    /// Returns 0 when nothing plays.
    SoundId playEffect(const std::string& path, bool loop = false);
    void stopEffect(SoundId id);
    void stopAllEffects();
    void preloadEffect(const std::string& path);
    /// From a later frame on, reads and decodes the effect on another thread, one effect at a time, so that playing it
    /// first costs nothing; playing it before then waits for it. It is then kept as a played one is, and one that has
    /// not been taken up before `dropSilentEffects` is not. A missing file is logged once.
    void prepareEffect(const std::string& path);
    /// Keeps the effect that has been decoded and starts on the next one to be prepared; the director calls it each
    /// frame.
    void update();
    /// Told of the path of each effect as it is asked for, to be played or preloaded.
    void setEffectListener(std::function<void(const std::string& path)> listener) {
        effectListener_ = std::move(listener);
    }
    /// Frees the decoded effects that are not playing. Each is read again when it is next asked for.
    void dropSilentEffects();
    std::vector<std::string> getLoopingEffects() const;

    /// Volumes run from 0 to 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }
    float getEffectsVolume() const { return effectsVolume_; }

    /// Silences everything while the game is in the background; afterwards all is as it was.
    void setSuspended(bool suspended);
    /// Stops everything and gives the device back. The next use opens it again.
    void close();

    void setListener(std::function<void(const Started&)> listener) { listener_ = std::move(listener); }

private:
    struct Mixer;

    AudioPlayer();
    ~AudioPlayer();

    Mixer& mixer();
    void applyVolumesAndPauses();

    std::unique_ptr<Mixer> mixer_;
    std::function<void(const Started&)> listener_;
    std::function<void(const std::string&)> effectListener_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool suspended_ = false;
    SoundId lastId_ = 0;
};

}  // namespace pearl
