#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "Classes/codebase/component/runtimetool/tool_core/Tool.h"
#include "Classes/scene/SceneTable.h"
#include "Classes/shell/GameData.h"
#include "Classes/util/PZAudioUtil.h"
#include "engine/core/Random.h"
#include "tests/journey/monkey/Guide.h"
#include "tests/journey/monkey/Monkey.h"

namespace pearl {
namespace {

using Mood = Monkey::Mood;

constexpr long kFixedSeeds = 22;
constexpr long kFixedEvents = 2000;
constexpr int kStormEvents = 700;
/// Some storms end restlessly, to leave their scene in the middle of things.
constexpr int kRestlessEvents = 60;
/// A storm that has left its scene blows on for so long, through the loading screen and into the next one.
constexpr int kEventsAway = 60;
constexpr int kEventsBetweenDraws = 200;
constexpr float kQuietSeconds = 3;
/// In sixtieths of a second. On a slow machine more happens between two frames.
constexpr int kFrameLengths[] = {1, 2, 3, 4, 6, 6};
constexpr int kGuideFrameLength = 3;
constexpr Mood kMoods[] = {Mood::Absorbed, Mood::Absorbed, Mood::Absorbed, Mood::Curious,
                           Mood::Curious,  Mood::Curious,  Mood::Curious,  Mood::Restless};

std::optional<long> readNumber(const char* variable) {
    const char* text = std::getenv(variable);
    return text ? std::optional(std::stol(text)) : std::nullopt;
}

/// tools/monkey asks for one seed at a time.
auto chooseSeeds() {
    const std::optional<long> seed = readNumber("PEARL_MONKEY_SEED");
    return seed ? testing::Range(*seed, *seed + 1) : testing::Range(1L, kFixedSeeds + 1);
}

/// The tags of the tools that are locked, or lie about askew.
std::vector<std::string> findStrayTools(const Node* node) {
    std::vector<std::string> tags;
    if (!node->isVisible()) return tags;
    if (const auto* tool = dynamic_cast<const Tool*>(node)) {
        const Sprite* picture = tool->getUseSprite();
        const bool isHome =
            picture->getPosition().distanceTo(tool->getOriginUse()) < 2 && std::abs(picture->getRotation()) < 1;
        if (tool->isActionLock() || (picture->isVisible() && !isHome)) tags.push_back(tool->getToolTag());
    }
    for (const Node* child : node->getChildren()) std::ranges::move(findStrayTools(child), std::back_inserter(tags));
    return tags;
}

/// Storms the game again and again. The seed decides everything, and fewer events are the beginning of more.
class MonkeyTest : public GameTest, public testing::WithParamInterface<long> {
protected:
    void SetUp() override {
        Random::seed(GetParam());
        launch(dice_.oneOf(kScreens));
        guide_.emplace(*this, dice_);
        setFrameRunner([this] {
            if (++ticks_ % frameLength_ == 0) Director::get().runFrame(false);
        });
    }

    void waitForScene() {
        ASSERT_TRUE(runUntil([] { return !Guide::isBetweenScenes(); })) << "no scene comes";
    }

    void open(SceneId scene) {
        GameData::getInstance()->setupDressDataMap();
        GameData::getInstance()->setModelId(1 + dice_.below(4));
        GameData::getInstance()->setIsFromHomePage(dice_.oneIn(4));
        // In silence no looping sound could be caught.
        if (!PZAudioUtil::getInstance()->getAudioState()) PZAudioUtil::getInstance()->switchAllAudio();
        GameController::getInstance()->enter(scene);
        waitForScene();
    }

    void storm(long events) {
        frameLength_ = dice_.oneOf(kFrameLengths);
        const Mood mood = dice_.oneOf(kMoods);
        const int restlessFrom = dice_.oneIn(4) ? kStormEvents - kRestlessEvents : kStormEvents;
        const std::optional<SceneId> start = Guide::getScene();
        for (int event = 0, away = 0; event < events && away < kEventsAway && !HasFailure() && !hasQuit(); ++event) {
            monkey_.setMood(event < restlessFrom ? mood : Mood::Restless);
            if (away > 0 || Guide::getScene() != start) ++away;
            const std::string_view scene = Guide::nameOf(Guide::getScene());
            const std::string_view deed = monkey_.act();
            ++tally_[scene];
            if (++done_ % kEventsBetweenDraws == 0) Director::get().drawScreen();
            expectAllWell(formatted("event %d (%s, %s)", done_, scene, deed));
        }
        monkey_.letGo();
        frameLength_ = kGuideFrameLength;
        runFor(kQuietSeconds);
        waitForScene();
        expectAllWell(formatted("the storm that ended with event %d", done_));
    }

    void expectAllWell(const std::string& moment) {
        EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "after " << moment;
        if (monkey_.isTouching()) return;
        EXPECT_THAT(AudioPlayer::get().getLoopingEffects(), testing::IsEmpty()) << "no finger is down after " << moment;
    }

    void expectWayOn() {
        const std::string_view scene = Guide::nameOf(Guide::getScene());
        const std::string picture = formatted("monkey-%d-%d-%s", GetParam(), done_, scene);
        snapshot(picture);
        EXPECT_THAT(findStrayTools(Director::get().getRunningScene()), testing::IsEmpty()) << "after event " << done_;
        const bool finishes = !dice_.oneIn(3);
        if (!(finishes ? guide_->finishScene() : guide_->leaveScene())) {
            snapshot(picture + "-dead-end");
            FAIL() << "after event " << done_ << " the " << scene << " cannot be " << (finishes ? "finished" : "left");
        }
        waitForScene();
        expectAllWell(formatted("going on from the %s", scene));
    }

    /// Whether the player has said yes to leaving the game. Frames still run then, so the next storm can follow.
    bool hasQuit() const { return Director::get().hasEnded() && countHostCalls("endSession") > 0; }

    Dice dice_{static_cast<unsigned long>(GetParam())};
    Monkey monkey_{*this, dice_};
    std::optional<Guide> guide_;
    long ticks_ = 0;
    int frameLength_ = kGuideFrameLength;
    long done_ = 0;
    std::map<std::string_view, long> tally_;
};

TEST_P(MonkeyTest, CannotBreakTheGame) {
    const long events = readNumber("PEARL_MONKEY_EVENTS").value_or(kFixedEvents);
    // Said beforehand, because a crash has no last words.
    std::cout << "To repeat this: ./check --monkey " << events << ' ' << GetParam() << std::endl;

    // Successive seeds begin in successive scenes of the table, and then on the splash.
    const SceneTable scenes = allScenes();
    if (const long row = GetParam() % (std::ssize(scenes) + 1); row < std::ssize(scenes)) {
        open(std::next(scenes.begin(), row)->first);
    }
    while (true) {
        guide_->playSome();
        storm(std::min<long>(kStormEvents, events - done_));
        if (!HasFailure() && !hasQuit()) expectWayOn();
        if (HasFailure() || done_ == events) break;
        if (hasQuit() || !dice_.oneIn(4)) open(guide_->chooseScene());
        takeHostCalls();
    }
    for (const auto& [scene, count] : tally_) std::cout << "events in " << scene << ": " << count << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, chooseSeeds(), testing::PrintToStringParamName());

}  // namespace
}  // namespace pearl
