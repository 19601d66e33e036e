/*
 * Carries tools to the figure's eyes with simulated touches and follows the sticker from the tool
 * to the bone and back again. A sticker that is laid shows on the bone while the tool's own
 * picture is hidden or the tool disabled, and both must be restored when it comes off. Coming off
 * takes time, so most checks are made on either side of a wait.
 */
#include "tests/tools/ToolFixture.h"

namespace pearl {
namespace {

constexpr Vec2 kLeftEye = kFigurePlace + Vec2{-60, 200};
constexpr Vec2 kRightEye = kFigurePlace + Vec2{60, 200};

class StickerLogicTest : public ToolFixture {
protected:
    // Jumps to the target and then slides a little, so that the logic gets moves there before the
    // release.
    void carry(Vec2 from, Vec2 to) {
        grab(from);
        leapTo(to);
        slide({1, 0}, 2);
        release();
    }

    // Works only for bones that have a skin; the plain sprite used further down is read through
    // `getDisplay`.
    Skin* skinOf(const std::string& bone) const { return figure_->getBone(bone)->getSkin(); }
    int opacityOf(const std::string& bone) const { return skinOf(bone)->getOpacity(); }
};

TEST_F(StickerLogicTest, APatchSlidesOffAndItsToolComesBack) {
    Tool* tool = addWorker("LogicEyeMask_2", {.boneName = "{eye_l,nose}"});
    // The right eye is not among the named bones, so this carry must leave no report.
    carry(kWorkerPlace, kRightEye);
    carry(kWorkerPlace, kLeftEye);
    // Set only after the release, and still played, because the effect waits until the patch has
    // slid off.
    tool->setAfterState(manager()->addAfterEffect("SpyAfter"));
    EXPECT_EQ(heard(), "done:eye_l");
    EXPECT_EQ(skinOf("eye_l")->getTexture(), tool->getUseSprite()->getTexture());
    EXPECT_EQ(tool->getUseSprite()->getOpacity(), 0);

    // The patch is still sliding at 1.7 seconds; by 1.9 the skin is back in place but transparent,
    // ready for another use.
    runFor(1.7f);
    EXPECT_LT(skinOf("eye_l")->getWorldPosition().y, kLeftEye.y - 40);
    runFor(0.2f);
    EXPECT_TRUE(isNear(skinOf("eye_l")->getWorldPosition(), kLeftEye));
    EXPECT_EQ(opacityOf("eye_l"), 0);
    EXPECT_EQ(tool->getUseSprite()->getOpacity(), kOpaque);
    EXPECT_EQ(heard(), "worker.after");
}

TEST_F(StickerLogicTest, OneStickerIsOnAtATimeUntilItIsTappedOrItsTimeIsUp) {
    // Two tools in one place would compete for the same touch.
    const Vec2 otherPlace = kWorkerPlace + Vec2{-200, 0};
    for (const bool byTap : {true, false}) {
        const char* logic = byTap ? "FreckleLogic" : "FreckleLogic_1";
        SCOPED_TRACE(logic);
        Tool* tool = addWorker(logic, {.boneName = "eye_", .targetPath = "select.png"});
        Tool* other = addWorker(logic, {.boneName = "eye_", .targetPath = "select.png"});
        other->setPosition(otherPlace);

        carry(kWorkerPlace, kLeftEye);
        // Refused although the right eye is free, because a sticker is already on.
        carry(otherPlace, kRightEye);
        EXPECT_EQ(heard(), "done:eye_l worker.cancelled");
        EXPECT_EQ(opacityOf("eye_l"), kOpaque);
        EXPECT_EQ(opacityOf("eye_r"), 0);
        // FreckleLogic holds its sticker until a tap, however long that takes, while
        // FreckleLogic_1 lets go within 1.1 seconds.
        runFor(byTap ? 5 : 1.1f);
        if (byTap) tap(kLeftEye);
        runFor(0.5f);
        // The tool stays disabled while its sticker is leaving, and is usable 0.8 seconds after
        // the tap or the wait.
        EXPECT_FALSE(tool->isEnable());
        runFor(0.3f);
        EXPECT_TRUE(tool->isEnable());
        EXPECT_EQ(opacityOf("eye_l"), 0);
        EXPECT_TRUE(isNear(skinOf("eye_l")->getWorldPosition(), kLeftEye));

        carry(kWorkerPlace, kLeftEye);
        EXPECT_EQ(heard(), "done:eye_l");
        // Both tools go while the second sticker is still on, so the clear has to deal with an
        // unfinished one.
        tool->removeFromParent();
        other->removeFromParent();
        manager()->clear(true);
        manager()->registerManager(content_, 49);
        runFrames();
        EXPECT_TRUE(manager()->getChildren().empty());
    }
}

TEST_F(StickerLogicTest, AStickerOnABoneWithoutASkinComesOffButOnlyForItsOwnLogic) {
    figure_->getBone("eye_l")->setDisplay(0, Sprite::create("patch.png"));
    // Unlike a skin, such a display is measured in the armature's space.
    figure_->setPosition({});
    // Has to be read after the figure has moved.
    const Vec2 eye = figure_->getBone("eye_l")->getWorldPosition();
    Tool* tool = addWorker("FreckleLogic", {.boneName = "eye_l", .targetPath = "select.png"});
    Tool* other = addWorker("FreckleLogic", {.boneName = "eye_l", .targetPath = "select.png"});
    carry(kWorkerPlace, eye);

    // The second tool names the same bone, but neither its touch nor its clearing may remove a
    // sticker it did not lay.
    other->getLogic()->touchMove(eye, eye);
    other->getLogic()->clearResults();
    runFor(1);
    EXPECT_EQ(figure_->getDisplay("eye_l")->getOpacity(), kOpaque);
    EXPECT_FALSE(tool->isEnable());

    tap(eye);
    runFor(1);
    EXPECT_EQ(figure_->getDisplay("eye_l")->getOpacity(), 0);
    EXPECT_TRUE(tool->isEnable());
}

TEST_F(StickerLogicTest, EyeMasksAreLaidOneByOneAndGivenBackByATap) {
    Tool* tool = addWorker("LogicEyeMask_1", {.boneName = "{eye_l,eye_r}"}, "DefaultEyeMask_1");
    tool->setUsingState(manager()->addUsingEffect("UsingEyeMask_1"));
    tool->setAfterState(manager()->addAfterEffect("AfterEyeMask_1"));
    // On a shelf, the tool's place in its parent is not its place on the screen.
    Node* page = Node::create();
    page->setPosition({100, 0});
    content_->addChild(page);
    page->addChild(tool);
    // Takes off the page's offset of 100, so on the screen the tool is where the other tests have
    // it.
    tool->setPosition(kWorkerPlace - page->getPosition());
    const Vec2 leftHalf = kWorkerPlace - Vec2{20, 0};
    const Vec2 rightHalf = kWorkerPlace + Vec2{20, 0};
    // Waits for fades, then writes one letter per mask: the tool's left and right, then the face's
    // left and right. M means fully opaque. Each call moves time on by 0.6 seconds.
    const auto masks = [&] {
        runFor(0.6f);
        std::string text;
        for (const Node* mask : {tool->getChildByName("LeftEyeMask"), tool->getChildByName("RightEyeMask"),
                                 figure_->getDisplay("eye_l"), figure_->getDisplay("eye_r")}) {
            text += mask->getOpacity() == kOpaque ? 'M' : '-';
        }
        return text;
    };

    grab(leftHalf);
    EXPECT_EQ(masks(), "-M--");
    release();
    EXPECT_EQ(masks(), "MM--");

    drag(leftHalf, leftHalf + Vec2{0, 100});
    // No wait comes before this press, so the mask is taken while it is still returning.
    press(leftHalf);
    slide({0, 20});
    EXPECT_EQ(masks(), "-M--") << "taken again while it was fading back in";
    release();
    masks();

    carry(leftHalf, kRightEye);
    // The left half is already empty, so nothing is picked up and no third report is heard.
    carry(leftHalf, kLeftEye);
    EXPECT_EQ(masks(), "-M-M");
    // A mask may go on either eye; the tool's right one lands on the left.
    carry(rightHalf, kLeftEye);
    EXPECT_EQ(masks(), "--MM");
    EXPECT_EQ(heard(), "done:eye_r done:eye_l");

    tap(kRightEye);
    // The mask returns to the half it came from, not to the half matching the eye.
    EXPECT_EQ(masks(), "M-M-");
    EXPECT_EQ(opacityOf("h_close_eye1"), kOpaque);
    tap(kLeftEye);
    EXPECT_EQ(masks(), "MM--");
    // This bone stays opaque as long as one mask is on, and goes clear with the last.
    EXPECT_EQ(opacityOf("h_close_eye1"), 0);

    carry(leftHalf, kLeftEye);
    // Clearing gives a laid mask back without a tap.
    tool->getLogic()->clearResults();
    EXPECT_EQ(masks(), "MM--");
}

}  // namespace
}  // namespace pearl
