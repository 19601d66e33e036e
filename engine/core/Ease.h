#pragma once

namespace pearl {

/// How a movement gathers and loses speed. `In` and `Out` are of rate 2; the `Back` curves overshoot.
enum class Ease { Linear, In, Out, InOut, BackIn, BackOut, BackInOut, BounceOut, Step };

/// How far along the way a movement is when `time`, from 0 to 1, has passed.
float applyEase(Ease ease, float time);

}  // namespace pearl
