/*
 * Passes requests for music and effects on to the audio player as far as the switches allow.
 * allAudio_, bgMusic_ and effectMusic_ decide whether a sound may start, while voiceAudio_ works
 * through the player's volumes. musicPath_ keeps the piece asked for last, even if it was refused,
 * so that switchAllAudio() has something to start. The settings are loaded when the instance is
 * first asked for, and every switch writes all of them back.
 */
#include "Classes/util/PZAudioUtil.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"

namespace pearl {
namespace {

PZAudioUtil* g_audioUtil = nullptr;

AudioPlayer& player() {
    return AudioPlayer::get();
}

}  // namespace

PZAudioUtil* PZAudioUtil::getInstance() {
    if (!g_audioUtil) g_audioUtil = new PZAudioUtil;
    return g_audioUtil;
}

void PZAudioUtil::playBackGroundMusic(const std::string& path) {
    // The path is stored before the switches are asked, so a request made while music is off is
    // not lost. With "a" playing, a request for "a" does nothing, one for "b" stops "a" and starts
    // "b", and an empty path only stops.
    const bool changed = std::exchange(musicPath_, path) != path;
    if (!allowsMusic()) return;
    if (changed || path.empty()) player().stopMusic();
    if (changed && !path.empty()) player().playMusic(path, true);
}

void PZAudioUtil::stopBackGroundMusic() {
    player().stopMusic();
}

void PZAudioUtil::pauseBackgroundMusic() {
    player().pauseMusic();
}

void PZAudioUtil::resumeBackgroundMusic() {
    if (allowsMusic()) player().resumeMusic();
}

void PZAudioUtil::preloadBackgroundMusic(const std::string& path) {
    player().preloadMusic(path);
}

unsigned int PZAudioUtil::playEffect(const std::string& path, bool loop) {
    return allowsEffects() ? player().playEffect(path, loop) : kRefused;
}

unsigned int PZAudioUtil::playEffectWithStop(const std::string& path, bool loop, unsigned int soundId) {
    // While effects are off there is nothing to stop, because the switches stop all effects as
    // they go off.
    if (allowsEffects()) player().stopEffect(soundId);
    return playEffect(path, loop);
}

void PZAudioUtil::playRandomEffect(const std::vector<std::string>& paths) {
    // An empty list has to leave here, as the remainder below would divide by zero.
    if (paths.empty()) return;
    const std::size_t index = Random::next() % paths.size();
    Log::debug("================>index:%d", index);
    playEffect(paths[index]);
}

void PZAudioUtil::stopEffectBySoundId(unsigned int id) {
    player().stopEffect(id);
}

void PZAudioUtil::stopAllEffect() {
    player().stopAllEffects();
}

void PZAudioUtil::preloadEffect(const std::string& path) {
    player().preloadEffect(path);
}

void PZAudioUtil::switchAllAudio() {
    allAudio_ = !allAudio_;
    if (allAudio_) {
        player().playMusic(musicPath_, true);
    } else {
        // Unlike closeBgMusic(), this keeps musicPath_, which switching on again needs.
        stopBackGroundMusic();
        stopAllEffect();
    }
    saveAudioConfig();
}

void PZAudioUtil::switchAllAudioByVoice() {
    voiceAudio_ = !voiceAudio_;
    applyVolumes();
    saveAudioConfig();
}

void PZAudioUtil::openAllAudio() {
    allAudio_ = true;
    openBgMusic();
    openAllEffect();
}

void PZAudioUtil::closeAllAudio() {
    allAudio_ = false;
    closeBgMusic();
    closeAllEffect();
}

void PZAudioUtil::openBgMusic() {
    bgMusic_ = true;
    saveAudioConfig();
}

void PZAudioUtil::closeBgMusic() {
    stopBackGroundMusic();
    // With the path forgotten, the next request counts as a change even for the same piece, and so
    // starts it. openBgMusic() by itself plays nothing.
    musicPath_.clear();
    bgMusic_ = false;
    saveAudioConfig();
}

void PZAudioUtil::openAllEffect() {
    effectMusic_ = true;
    saveAudioConfig();
}

void PZAudioUtil::closeAllEffect() {
    stopAllEffect();
    effectMusic_ = false;
    saveAudioConfig();
}

void PZAudioUtil::setBgMusicVolume(float volume) {
    // A volume of 1.4 is kept as 1. While muted the old value stays, and the player is given 0
    // again.
    if (voiceAudio_) bgVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

void PZAudioUtil::setEffectMusicVolume(float volume) {
    if (voiceAudio_) effectVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

void PZAudioUtil::loadAudioConfig() {
    Settings& settings = Settings::get();
    // Where nothing has been stored yet, every switch is on and both volumes are full.
    allAudio_ = settings.getBool(KEY_ALL_AUDIO, true);
    voiceAudio_ = settings.getBool(KEY_VOICE_AUDIO, true);
    bgMusic_ = settings.getBool(KEY_BG_MUSIC, true);
    effectMusic_ = settings.getBool(KEY_EFFECT_MUSIC, true);
    bgVolume_ = settings.getFloat(KEY_BG_VOLUME, 1);
    effectVolume_ = settings.getFloat(KEY_EFFECT_VOLUME, 1);
    applyVolumes();
}

void PZAudioUtil::saveAudioConfig() {
    Settings& settings = Settings::get();
    settings.setBool(KEY_ALL_AUDIO, allAudio_);
    settings.setBool(KEY_VOICE_AUDIO, voiceAudio_);
    settings.setBool(KEY_BG_MUSIC, bgMusic_);
    settings.setBool(KEY_EFFECT_MUSIC, effectMusic_);
    settings.setFloat(KEY_BG_VOLUME, bgVolume_);
    settings.setFloat(KEY_EFFECT_VOLUME, effectVolume_);
}

void PZAudioUtil::exitStopAndSaveConfig() {
    // Stopping leaves the switches alone, so what is saved is what was chosen and not the silence
    // at the exit.
    stopAllEffect();
    stopBackGroundMusic();
    saveAudioConfig();
}

void PZAudioUtil::applyVolumes() {
    // Muting does not touch the stored volumes: from 0.6 the player goes to 0, and back to 0.6
    // when the mute ends.
    player().setMusicVolume(voiceAudio_ ? bgVolume_ : 0);
    player().setEffectsVolume(voiceAudio_ ? effectVolume_ : 0);
}

}  // namespace pearl
