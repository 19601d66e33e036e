#pragma once

#include <string>
#include <vector>

namespace pearl {

inline constexpr const char* KEY_ALL_AUDIO = "AllAudio";
inline constexpr const char* KEY_VOICE_AUDIO = "VoiceAudio";
inline constexpr const char* KEY_BG_MUSIC = "BgMusic";
inline constexpr const char* KEY_EFFECT_MUSIC = "EffectMusic";
inline constexpr const char* KEY_BG_VOLUME = "BgVolume";
inline constexpr const char* KEY_EFFECT_VOLUME = "EffectVolume";

/// The game's one way to music and effects, gated by switches that survive a restart.
class PZAudioUtil final {
public:
    /// The id of an effect that the switches refused.
    static constexpr unsigned int kRefused = 0xFFFFFFFF;

    static PZAudioUtil* getInstance();

    /// Loops. The piece that is already playing goes on; while sound is off, it is remembered for later.
    void playBackGroundMusic(const std::string& path);
    void stopBackGroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void preloadBackgroundMusic(const std::string& path);

    unsigned int playEffect(const std::string& path, bool loop = false);
    unsigned int playEffectWithStop(const std::string& path, bool loop, unsigned int soundId);
    void playRandomEffect(const std::vector<std::string>& paths);
    void stopEffectBySoundId(unsigned int id);
    void stopAllEffect();
    /// Does nothing: effects are stopped by their ids.
    void stopEffectByPath(const std::string&) {}
    void preloadEffect(const std::string& path);

    /// The master switch. Switching on restarts the music that was asked for last.
    void switchAllAudio();
    /// Mutes by volume, so that everything plays on unheard.
    void switchAllAudioByVoice();
    bool getAudioState() const { return allAudio_ && voiceAudio_; }
    void openAllAudio();
    void closeAllAudio();
    void openBgMusic();
    void closeBgMusic();
    void openAllEffect();
    void closeAllEffect();
    /// Ignored while muted, and stored only with the next switch.
    void setBgMusicVolume(float volume);
    void setEffectMusicVolume(float volume);

    void loadAudioConfig();
    void saveAudioConfig();
    void exitStopAndSaveConfig();

private:
    PZAudioUtil() { loadAudioConfig(); }

    bool allowsMusic() const { return allAudio_ && bgMusic_; }
    bool allowsEffects() const { return allAudio_ && effectMusic_; }
    void applyVolumes();

    bool allAudio_ = true;
    bool voiceAudio_ = true;
    bool bgMusic_ = true;
    bool effectMusic_ = true;
    std::string musicPath_;
    float bgVolume_ = 1;
    float effectVolume_ = 1;
};

}  // namespace pearl
