/*
 * Takes a gift through the sewing machine, the paper with its four flaps, the flower and the card,
 * then on to the map. The steps depend on each other, so a test of a late step replays the earlier
 * ones; wrapUpToTheCard does this as far as the flower. What the player sees is read from the
 * scene's nodes: flap pictures, hint arrows and sprite textures. Stray taps, second fingers and
 * choices made during an animation are mixed in to show that each step counts once.
 */
#include "engine/render/TextureCache.h"
#include "tests/shopfloor/DeparturesTest.h"
#include "tests/support/play/Wrapping.h"

namespace pearl {
namespace {

using testing::ElementsAre;
using Step = WrapingScene::Step;

class WrappingTest : public DeparturesTest {
protected:
    void open(Size screen = kPhone) { scene = launchAlone<WrapingScene>(SceneId::Wrapping, screen); }

    void wrapUpToTheCard() {
        open();
        runWrappingMachine(*this);
        wrapInPaper(*this, 1);
        tieFlower(*this, 3);
    }

    // False for a null sprite, so a node that is not found fails the check instead of crashing.
    // The cast demands that anything else is a Sprite.
    static bool shows(const Node* sprite, const std::string& picture) {
        return sprite && static_cast<const Sprite*>(sprite)->getTexture() ==
                             TextureCache::get().load("content/wrapping/" + picture);
    }

    /// The flaps' displays, from the lowest to the topmost.
    std::vector<const Node*> flaps() const {
        std::vector<const Node*> displays;
        for (Node* child : scene->getContentLayer()->getChildren()) {
            if (child->getName() != "VEXO0718_wrappingpaper") continue;
            displays.push_back(static_cast<Armature*>(child)->getDisplay("wrapping_paper_left_1"));
        }
        return displays;
    }

    long countFlaps(const std::string& picture) const {
        return std::ranges::count_if(flaps(), [&](auto* flap) { return shows(flap, "wrapping_paper/" + picture); });
    }

    long countArrows() const {
        return std::ranges::count_if(scene->getUILayer()->getChildren(),
                                     [](Node* node) { return node->getName() == "hint_arrow" && node->isVisible(); });
    }

    Weak<WrapingScene> scene;
};

class WrappingOnScreenTest : public WrappingTest, public testing::WithParamInterface<Size> {};
INSTANTIATE_TEST_SUITE_P(, WrappingOnScreenTest, testing::ValuesIn(kScreens), screenName);

TEST_P(WrappingOnScreenTest, AGiftIsWrappedAndCarriedBackToTheMap) {
    open(GetParam());
    playWrapping(*this);
    EXPECT_THAT(departures_, ElementsAre(SceneId::Map));
    EXPECT_EQ(countHostCalls("sendScreenEvent(dravel2.0_noncore_giftwrapping)"), 1);
    for (const char* sound : {"wrapping_guide", "sewing_machine", "wrapping_fill", "wrapping_paper_choose",
                              "wrapping_final_touch", "pay_to_unlock"}) {
        EXPECT_EQ(countSounds(sound), 1) << sound;
    }
    EXPECT_EQ(countSounds("pageturn01"), 4);
    EXPECT_EQ(countSounds("slide_in"), 3);
    EXPECT_EQ(countSounds("popping"), 3) << "a paper, a flower and a card";
}

TEST_F(WrappingTest, TheMachineAnswersOneTapOnItOnceItHasArrived) {
    open();
    const Vec2 machine{320, 750};
    ASSERT_TRUE(runUntil([] { return findRunning<Armature>()->getMovement() == "wrapping_machine_in"; }));
    runFor(1);
    // Too early: a second into the entrance the machine does not react yet. The next tap comes
    // later but misses the machine.
    tap(machine);
    runFor(1);
    tap(Vec2{320, 400});
    EXPECT_EQ(countSounds("sewing_machine"), 0);
    EXPECT_EQ(countArrows(), 1);

    press(machine, 0);
    press(machine, 1);
    release(0);
    release(1);
    tap(machine);
    EXPECT_EQ(countSounds("sewing_machine"), 1);
    EXPECT_EQ(countArrows(), 0);
}

TEST_F(WrappingTest, EachFlapFoldsOnceAndLiesOnTheEarlierOnes) {
    open();
    runWrappingMachine(*this);
    foldSide(*this, 0);
    EXPECT_EQ(countSounds("pageturn01"), 0) << "there is no paper yet";

    chooseWrapping(*this, 3);
    // Folding side 2 twice, dragging off side 1 and pressing side 0 with two fingers make two
    // folds in sum. Sides 1 and 3 keep their arrows.
    foldSide(*this, 2);
    foldSide(*this, 2);
    drag(sideOfGift(1), {320, 480});
    press(sideOfGift(0), 0);
    press(sideOfGift(0), 1);
    release(0);
    release(1);
    runFor(0.5f);
    EXPECT_EQ(countSounds("pageturn01"), 2);
    // The name gives the paper, then the picture: 3_3 is paper 3 folded, as 4_1 is paper 4 open.
    EXPECT_EQ(countFlaps("3_3.png"), 2);
    EXPECT_EQ(countArrows(), 2);
    EXPECT_LT(flaps().back()->getWorldPosition().x, 300) << "the left flap is on top";
}

TEST_F(WrappingTest, AnotherPaperOpensEveryFlapAgainUntilTheLastIsTapped) {
    open();
    runWrappingMachine(*this);
    chooseWrapping(*this, 1);
    foldSide(*this, 0);
    // Tapped but not waited for, so the new paper arrives in the middle of the fold.
    tap(sideOfGift(1));
    chooseWrapping(*this, 4);
    runFor(1);
    EXPECT_EQ(countFlaps("4_1.png"), 4) << "also the one that was folding";
    EXPECT_EQ(countArrows(), 4);

    for (const int side : {0, 1, 2}) foldSide(*this, side);
    EXPECT_EQ(scene->getStep(), Step::Paper);
    // The last tap settles the paper: the choice of 2 right after it is ignored, and the flaps end
    // as 4_3.
    tap(sideOfGift(3));
    chooseWrapping(*this, 2);
    runFor(1.5f);
    EXPECT_EQ(countFlaps("4_3.png"), 4);
    EXPECT_EQ(scene->getStep(), Step::Flower);
}

TEST_F(WrappingTest, ACardOpensTheWayOnAndAnotherTakesItsPlace) {
    wrapUpToTheCard();
    EXPECT_TRUE(shows(findShown("flower_centre"), "wrapping_flower/3.png"));
    chooseWrapping(*this, 2);
    // Comes while the first card is still on its way and is ignored, so 2.png stays. Once that
    // card has settled, a new choice replaces it, as card 5 does below.
    chooseWrapping(*this, 3);
    EXPECT_FALSE(findShown("btn_next"));
    runFor(0.6f);
    EXPECT_TRUE(findShown("btn_next"));
    EXPECT_TRUE(shows(findShown("gift_card"), "card/2.png"));

    addCard(*this, 5);
    EXPECT_TRUE(shows(findShown("gift_card"), "card/5.png"));
    EXPECT_TRUE(isNear(findShown("gift_card")->getWorldPosition(), {320, 480}));
}

TEST_F(WrappingTest, WhileTheBagComesNeitherTheBarNorTheBackKeyCounts) {
    wrapUpToTheCard();
    addCard(*this, 1);
    tapNext();
    pressBack();
    EXPECT_FALSE(Dialog::getCurrent());
    tapInBar("btn_home");
    ASSERT_TRUE(runUntil([&] { return !departures_.empty(); }));
    // Leaves time for a late reaction to the home button, which would appear as a second
    // departure.
    runFor(5);
    EXPECT_THAT(departures_, ElementsAre(SceneId::Map));
}

TEST_F(WrappingTest, TheBackKeyAsksBeforeItEndsTheGame) {
    open();
    pressBack();
    answerDialog(false);
    EXPECT_FALSE(Director::get().hasEnded());
    pressBack();
    answerDialog(true);
    EXPECT_TRUE(Director::get().hasEnded());
    // Two dialogs but one report: refusing the first does not end the session.
    EXPECT_EQ(countHostCalls("AnalyticsCenterJni.endSession()"), 1);
}

TEST_F(WrappingTest, AMissingIconDoesNotShiftThePapers) {
    cutAssetShort("content/wrapping/wrapping_paper/icon/1.png");
    open();
    runWrappingMachine(*this);
    // The first icon still in the row is that of paper 2. A choice by position alone would show
    // 1_1 instead of 2_1.
    chooseWrapping(*this, 1);
    EXPECT_EQ(countFlaps("2_1.png"), 4);
    expectError("icon/1.png");
}

TEST_F(WrappingTest, WithoutItsLayoutAndItsFiguresTheGiftCanStillBeFinished) {
    for (const char* file : {"ui/wrapping.csb", "animation/wraping/VEXO0718_wrapping.ExportJson",
                             "animation/wrappingpaper/VEXO0718_wrappingpaper.ExportJson",
                             "animation/wrappingflower/VEXO0718_wrappingflower.ExportJson"}) {
        cutAssetShort(std::string("studio/") + file);
    }
    open();
    playWrapping(*this);
    EXPECT_THAT(departures_, ElementsAre(SceneId::Map));
    // One error for each of the four damaged files, although the whole game was played without
    // them.
    EXPECT_EQ(takeErrors().size(), 4u);
}

}  // namespace
}  // namespace pearl
