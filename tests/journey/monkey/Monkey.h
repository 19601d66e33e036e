#pragma once

#include <map>
#include <string_view>

#include "tests/journey/monkey/Dice.h"
#include "tests/journey/monkey/Sights.h"

namespace pearl {

class Driver;

/// Does to the game what a small child would: now blindly, now to whatever catches the eye, with up to four fingers.
class Monkey {
public:
    /// An absorbed monkey keeps off whatever would end the step, a curious one goes on now and then, and a restless
    /// one goes for the exits and the back key as for anything else.
    enum class Mood { Absorbed, Curious, Restless };

    Monkey(Driver& game, Dice& dice) : game_(game), dice_(dice) {}

    void setMood(Mood mood) { mood_ = mood; }
    /// One event, such as a whole tap or a whole drag. Returns its name.
    std::string_view act();
    bool isTouching() const { return !fingers_.empty(); }
    void letGo();

private:
    /// The finger of whole gestures. The others stay down from one event to another.
    static constexpr long kQuickFinger = 0;
    static constexpr long kSpareFingers = 3;

    void tap();
    void hammer();
    void hold();
    void drag();
    void rub();
    void swipe();
    void tapTwoThings();
    void restFinger();
    void moveRestingFinger();
    void liftRestingFinger();
    void pressBack();
    void visitBackground();

    bool mayTouch(Vec2 spot);
    Vec2 aim();
    Vec2 aimOnce();
    /// Somewhere to take a thing to.
    Vec2 destination();
    long anyRestingFinger();

    /// No time passes in these two, so that several things can happen within one frame.
    void put(long finger, Vec2 location);
    void lift(long finger);
    void slide(long finger, Vec2 location, float seconds);
    void pause(float longest);

    Driver& game_;
    Dice& dice_;
    Sights sights_;
    std::map<long, Vec2> fingers_;
    Mood mood_ = Mood::Curious;
};

}  // namespace pearl
