/*
 * Tests the sound settings: which music plays, the master switch, the volumes and a separate mute,
 * and which of them survive a restart. Calls go to PZAudioUtil and results are read from
 * AudioPlayer, both shared between tests, so the fixture reloads the configuration and stops the
 * music first. A restart is played by reloading the settings and then calling loadAudioConfig(),
 * in that order.
 */
#include "Classes/util/PZAudioUtil.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

class SoundSwitchesTest : public EngineTest {
protected:
    SoundSwitchesTest() {
        const std::string sound = Files::get().read("sound/tools/ding.mp3").value();
        // Both names hold the same real sound, so the tests can tell pieces apart by name alone.
        for (const char* name : {"a.mp3", "b.mp3"}) putAsset(name, sound);
        audio_.loadAudioConfig();
        audio_.playBackGroundMusic("");
    }

    PZAudioUtil& audio_ = *PZAudioUtil::getInstance();
    AudioPlayer& player_ = AudioPlayer::get();
};

TEST_F(SoundSwitchesTest, MusicRestartsOnlyForAnotherPiece) {
    for (const char* path : {"a.mp3", "a.mp3", "b.mp3"}) audio_.playBackGroundMusic(path);
    EXPECT_EQ(countSounds("a.mp3"), 1);
    EXPECT_EQ(player_.getPlayingMusic(), "b.mp3");
    audio_.playBackGroundMusic("");
    EXPECT_EQ(player_.getPlayingMusic(), "");
}

TEST_F(SoundSwitchesTest, TheMasterSwitchSilencesAllSurvivesARestartAndBringsBackTheLatestMusic) {
    audio_.playBackGroundMusic("a.mp3");
    audio_.playEffect("a.mp3", true);
    audio_.switchAllAudio();
    // A Settings object made here reads what was stored, not what the shared one holds in memory.
    // The default is true, so false must really have been written.
    EXPECT_FALSE(Settings().getBool("AllAudio", true));
    Settings::get().reload();
    audio_.loadAudioConfig();
    EXPECT_FALSE(audio_.getAudioState());

    // Refused for now but remembered: when the switch goes back on, b.mp3 plays and not the a.mp3
    // that was silenced.
    audio_.playBackGroundMusic("b.mp3");
    audio_.resumeBackgroundMusic();
    EXPECT_EQ(audio_.playEffect("b.mp3", true), PZAudioUtil::kRefused);
    EXPECT_EQ(player_.getPlayingMusic(), "");
    EXPECT_THAT(player_.getLoopingEffects(), testing::IsEmpty());

    audio_.switchAllAudio();
    EXPECT_EQ(player_.getPlayingMusic(), "b.mp3");
}

TEST_F(SoundSwitchesTest, AVolumeIsKeptWithinSilenceAndFullAndSurvivesARestart) {
    for (const auto& [asked, kept] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}}) {
        audio_.setBgMusicVolume(asked);
        // Runs the other way, so one pass tries both limits: 1.5 asked for music is kept as 1, and
        // the -0.5 for effects as 0.
        audio_.setEffectMusicVolume(1 - asked);
        audio_.saveAudioConfig();
        EXPECT_EQ(Settings().getFloat(KEY_BG_VOLUME, -1), kept) << asked;
        EXPECT_EQ(Settings().getFloat(KEY_EFFECT_VOLUME, -1), 1 - kept) << asked;
    }
    // Not saved, so the reload must bring back the last stored pair, 1 and 0.
    audio_.setBgMusicVolume(0.5f);
    Settings::get().reload();
    audio_.loadAudioConfig();
    EXPECT_EQ(player_.getMusicVolume(), 1) << "as stored, not as last asked";
    EXPECT_EQ(player_.getEffectsVolume(), 0);
}

TEST_F(SoundSwitchesTest, MutingKeepsTheVolumesAndLetsEffectsStart) {
    audio_.setEffectMusicVolume(0.5f);
    audio_.setBgMusicVolume(0.25f);
    audio_.switchAllAudioByVoice();
    // A volume set while muted neither sounds nor replaces the remembered one: unmuting brings
    // back 0.25.
    audio_.setBgMusicVolume(0.75f);
    EXPECT_EQ(player_.getMusicVolume() + player_.getEffectsVolume(), 0);
    // The inner call runs first, and its number tells the outer one which effect to stop, so only
    // b.mp3 is left looping. This needs effects to start, and get a number, even when muted.
    audio_.playEffectWithStop("b.mp3", true, audio_.playEffect("a.mp3", true));
    EXPECT_THAT(player_.getLoopingEffects(), testing::ElementsAre("b.mp3"));

    audio_.switchAllAudioByVoice();
    EXPECT_EQ(player_.getMusicVolume(), 0.25f);
    EXPECT_EQ(player_.getEffectsVolume(), 0.5f);
}

TEST_F(SoundSwitchesTest, ARandomEffectComesFromItsListWhichMayBeEmpty) {
    audio_.playRandomEffect({});
    // With even odds, twelve draws would miss one of the two names about once in 2048 runs.
    for (int i = 0; i < 12; ++i) audio_.playRandomEffect({"a.mp3", "b.mp3"});
    EXPECT_GT(countSounds("a.mp3"), 0);
    EXPECT_GT(countSounds("b.mp3"), 0);
}

}  // namespace
}  // namespace pearl
