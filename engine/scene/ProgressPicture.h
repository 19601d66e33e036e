#pragma once

#include "engine/scene/Sprite.h"

namespace pearl {

/// A sprite of which only a part shows, growing like a bar. It starts at 0 percent.
class ProgressPicture final : public Sprite {
public:
    /// Empty when the picture cannot be loaded.
    static ProgressPicture* create(const std::string& path);

    float getPercent() const { return percent_; }
    void setPercent(float percent);
    /// The point, in shares of the picture, that the bar grows from.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// 1 for an axis along which the bar grows, 0 for one that always shows whole.
    void setChangeRate(Vec2 rate) { changeRate_ = rate; }

protected:
    void draw(const DrawState& state) override;

private:
    float percent_ = 0;
    Vec2 midpoint_;
    Vec2 changeRate_{1, 0};
};

}  // namespace pearl
