/*
 * Turns a string into a texture that the sprite shows. Each change of text or wrap width goes
 * through `render`, which opens the font, measures the text, has SDL_ttf draw it and copies the
 * coverage into an image. A step that fails gives an empty image, and the label then has no
 * texture.
 */
#include "engine/scene/Label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

/// The longest side of a label, in pixels.
constexpr int kMaxSide = 4096;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Font openFont(const std::string& path, float size) {
    // SDL_ttf is started once, by the first label with text; if that fails, no later font opens
    // either.
    static const bool ready = TTF_Init() == 0;
    const std::string file = Files::get().resolve(path);
    const int points = std::clamp<int>(std::lround(size), 1, kMaxSide);
    Font font(ready && !file.empty() ? TTF_OpenFont(file.c_str(), points) : nullptr, TTF_CloseFont);
    if (!font) Log::badFile(path, "the font cannot be read");
    return font;
}

/// White, premultiplied by the coverage that the surface has in its alpha.
Image toImage(const SDL_Surface& surface) {
    Image image(surface.w, surface.h);
    for (int row = 0; row < surface.h; ++row) {
        // Rows lie `pitch` bytes apart, which can be more than the pixels take up, so the step is
        // made in bytes.
        const auto* bytes = static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{row} * surface.pitch;
        for (int column = 0; column < surface.w; ++column) {
            const auto alpha =
                static_cast<Uint8>(reinterpret_cast<const Uint32*>(bytes)[column] >> surface.format->Ashift);
            image.at(column, row) = {alpha, alpha, alpha, alpha};
        }
    }
    return image;
}

Image typeset(const std::string& text, TTF_Font* font, float wrapWidth) {
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0 || height <= 0 || height > kMaxSide) return {};
    // A line must have room for one letter at least.
    const int limit = wrapWidth > 0 ? std::clamp<int>(std::lround(wrapWidth), height, kMaxSide) : kMaxSide;
    // `width` is that of the text unwrapped: 1000 pixels at a limit of 300 need at least 1 + 3
    // lines. This turns down a text that is far too long before it is drawn. Breaking between
    // words can take more lines, so the height is checked again afterwards.
    const auto fewestLines = 1 + std::max<long>(std::ranges::count(text, '\n'), width / limit);
    if (!verify(fewestLines * height <= kMaxSide, "a text is too long for a label")) return {};

    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    // A wrap length of 0 makes SDL_ttf break at newlines only.
    const Surface surface(
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, kOpaque}, width > limit ? limit : 0),
        SDL_FreeSurface);
    return surface && surface->h <= kMaxSide ? toImage(*surface) : Image();
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& font, float fontSize) {
    return make<Label>(text, font, fontSize);
}

Label::Label(std::string text, std::string font, float fontSize)
    : text_(std::move(text)), font_(std::move(font)), fontSize_(fontSize) {
    render();
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    render();
}

void Label::setWrapWidth(float width) {
    if (std::exchange(wrapWidth_, width) != width) render();
}

void Label::render() {
    Image image;
    if (!text_.empty()) {
        if (const Font font = openFont(font_, fontSize_)) image = typeset(text_, font.get(), wrapWidth_);
    }
    setTexture(image.isEmpty() ? nullptr : make<Texture>(image));
    setContentSize(image.getSize());
}

}  // namespace pearl
