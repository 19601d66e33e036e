#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

struct SDL_Window;

namespace pearl {

/// The window and its GL context. The game sees a frame of one fixed shape, which is letterboxed into the window.
class View final : public Object {
public:
    /// Null, and logged in one sentence, when there is no window or GL context to be had.
    static View* create(const std::string& title, Size windowSize = {640, 960});

    View(SDL_Window* window, void* context, Size windowSize);
    ~View() override;

    /// The window's first size, narrowed or lowered to a shape between 3:4 and 9:19.5. It never changes.
    Size getFrameSize() const { return frameSize_; }

    /// The design units that fill the frame. Until set, one to a pixel.
    Size getDesignResolution() const { return design_; }
    void setDesignResolution(Size size) { design_ = size; }

    /// The window's size now.
    Size getPixelSize() const;
    /// Where the frame lies in the window now, in whole pixels from the lower left.
    Rect getViewport() const;

    /// Shows what has been drawn.
    void present();

private:
    SDL_Window* window_;
    void* context_;
    Size frameSize_;
    Size design_;
};

}  // namespace pearl
