/*
 * Sets up two ways to draw the same batches of pictures, one by bare GL ES 2 calls and one through
 * SDL's renderer. Each constructor opens a window, uploads the pictures and works out where they
 * go, so that `draw()` only replays a prepared list. Places come in pixels from the lower left
 * corner, and each way turns them into its own coordinates. The bare one draws with the program,
 * vertices and framebuffer that its constructor left bound, so its context must be current when it
 * draws.
 */
#include "bench/Rivals.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace pearl {
namespace {

/// A corner is its place on the screen and its place in the picture.
constexpr const char* kVertexShader = R"(
attribute vec4 corner;
varying mediump vec2 uv;

void main() {
    gl_Position = vec4(corner.xy, 0.0, 1.0);
    uv = corner.zw;
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 uv;

void main() {
    gl_FragColor = texture2D(picture, uv);
}
)";

// The unit square, cut along the diagonal from (0, 0) to (1, 1). Each point serves twice: as a
// share of the picture's size and, with y turned over, as its place in the texture.
constexpr Vec2 kTwoTriangles[] = {{0, 1}, {0, 0}, {1, 1}, {1, 1}, {0, 0}, {1, 0}};

// Four floats in a row, which `bindCorners` hands to the shader as one vec4: `place` in clip space
// as xy, `uv` as zw.
struct Corner {
    Vec2 place;
    Vec2 uv;
};

SDL_Window* openWindow(Size size) {
    SDL_Window* window =
        SDL_CreateWindow("Rival", 0, 0, static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_OPENGL);
    if (!window) throw std::runtime_error(SDL_GetError());
    return window;
}

// The new context is current once SDL has made it, so the keeper built by the empty braces takes
// hold of that one.
ContextKeeper openContext(Size size) {
    if (!SDL_GL_CreateContext(openWindow(size))) throw std::runtime_error(SDL_GetError());
    return {};
}

void useProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A binding counts only from the next link, so it comes first. Index 0 is the one that
    // `bindCorners` fills.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    // The sampler is never set: a uniform starts at 0 after linking, which is the texture unit
    // that `upload` and `draw()` bind to by default.
    glUseProgram(program);
}

GLuint upload(const Image& picture) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.getWidth(), picture.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.getPixels().data());
    // GL's default filter for shrinking wants mipmaps. There are none here, and without this line
    // the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Plain ES 2 takes sizes that are no power of two only with clamping; the default is to
    // repeat.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// The framebuffer stays bound, so whatever this context draws afterwards lands in the texture and
// not in the window.
void bindCanvas(Size size) {
    const GLuint texture = upload(Image(static_cast<int>(size.width), static_cast<int>(size.height)));
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void bindCorners(const std::vector<Corner>& corners) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Corner)), corners.data(),
                 GL_STATIC_DRAW);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
}

}  // namespace

ContextKeeper::ContextKeeper() : window_(SDL_GL_GetCurrentWindow()), context_(SDL_GL_GetCurrentContext()) {}

void ContextKeeper::makeCurrent() const {
    SDL_GL_MakeCurrent(window_, context_);
}

BareGl::BareGl(Size size, Onto onto, const std::vector<Batch>& batches) : onto_(onto), context_(openContext(size)) {
    if (onto == Onto::Canvas) bindCanvas(size);
    useProgram();
    glDisable(GL_DITHER);
    // For colors already multiplied by their alpha: the source is added whole, and the backdrop
    // keeps what the alpha leaves of it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<Corner> corners;
    for (const auto& [picture, places] : batches) {
        const auto first = static_cast<int>(corners.size());
        for (const Vec2 place : places) {
            for (const Vec2 share : kTwoTriangles) {
                const Vec2 point = place + picture.getSize().at(share);
                // From pixels to clip space, -1 to 1: in a width of 640, x = 160 becomes 2 * 160 /
                // 640 - 1 = -0.5. The picture's first row is its top one, which GL holds at v = 0,
                // hence 1 - share.y.
                corners.push_back(
                    {{2 * point.x / size.width - 1, 2 * point.y / size.height - 1}, {share.x, 1 - share.y}});
            }
        }
        // All batches share one buffer, six vertices for each place: after a first batch of three
        // places, the second starts at vertex 18.
        calls_.push_back({upload(picture), !picture.isOpaque(), first, static_cast<int>(corners.size()) - first});
    }
    bindCorners(corners);
    draw();
    // GL keeps an error until it is asked for, so this one check covers the setup as well as the
    // trial drawing.
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("bare GL does not draw");
}

void BareGl::draw() const {
    if (onto_ == Onto::Screen) glClear(GL_COLOR_BUFFER_BIT);
    for (const Call& call : calls_) {
        (call.blended ? glEnable : glDisable)(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, call.texture);
        glDrawArrays(GL_TRIANGLES, call.first, call.count);
    }
}

SdlRenderer::SdlRenderer(Size size, const std::vector<Batch>& batches) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // SDL leaves batching off when a driver is asked for by name, unless this hint turns it on.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_ = SDL_CreateRenderer(openWindow(size), -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) throw std::runtime_error(SDL_GetError());

    for (const auto& [picture, places] : batches) {
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 picture.getWidth(), picture.getHeight());
        const int pitch = picture.getWidth() * static_cast<int>(sizeof(Color));
        if (SDL_UpdateTexture(texture, nullptr, picture.getPixels().data(), pitch) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        SDL_SetTextureBlendMode(texture, picture.isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        for (const Vec2 place : places) {
            // SDL counts from the top, to the picture's upper edge: at a height of 960, a picture
            // 50 high at y = 100 goes to 960 - 100 - 50 = 810.
            const Vec2 fromTop{place.x, size.height - place.y - picture.getSize().height};
            copies_.push_back({texture, Rect::from(fromTop, picture.getSize())});
        }
    }
}

void SdlRenderer::draw() const {
    SDL_RenderClear(renderer_);
    for (const auto& [texture, place] : copies_) {
        const SDL_FRect area{place.x, place.y, place.width, place.height};
        SDL_RenderCopyF(renderer_, texture, nullptr, &area);
    }
    // Hands SDL's queued copies to GL; otherwise `glFinish` could return before they were even
    // issued.
    SDL_RenderFlush(renderer_);
    glFinish();
}

void finishGl() {
    glFinish();
}

Image ball(int side, Color color) {
    Image image(side, side);
    const float radius = static_cast<float>(side) / 2;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const Vec2 middle{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
            // The edge fades over one pixel. With a side of 4, the pixel in column 1 of row 0 lies
            // 1.58 from the middle and is covered by 2 - 1.58 = 0.42; the corner pixel, at 2.12,
            // gets 0.
            const float cover = std::clamp(radius - middle.distanceTo({radius, radius}), 0.0f, 1.0f);
            // Replaces the alpha that the caller gave.
            color.a = static_cast<std::uint8_t>(cover * kOpaque);
            image.at(column, row) = color.premultiplied();
        }
    }
    return image;
}

}  // namespace pearl
