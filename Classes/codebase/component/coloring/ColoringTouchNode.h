/*
 * Adds touch input to either kind of colouring page. The handler is registered in the constructor,
 * and its result is that of `coloring`, so a touch that fills nothing is not swallowed.
 */
#pragma once

#include "Classes/codebase/component/coloring/ColoringLineFrameNode.h"
#include "engine/input/Events.h"

namespace pearl {

/// Makes a page colour under the finger. It swallows the touches that colour something.
template <std::derived_from<ColoringNode> Page>
class TouchColoring : public Page {
public:
    TouchColoring() {
        Events::get().onTouch(this, {.began = [this](Touch* touch) {
                                  const Vec2 point = touch->getLocation();
                                  // The outline test comes first because `coloring` remembers the
                                  // region it is given. A touch turned away here leaves the region
                                  // filled last as it was.
                                  return (!ignoresOutside_ || this->insideLineframe(point)) && this->coloring(point);
                              }});
    }

    bool getIgnoreOutOfLineframe() const { return ignoresOutside_; }
    void setIgnoreOutOfLineframe(bool ignores) { ignoresOutside_ = ignores; }

private:
    bool ignoresOutside_ = false;
};

class ColoringTouchNode final : public TouchColoring<ColoringNode> {
public:
    static ColoringTouchNode* create(const std::string& regionMap, const std::string& lineArt) {
        return makeAndInit<ColoringTouchNode>(regionMap, lineArt);
    }
};

class ColoringLineFrameTouchNode final : public TouchColoring<ColoringLineFrameNode> {
public:
    static ColoringLineFrameTouchNode* createWithCanvas(RenderTexture* canvas) {
        return makeAndInit<ColoringLineFrameTouchNode>(canvas);
    }
};

}  // namespace pearl
