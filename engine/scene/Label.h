#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace pearl {

/// White text in a TrueType font, to be tinted with `setColor`. Its content size is that of the text.
class Label final : public Sprite {
public:
    /// A font that cannot be loaded is logged, and the label stays empty.
    static Label* create(const std::string& text, const std::string& font, float fontSize);

    Label(std::string text, std::string font, float fontSize);

    const std::string& getText() const { return text_; }
    void setText(const std::string& text);
    /// Breaks the text into centred lines no wider than this; 0 for a single line.
    void setWrapWidth(float width);

private:
    void render();

    std::string text_;
    std::string font_;
    float fontSize_;
    float wrapWidth_ = 0;
};

}  // namespace pearl
