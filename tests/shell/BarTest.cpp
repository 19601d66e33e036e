/*
 * Drives the bar that BareScene builds, and the dialogs, layers and back key around it, by touches
 * in a running game. Each case starts from openBareScene, which enters the Crown scene with a
 * BareScene in its place. The cases then read what that scene has noted in nextTaps and answers,
 * or what reached the records of sounds and host calls. Where a scene change follows, arrival
 * hands back the new scene to go on with.
 */
#include "Classes/scene/title/HomeScene.h"
#include "engine/storage/Settings.h"
#include "tests/shell/ShellTest.h"

namespace pearl {
namespace {

using BarTest = ShellTest;

TEST_F(BarTest, UnfoldsToTheCommonButtonsAndFoldsThemAway) {
    const BareScene* scene = openBareScene();
    EXPECT_FALSE(findShown("btn_map"));
    // Sounds noted while the scene opened must not count towards the two below.
    forgetSounds();
    tapWidget("btn_Unfold");
    EXPECT_EQ(countSounds("button.mp3"), 2) << "the bar's own, and every check box's after its handler";
    tap(findShown("btn_next"));
    EXPECT_EQ(scene->nextTaps, 0) << "nothing takes a tap while the list moves";
    runFor(0.5f);
    snapshot("bar");
    // The same button folds the list again, so btn_map has to be gone as it was at the start.
    tapWidget("btn_Unfold");
    runFor(0.5f);
    EXPECT_FALSE(findShown("btn_map"));

    tapInBar("btn_rate");
    tapInBar("btn_more");
    EXPECT_EQ(countHostCalls("SystemFunction.rateUs()"), 1);
    EXPECT_EQ(countHostCalls("MoreGamesJni.show(2, {})"), 1);
    tapInBar("btn_map");
    EXPECT_EQ(arrival()->id, SceneId::Map);
}

TEST_F(BarTest, TheSoundSwitchIsStoredAndShownByTheNextBar) {
    openBareScene();
    tapInBar("btn_music");
    EXPECT_EQ(AudioPlayer::get().getPlayingMusic(), "");
    // Reading the settings anew shows that the switch was stored. The default is true, so false
    // can only come from a stored value.
    Settings::get().reload();
    EXPECT_FALSE(Settings::get().getBool("AllAudio", true));

    forgetSounds();
    tapInBar("btn_map");
    // A selected box stands for sound that is off, and the bar of the new scene has to take that
    // over.
    EXPECT_TRUE(arrival()->getBar()->find<CheckBox>("btn_music")->isSelected());
    EXPECT_TRUE(getSounds().empty());
    tapInBar("btn_music");
    EXPECT_TRUE(contains(AudioPlayer::get().getPlayingMusic(), "home.mp3"));
    // One click is heard, which fits a check box that sounds after its handler: by then the
    // handler has turned the sound on.
    EXPECT_EQ(countSounds("button.mp3"), 1);
}

TEST_F(BarTest, AHidingBarTakesNoTouchAndShowsNoFoldedButton) {
    const BareScene* scene = openBareScene();
    int gone = 0;
    scene->getBar()->hideCommonUI([&gone] { ++gone; });
    // Enabling touch while the bar is hiding must not bring it back to life: the taps below still
    // do nothing, and the callback still comes exactly once.
    scene->getBar()->setTouchEnable(true);
    tap(findShown("btn_Unfold"));
    EXPECT_FALSE(findShown("btn_home"));
    tap(findShown("btn_next"));
    runFor(1);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(scene->nextTaps, 0);
}

TEST_F(BarTest, TheDialogWakesItsYesLateAndDeliversOnlyTheLastAnswer) {
    BareScene* scene = openBareScene();
    Dialog::showDialog(scene, scene, DialogFuncType::Custom, "Shall we?");
    runFor(0.3f);
    // At 0.3 seconds the yes button does not answer yet, so the dialog still shows its text a
    // second later.
    tap(findShown("btn_yes"));
    runFor(1);
    EXPECT_EQ(scene->find<Text>("text")->getText(), "Shall we?");
    // Both buttons are tapped before an answer is delivered. The no alone would have added "n",
    // but the later yes replaces it, and its "y" comes only after some time.
    tap(findShown("btn_no"));
    tap(findShown("btn_yes"));
    EXPECT_EQ(scene->answers, "");
    runFor(1);
    EXPECT_EQ(scene->answers, "y");

    tapInBar("btn_map");
    runFor(1);
    EXPECT_EQ(findRunning<BareScene>(), scene) << "a confirmed dialog blocks the bar";
}

TEST_F(BarTest, ADialogLeadsWhereItSaysAndGoesWithItsScene) {
    BareScene* scene = openBareScene();
    Dialog::showDialog(scene, scene, DialogFuncType::Back);
    // The dialog is left unanswered here, so it is the change of scene that has to take it away.
    controller->enterCashierScene();
    scene = arrival();
    EXPECT_FALSE(Dialog::getCurrent());

    Dialog::showDialog(scene, scene, DialogFuncType::Map);
    answerDialog(true);
    scene = arrival();
    EXPECT_EQ(scene->id, SceneId::Map);

    Dialog::showDialog(scene, scene, DialogFuncType::MainMenu);
    runFor(1);
    snapshot("dialog");
    answerDialog(true);
    // The title is the real HomeScene even in the shell, so arrival, which looks for a BareScene,
    // would not find it.
    waitFor<HomeScene>();
}

TEST_F(BarTest, EachDialogAsksWhatItsYesWillDo) {
    BareScene* scene = openBareScene();
    const std::pair<DialogFuncType, const char*> questions[] = {
        {DialogFuncType::Back, "Are you sure you want to go back? Your current progress will be lost."},
        {DialogFuncType::MainMenu,
         "Are you sure you want to return to the main menu? Your current progress will be lost."},
        {DialogFuncType::Map, "Are you sure you want to return to the map? Your current progress will be lost."},
        {DialogFuncType::ExitGame, "Are you sure you want to exit this game?"}};
    for (const auto& [type, text] : questions) {
        Dialog::showDialog(scene, scene, type);
        EXPECT_EQ(Dialog::getCurrent()->find<Text>("text")->getText(), text);
        // Answering no closes each question before the next is asked and adds one "n", hence four
        // in the end.
        answerDialog(false);
    }
    EXPECT_EQ(scene->answers, "nnnn");
}

TEST_F(BarTest, TheBackKeyGoesToTheNewestLayerFirstUntilOneUsesIt) {
    BareScene* scene = openBareScene();
    std::string asked;
    // The comma expression notes the call and then returns true, so the scene uses up each key
    // press that gets as far as it.
    scene->setBackFunc([&asked] { return asked += 's', true; });
    for (const char name : {'a', 'b'}) {
        auto* popUp = make<WBLayer>();
        popUp->setBackFunc([&asked, name, popUp] {
            asked += name;
            if (name == 'a') popUp->removeFromParent();
            return name == 'a';
        });
        scene->addToUILayer(popUp);
    }
    // The first press asks b, which declines, then a, which uses it and removes itself: "ba". The
    // second asks b again and then the scene: "bs".
    pressBack();
    pressBack();
    EXPECT_EQ(asked, "babs");
}

TEST_F(BarTest, ALayoutsButtonSoundsOnReleaseItsCheckBoxBothWaysAndItsAnimationsGoOn) {
    BareScene* scene = openBareScene();
    putAsset("test.csb", R"({"nodes": [{"type": "button", "name": "bell", "picture": "ui/btn_heart.png",
                                       "at": [300, 300], "sound": "sound/tools/ding.mp3"},
                                      {"type": "checkbox", "name": "flag", "picture": "ui/btn_heart.png",
                                       "at": [300, 500], "sound": "sound/tools/slide_in.mp3"}]})");
    scene->initWithCSBFile("test.csb");
    // The finger goes down on the bell but is lifted away from it, which must neither sound nor
    // count as a click.
    drag({300, 300}, {500, 500});
    EXPECT_EQ(countSounds("ding"), 0);
    tapWidget("bell");
    EXPECT_EQ(countSounds("ding"), 1);
    // BareScene counts only Ended events, so this one is the tap's, and the drag has added
    // nothing.
    EXPECT_EQ(scene->nextTaps, 1);
    tapWidget("flag");
    tapWidget("flag");
    EXPECT_EQ(countSounds("slide_in"), 2) << "a check box sounds both ways";

    int ends = 0;
    // The layout holds no animation called "in", yet its end must still be reported, once, or
    // whatever waits for it would hang.
    scene->playAnimation("in", [&ends] { ++ends; });
    runFrames(5);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace pearl
