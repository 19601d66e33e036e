/*
 * Steps the director through frames and compares what scenes went through with an expected
 * history. Each witness layer adds its mark and a sign to one string owned by the fixture, so
 * "a-b+b!" reads as a leaving, then b entering and finishing its transition. Requests take effect
 * only when frames run, so a test makes its requests, runs frames and then takes the story, which
 * also empties it.
 */
#include "engine/scene/Director.h"

#include "engine/action/Actions.h"
#include "engine/input/Events.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

constexpr Color kGreen{0, 200, 0};

/// Notes its mark and what happens to it: + for entering, ! for the finished transition, - for leaving.
class Witness final : public ColorLayer {
public:
    Witness(char mark, std::string& story) : ColorLayer(kGreen), mark_(mark), story_(story) {
        Events::get().onTouch(this, {.began = [this](Touch*) { return note('t'); }});
        Events::get().onKey(this, {.released = [this](int) { note('k'); }});
    }

    void onEnter() override {
        Node::onEnter();
        note('+');
    }

    void onEnterTransitionFinished() override {
        Node::onEnterTransitionFinished();
        note('!');
    }

    void onExit() override {
        Node::onExit();
        note('-');
    }

private:
    // The true it returns becomes the touch handler's answer to `began`.
    bool note(char what) {
        story_ += {mark_, what};
        return true;
    }

    char mark_;
    std::string& story_;
};

class DirectorTest : public EngineTest {
protected:
    DirectorTest() {
        openWindow();
        director.replaceScene(scene('a'));
        runFrames();
        story.clear();
    }

    // Runs before `story` is destroyed, so a witness that leaves during the shutdown still has a
    // string to write to.
    ~DirectorTest() override { director.shutDown(); }

    Scene* scene(char mark) { return Scene::create(make<Witness>(mark, story)); }
    std::string takeStory() { return std::exchange(story, {}); }

    Director& director = Director::get();
    std::string story;
};

TEST_F(DirectorTest, TheLastRequestOfAFrameWinsAndTheOldSceneGoes) {
    const Weak<Scene> first = director.getRunningScene();
    director.replaceScene(scene('x'));
    director.replaceScene(scene('b'));
    EXPECT_EQ(takeStory(), "");
    runFrames();
    EXPECT_EQ(takeStory(), "a-b+b!");
    EXPECT_FALSE(first);

    director.getRunningScene()->addChild(make<Witness>('c', story));
    EXPECT_EQ(takeStory(), "c+c!");

    // The push displaces the pending x, and later the pop displaces the pending y. Neither was
    // entered, so neither leaves a mark.
    director.replaceScene(scene('x'));
    director.pushScene(scene('p'));
    runFrames();
    director.pushScene(scene('y'));
    director.popScene();
    runFrames();
    EXPECT_EQ(takeStory(), "b-c-p+p!p-b+c+b!c!") << "a push and a pop win as a replacement does";
}

TEST_F(DirectorTest, AFadePassesThroughWhiteAndTakesNoInput) {
    director.replaceScene(FadeTransition::create(1, scene('b')));
    // The middle of the fade: b has entered, but a has yet to leave and b has no finished
    // transition.
    runFor(0.5f);
    EXPECT_TRUE(director.isInTransition());
    EXPECT_EQ(readPixel({10, 10}), kWhite);
    tap({10, 10});
    pressBack();
    EXPECT_EQ(takeStory(), "b+");

    runFor(0.5f);
    EXPECT_EQ(readPixel({10, 10}), kGreen);
    tap({10, 10});
    pressBack();
    EXPECT_EQ(takeStory(), "a-b!btbk");
}

TEST_F(DirectorTest, ARequestDuringAFadeTakesOverFromWhatIsShowing) {
    director.replaceScene(FadeTransition::create(1, scene('b')));
    // At 0.2 s, before the white middle, a is still showing, so b leaves unfinished and the new
    // fade starts from a. At 0.7 s c is showing, so a and c both leave before d enters.
    runFor(0.2f);
    director.replaceScene(FadeTransition::create(1, scene('c')));
    runFor(0.7f);
    director.replaceScene(scene('d'));
    runFrames();
    tap({10, 10});
    EXPECT_EQ(takeStory(), "b+b-c+a-c-d+d!dt");
}

TEST_F(DirectorTest, APushedSceneSilencesTheOneBelowAndPoppingTheLastEnds) {
    director.pushScene(scene('b'));
    runFrames();
    pressBack();
    director.popScene();
    runFrames();
    EXPECT_EQ(takeStory(), "a-b+b!bkb-a+a!");
    EXPECT_FALSE(director.hasEnded());

    director.popScene();
    runFrames();
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(DirectorTest, ComingBackFromTheBackgroundDoesNotJump) {
    Scene* running = director.getRunningScene();
    running->run(moveBy(1, {60, 0}));
    runFrames(10);
    director.stopAnimation();
    // Were these 30 seconds counted, the move would be over and stand at 60 instead of 10.
    runFor(30);
    director.startAnimation();
    runFrames();
    EXPECT_TRUE(isNear(running->getPosition(), {10, 0}));
}

TEST_F(DirectorTest, ALayerIsPositionedByItsCornerButScalesAboutItsMiddle) {
    Layer* layer = Layer::create();
    layer->setPosition({10, 0});
    layer->setScale(0.5f);
    // Half of a 640 by 960 layer is 320 by 480. Shrinking about the middle shifts the corner by
    // 160 and 240, and the position adds 10.
    EXPECT_EQ(layer->getWorldBounds(), (Rect{170, 240, 320, 480}));
    EXPECT_TRUE(isNear(layer->toLocal({170, 240}), {0, 0}));

    layer->setPositionedByAnchor(true);
    EXPECT_EQ(layer->getWorldBounds().center(), (Vec2{10, 0}));
}

}  // namespace
}  // namespace pearl
