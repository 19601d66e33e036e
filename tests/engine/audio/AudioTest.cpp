/*
 * Drives the shared audio player and checks it from both sides: by its own answers, such as an
 * effect's id or the path of the music, and by SDL_mixer's counts of playing and paused channels.
 * An id of 0 means that nothing plays. Some tests take a file away after it was loaded, so that
 * only a copy in memory can still sound.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioPlayer.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTune = "sound/bg/home.mp3";
constexpr const char* kEffect = "sound/ui/button.mp3";
constexpr int kAllChannels = -1;

class AudioTest : public EngineTest {
protected:
    AudioPlayer& audio_ = AudioPlayer::get();
};

// The first loop's id is kept after it was stopped. Stopping it again, or stopping 0, must leave
// the second loop alone, even if that one was given the same channel.
TEST_F(AudioTest, ALoopOutlastsAFloodOfEffectsAndEndsOnlyByItsOwnId) {
    const auto stopped = audio_.playEffect(kEffect, true);
    audio_.stopEffect(stopped);
    const auto loop = audio_.playEffect(kEffect, true);
    for (int count = 0; count < 100; ++count) ASSERT_NE(audio_.playEffect(kEffect), 0u);
    audio_.stopEffect(stopped);
    audio_.stopEffect(0);
    EXPECT_THAT(audio_.getLoopingEffects(), ElementsAre(kEffect));

    audio_.stopEffect(loop);
    EXPECT_THAT(audio_.getLoopingEffects(), IsEmpty());
    audio_.playEffect(kEffect, true);
    audio_.stopAllEffects();
    EXPECT_EQ(Mix_Playing(kAllChannels), 0);
}

TEST_F(AudioTest, OnlySilentEffectsAreDropped) {
    putAsset("silent.mp3", Files::get().read(kEffect).value());
    audio_.preloadEffect("silent.mp3");
    // With the file gone, the effect could play only from memory, so the 0 further down shows that
    // the preloaded copy was dropped, while the loop that sounds was kept.
    removeAsset("silent.mp3");
    audio_.playEffect(kEffect, true);
    audio_.dropSilentEffects();

    EXPECT_EQ(Mix_Playing(kAllChannels), 1);
    EXPECT_EQ(audio_.playEffect("silent.mp3"), 0u);
    expectError("silent.mp3");
}

TEST_F(AudioTest, APreparedEffectIsDecodedInALaterFrameUnlessTheSilentOnesAreDroppedFirst) {
    for (const char* path : {"ahead.mp3", "late.mp3"}) putAsset(path, Files::get().read(kEffect).value());
    audio_.prepareEffect("ahead.mp3");
    audio_.update();
    removeAsset("ahead.mp3");
    EXPECT_NE(audio_.playEffect("ahead.mp3"), 0u);

    audio_.prepareEffect("late.mp3");
    // Dropped before the update that would have it decoded, so once the file is removed there is
    // nothing left to play.
    audio_.dropSilentEffects();
    audio_.update();
    removeAsset("late.mp3");
    EXPECT_EQ(audio_.playEffect("late.mp3"), 0u);
    expectError("late.mp3");

    audio_.prepareEffect("absent.mp3");
    audio_.update();
    EXPECT_EQ(audio_.playEffect("absent.mp3"), 0u);
    expectError("absent.mp3");

    // SDL keeps an error for each thread: a decoder's complaint that reaches the caller was made on its thread.
    putAsset("damaged.mp3", "no sound at all");
    SDL_ClearError();
    audio_.prepareEffect("damaged.mp3");
    audio_.update();
    audio_.dropSilentEffects();
    EXPECT_STREQ(SDL_GetError(), "") << "the effect was decoded on the calling thread";
    expectError("damaged.mp3");
}

TEST_F(AudioTest, TheBackgroundSilencesEverythingAndWakesOnlyWhatWasPlaying) {
    // The mixer marks a pause with SDL's time, and takes a time of 0 for no pause.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    audio_.playMusic(kTune, true);
    audio_.playEffect(kEffect, true);
    audio_.setSuspended(true);
    audio_.playEffect(kEffect, true);
    EXPECT_TRUE(Mix_PausedMusic());
    // One effect began before the suspension and one during it, and both must be paused.
    EXPECT_EQ(Mix_Paused(kAllChannels), 2);

    audio_.setSuspended(false);
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_EQ(Mix_Paused(kAllChannels), 0);

    // A pause that the game asked for outlasts a trip to the background and ends with resumeMusic.
    audio_.pauseMusic();
    audio_.setSuspended(true);
    audio_.setSuspended(false);
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_EQ(audio_.getPlayingMusic(), "");
    audio_.resumeMusic();
    EXPECT_EQ(audio_.getPlayingMusic(), kTune);
}

TEST_F(AudioTest, VolumesSetBeforehandReachTheMixerWithinTheirRange) {
    audio_.setMusicVolume(0.5f);
    audio_.setEffectsVolume(-2);
    audio_.playMusic(kTune, true);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    // Asked about all channels, SDL_mixer gives their average volume, and an average of 0 means
    // that each of them is silent.
    EXPECT_EQ(Mix_Volume(kAllChannels, -1), 0);

    audio_.setMusicVolume(1);
    audio_.setEffectsVolume(3);
    EXPECT_EQ(audio_.getEffectsVolume(), 1);
}

TEST_F(AudioTest, ABadSoundPlaysNothingAndIsLoggedOnce) {
    putAsset("empty.mp3", "");
    putAsset("words.mp3", "These are words, and no sound at all.");
    // The first 40 bytes of a real file: a true beginning with too little behind it to play.
    putAsset("stub.mp3", Files::get().read(kEffect).value().substr(0, 40));
    for (const std::string path : {"missing.mp3", "empty.mp3", "words.mp3", "stub.mp3", ""}) {
        EXPECT_EQ(audio_.playEffect(path, true), 0u) << path;
        audio_.playMusic(path, true);
        EXPECT_EQ(audio_.getPlayingMusic(), "") << path;
        if (!path.empty()) expectError(path);
    }
    EXPECT_THAT(getSounds(), IsEmpty());
}

TEST_F(AudioTest, WithoutADeviceEverythingPlaysSilently) {
    // SDL reads this variable when it opens audio, and has no driver of that name, so no device
    // opens. It is set before the first sound is asked for.
    setenv("SDL_AUDIODRIVER", "none", 1);
    audio_.playMusic(kTune, true);
    audio_.playEffect(kEffect, true);
    EXPECT_EQ(audio_.getPlayingMusic(), kTune);
    EXPECT_THAT(audio_.getLoopingEffects(), ElementsAre(kEffect));
}

}  // namespace
}  // namespace pearl
