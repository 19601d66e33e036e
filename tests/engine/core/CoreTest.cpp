/*
 * Checks the engine's small foundations: objects that live until a drain unless held, printf-like
 * formatting, colours from text, easing curves and the scheduler. The scheduler tests use a
 * scheduler of their own, which runFrames moves on in steps of 0.1 s, and note what ran. Those
 * steps don't drain the pool, so a test that wants loose objects gone drains it itself.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Color.h"
#include "engine/core/Ease.h"
#include "engine/core/Format.h"
#include "engine/core/Scheduler.h"

namespace pearl {
namespace {

TEST(Object, GoesWithTheFrameUnlessItIsHeld) {
    const Weak<Object> loose = make<Object>();
    Ref<Object> holder = make<Object>();
    const Weak<Object> held = holder.get();
    EXPECT_TRUE(loose);

    FramePool::drain();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(held);

    holder = nullptr;
    EXPECT_FALSE(held);
}

TEST(Format, FillsLikePrintfAndSurvivesWrongArguments) {
    EXPECT_EQ(formatted("%s/%ld_%02d.png", std::string("lips"), 3L, 7), "lips/3_07.png");
    EXPECT_EQ(formatted("%.1f%%", 2.26f), "2.3%");
    EXPECT_EQ(formatted("%s and %s", "one"), "%s and %s");
    EXPECT_EQ(formatted("%d", "text"), "%d");
}

// Each pair of hex digits is a channel: 80 is 128 and 40 is 64, and alpha is 255 when left out.
// "#-f8001" has the right length, but a sign is no digit.
TEST(Color, ParsesOnlyWholeColours) {
    EXPECT_EQ(Color::parse("#ff8001"), (Color{255, 128, 1, 255}));
    EXPECT_EQ(Color::parse("#ff800140"), (Color{255, 128, 1, 64}));
    for (const char* text : {"", "ff8001", "#ff80", "#ff800g", "#-f8001"}) EXPECT_FALSE(Color::parse(text)) << text;
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease :
         {Ease::In, Ease::Out, Ease::InOut, Ease::BackIn, Ease::BackOut, Ease::BackInOut, Ease::BounceOut}) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Starting from 0, it makes step 0 check where the curve begins, and after the loop it
        // holds the value at the curve's end.
        float before = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float now = applyEase(ease, static_cast<float>(step) / 1000);
            ASSERT_NEAR(std::exchange(before, now), now, 0.01f) << step;
        }
        EXPECT_NEAR(before, 1, 1e-5f);
    }
    EXPECT_GT(applyEase(Ease::BackOut, 0.6f), 1.05f);
}

/// Out starts fast and stops gently, In the other way round; each half of InOut is a whole curve at half the size.
TEST(Ease, EachCurveIsWhereItsShapeSaysAtAQuarterAndThreeQuartersOfItsTime) {
    // In is the square of the time, 0.25 * 0.25 = 0.0625, and Out is its mirror, 1 - 0.75 * 0.75 =
    // 0.4375. InOut at a quarter is In halfway through, at half the size: 0.25 / 2 = 0.125.
    const struct {
        Ease ease;
        float atAQuarter;
        float atThreeQuarters;
    } cases[] = {{Ease::Linear, 0.25f, 0.75f},
                 {Ease::In, 0.0625f, 0.5625f},
                 {Ease::Out, 0.4375f, 0.9375f},
                 {Ease::InOut, 0.125f, 0.875f},
                 {Ease::BackIn, -0.06414f, 0.18259f},
                 {Ease::BackOut, 0.81741f, 1.06414f},
                 {Ease::BackInOut, -0.09968f, 1.09968f},
                 {Ease::BounceOut, 0.47266f, 0.97266f},
                 {Ease::Step, 0, 0}};
    for (const auto& [ease, atAQuarter, atThreeQuarters] : cases) {
        EXPECT_NEAR(applyEase(ease, 0.25f), atAQuarter, 1e-4f) << static_cast<int>(ease);
        EXPECT_NEAR(applyEase(ease, 0.75f), atThreeQuarters, 1e-4f) << static_cast<int>(ease);
    }
}

class SchedulerTest : public testing::Test {
protected:
    void runFrames(int frames) {
        while (frames-- > 0) scheduler.update(0.1f);
    }

    Scheduler scheduler;
    Ref<Object> owner = make<Object>();
    std::string calls;
};

TEST_F(SchedulerTest, RunsTasksWhenDueAndEndsThemWithTheirOwner) {
    scheduler.every(owner, "tick", 0.3f, [this](float) { calls += 't'; });
    // The next task has the same owner and name and replaces this one, so x is never noted and the
    // bell rings at 0.5 s, between the ticks at 0.3 and 0.6.
    scheduler.once(owner, "bell", 0.2f, [this](float) { calls += 'x'; });
    scheduler.once(owner, "bell", 0.5f, [this](float) { calls += 'b'; });
    runFrames(9);
    EXPECT_EQ(calls, "tbtt");
    EXPECT_FALSE(scheduler.isScheduled(owner, "bell"));

    owner = nullptr;
    FramePool::drain();
    runFrames(9);
    EXPECT_EQ(calls, "tbtt");
}

TEST_F(SchedulerTest, ARepeatingTaskKeepsToItsIntervalAndHearsTheTimeSinceItRan) {
    std::vector<float> gaps;
    // Due at 0.25, 0.5, 0.75 and 1, the task runs in the frames at 0.3, 0.5, 0.8 and 1. A late run
    // doesn't push back the next one.
    scheduler.every(owner, "tick", 0.25f, [&gaps](float seconds) { gaps.push_back(seconds); });
    runFrames(10);
    EXPECT_THAT(gaps, testing::Pointwise(testing::FloatNear(0.001f), std::vector{0.3f, 0.2f, 0.3f, 0.2f}));
}

TEST_F(SchedulerTest, ATaskMayReplaceItselfOrDropItsOwner) {
    // Takes the owner out of the pool, so that the Ref is its only holder and setting that to null
    // in the task destroys it at once.
    FramePool::drain();
    scheduler.everyFrame(owner, "step", [this, mark = std::string("a")](float) {
        scheduler.everyFrame(owner, "step", [this](float) {
            owner = nullptr;
            calls += 'b';
        });
        // mark lives in the closure that was just replaced, so the scheduler must keep that
        // closure until the call returns.
        calls += mark;
    });
    runFrames(1);
    EXPECT_EQ(calls, "a");
    runFrames(3);
    EXPECT_EQ(calls, "ab");
}

TEST_F(SchedulerTest, WorkFromAnotherThreadWaitsForTheFrame) {
    std::thread::id ranOn;
    std::thread([&] { scheduler.runOnMainThread([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id());
    runFrames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace pearl
