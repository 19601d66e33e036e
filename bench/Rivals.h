#pragma once

#include <vector>

#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace pearl {

/// One picture, at its own size, with its lower left corner at each of these places.
struct Batch {
    Image picture;
    std::vector<Vec2> corners;
};

/// Brings back the GL context that was current when it was made.
class ContextKeeper final {
public:
    ContextKeeper();
    void makeCurrent() const;

private:
    SDL_Window* window_;
    void* context_;
};

/// Draws batches with the fewest GL calls, from vertices made beforehand, and blends nothing opaque. It opens a window
/// like the last one opened, and leaves that window's context current.
class BareGl final {
public:
    enum class Onto { Screen, Canvas };

    BareGl(Size size, Onto onto, const std::vector<Batch>& batches);

    void makeCurrent() const { context_.makeCurrent(); }
    /// A call for each batch. The screen is cleared first.
    void draw() const;

private:
    struct Call {
        unsigned int texture;
        bool blended;
        int first;
        int count;
    };

    Onto onto_;
    ContextKeeper context_;
    std::vector<Call> calls_;
};

/// Draws batches through SDL's own renderer, in a window of its own.
class SdlRenderer final {
public:
    SdlRenderer(Size size, const std::vector<Batch>& batches);

    /// Clears the screen, draws, and waits until all is drawn.
    void draw() const;

private:
    struct Copy {
        SDL_Texture* texture;
        Rect place;
    };

    SDL_Renderer* renderer_;
    std::vector<Copy> copies_;
};

/// Waits until the current context has drawn everything.
void finishGl();

/// A ball with a soft edge, on transparency.
Image ball(int side, Color color);

}  // namespace pearl
