/*
 * Turns dice rolls into finger and system events for the game. An event starts with a fresh look
 * at the screen, draws a habit by weight, performs it and pauses. Gestures pick their spots
 * through aim and destination and touch the game through put, slide and lift, which keep fingers_
 * in step with the fingers the game believes to be down. Finger 0 is up again after its gesture,
 * while fingers 1 to 3 may rest across events.
 */
#include "tests/journey/monkey/Monkey.h"

#include <algorithm>
#include <numeric>

#include "engine/input/Events.h"
#include "engine/platform/Application.h"
#include "tests/support/Driver.h"

namespace pearl {
namespace {

/// A curious monkey gives in to one in so many urges to go on, or to press the back key.
constexpr int kSelfControl = 12;

}  // namespace

std::string_view Monkey::act() {
    static constexpr struct Habit {
        std::string_view name;
        int weight;
        void (Monkey::*perform)();
    } kHabits[] = {
        {"tap", 32, &Monkey::tap},
        {"hammering", 5, &Monkey::hammer},
        {"hold", 4, &Monkey::hold},
        {"drag", 13, &Monkey::drag},
        {"rub", 4, &Monkey::rub},
        {"swipe", 9, &Monkey::swipe},
        {"two taps at once", 6, &Monkey::tapTwoThings},
        {"finger put down", 7, &Monkey::restFinger},
        {"resting finger moved", 6, &Monkey::moveRestingFinger},
        {"resting finger lifted", 10, &Monkey::liftRestingFinger},
        {"back key", 2, &Monkey::pressBack},
        {"trip to the background", 2, &Monkey::visitBackground},
    };
    // The weights add up to 100, so for now they read as percentages, but the total follows the
    // table when a habit is added.
    static constexpr int kTotal =
        std::accumulate(kHabits, std::end(kHabits), 0, [](int sum, const Habit& habit) { return sum + habit.weight; });

    // Taken once per event: a gesture goes by the places as they were at its start, even if things
    // move meanwhile.
    sights_ = Sights::look();
    const Habit* habit = kHabits;
    // A roll of 40 passes the tap (40 - 32 = 8) and the hammering (8 - 5 = 3) and stops at the
    // hold, as 3 is below 4. The roll is below the total, so the walk cannot run off the table.
    for (int roll = dice_.below(kTotal); roll >= habit->weight; ++habit) roll -= habit->weight;
    (this->*habit->perform)();
    pause(dice_.oneIn(20) ? 1.5f : 0.08f);
    return habit->name;
}

// The loop ends because lift takes the finger out of the map.
void Monkey::letGo() {
    while (isTouching()) lift(fingers_.begin()->first);
}

// Events

void Monkey::tap() {
    put(kQuickFinger, aim());
    pause(0.06f);
    lift(kQuickFinger);
}

void Monkey::hammer() {
    const Vec2 spot = aim();
    // Two to four taps. Down and up come without a frame between them, so the game gets both at
    // once.
    for (int taps = 2 + dice_.below(3); taps > 0; --taps) {
        put(kQuickFinger, spot);
        lift(kQuickFinger);
        pause(0.15f);
    }
}

void Monkey::hold() {
    put(kQuickFinger, aim());
    game_.runFor(dice_.between(0.25f, 0.7f));
    lift(kQuickFinger);
}

void Monkey::drag() {
    const Vec2 start = aim();
    put(kQuickFinger, start);
    // Tools and items only come out upwards.
    if (!dice_.oneIn(4)) slide(kQuickFinger, start + Vec2{0, 110}, 0.1f);
    const Vec2 goal = destination();
    slide(kQuickFinger, goal, dice_.between(0, 0.25f));
    lift(kQuickFinger);
}

void Monkey::rub() {
    const Vec2 start = aim();
    const Vec2 middle = destination();
    put(kQuickFinger, start);
    slide(kQuickFinger, start + Vec2{0, 110}, 0.1f);
    // Two to six strokes, each ending at most 130 from the middle along either axis.
    for (int strokes = 2 + dice_.below(5); strokes > 0; --strokes) slide(kQuickFinger, dice_.near(middle, 130), 0.1f);
    lift(kQuickFinger);
}

void Monkey::swipe() {
    const Vec2 start = aim();
    // The sign gives the direction, so swipes go both ways along either axis.
    const float length = dice_.between(-400, 400);
    const Vec2 way = dice_.oneIn(4) ? Vec2{0, length} : Vec2{length, 0};
    put(kQuickFinger, start);
    slide(kQuickFinger, start + way, dice_.between(0.03f, 0.25f));
    lift(kQuickFinger);
}

void Monkey::tapTwoThings() {
    // Borrows the last spare finger. If that one was resting, put lifts it first and its rest is
    // over.
    long pair[] = {kQuickFinger, kSpareFingers};
    const Vec2 first = aim();
    put(pair[0], first);
    // One time in four both fingers land within 20 of each other, and so often on the same thing.
    put(pair[1], dice_.oneIn(4) ? Sights::onScreen(dice_.near(first, 20)) : aim());
    pause(0.06f);
    // Lets either finger be the first to go up.
    if (dice_.oneIn(2)) std::swap(pair[0], pair[1]);
    for (const long finger : pair) lift(finger);
}

void Monkey::restFinger() {
    // Draws from 1 to 3. A finger that is already down is lifted and put down at the new spot.
    const long finger = 1 + dice_.below(kSpareFingers);
    const Vec2 start = aim();
    put(finger, start);
    if (dice_.oneIn(2)) slide(finger, start + Vec2{0, 110}, 0.1f);
}

void Monkey::moveRestingFinger() {
    const long finger = anyRestingFinger();
    const Vec2 goal = destination();
    slide(finger, goal, dice_.between(0, 0.25f));
}

void Monkey::liftRestingFinger() {
    lift(anyRestingFinger());
}

// A restless monkey always presses the key, a curious one once in 12 times and an absorbed one
// never. Otherwise it taps, so the event is not lost.
void Monkey::pressBack() {
    mood_ == Mood::Restless || (mood_ == Mood::Curious && dice_.oneIn(kSelfControl)) ? game_.pressBack() : tap();
}

void Monkey::visitBackground() {
    // The map is emptied along with the game's own touches. Otherwise a later event would move or
    // lift a finger the game no longer knows.
    fingers_.clear();
    Events::get().cancelTouches();
    Application::current()->onEnterBackground();
    AudioPlayer::get().setSuspended(true);
    game_.runFor(dice_.between(0, 20));
    Application::current()->onEnterForeground();
    AudioPlayer::get().setSuspended(false);
}

// Where to

bool Monkey::mayTouch(Vec2 spot) {
    const auto isHit = [spot](const Rect& place) { return place.contains(spot); };
    if (mood_ == Mood::Restless) return true;
    // Exits are out of bounds for both other moods. Only the ways on are left to the curious
    // monkey's dice.
    if (std::ranges::any_of(sights_.exits, isHit)) return false;
    return std::ranges::none_of(sights_.waysOn, isHit) || (mood_ == Mood::Curious && dice_.oneIn(kSelfControl));
}

// Draws until a spot is allowed, which also filters blind taps that happen to hit a forbidden
// button.
Vec2 Monkey::aim() {
    while (true) {
        if (const Vec2 spot = aimOnce(); mayTouch(spot)) return spot;
    }
}

Vec2 Monkey::aimOnce() {
    const Sights::Places anywhere{Sights::screen()};
    // Repeated entries are weights: tools and items have 3 chances in 13 each, exits 1. An empty
    // kind is drawn again, and the loop ends because the whole screen is never empty.
    const Sights::Places* const kinds[] = {&anywhere,        &anywhere,      &sights_.exits, &sights_.waysOn,
                                           &sights_.buttons, &sights_.tools, &sights_.tools, &sights_.tools,
                                           &sights_.items,   &sights_.items, &sights_.items, &sights_.pictures,
                                           &sights_.pictures};
    while (true) {
        if (const Sights::Places* places = dice_.oneOf(kinds); !places->empty()) {
            return dice_.within(dice_.oneOf(*places));
        }
    }
}

Vec2 Monkey::destination() {
    // Three times in four a picture is the goal, if there is any.
    return dice_.within(sights_.pictures.empty() || dice_.oneIn(4) ? Sights::screen() : dice_.oneOf(sights_.pictures));
}

/// Puts one down if there is none.
long Monkey::anyRestingFinger() {
    // Without this the draw below would divide by a count of zero.
    if (fingers_.empty()) restFinger();
    return std::next(fingers_.begin(), dice_.below(std::ssize(fingers_)))->first;
}

// Fingers

void Monkey::put(long finger, Vec2 location) {
    // The game gets an up between two downs of the same finger.
    if (fingers_.contains(finger)) lift(finger);
    fingers_[finger] = location;
    Events::get().fingerDown(finger, location);
}

void Monkey::lift(long finger) {
    fingers_.erase(finger);
    Events::get().fingerUp(finger);
}

void Monkey::slide(long finger, Vec2 location, float seconds) {
    const Vec2 goal = Sights::onScreen(location);
    // The finger must be down, or at() throws. The map holds the goal from here on, while the game
    // is led there step by step.
    const Vec2 start = std::exchange(fingers_.at(finger), goal);
    // At least one step, so a slide of 0 seconds still moves the finger. The last step has the
    // fraction 1 and lands on the goal.
    const int steps = 1 + static_cast<int>(seconds / Driver::kFrame);
    for (int step = 1; step <= steps; ++step) {
        Events::get().fingerMoved(finger, lerp(start, goal, static_cast<float>(step) / static_cast<float>(steps)));
        game_.runFrames();
    }
}

void Monkey::pause(float longest) {
    // Rounds down, so a short pause may be no frame at all.
    game_.runFrames(static_cast<int>(dice_.between(0, longest) / Driver::kFrame));
}

}  // namespace pearl
