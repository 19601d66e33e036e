#pragma once

#include <string>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace pearl {

class ShaderProgram;

/// A picture as sprites hand it to each other. Empty when it has no texture.
struct SpriteFrame {
    Ref<Texture> texture;
};

/// A node that shows a picture, has its size, and is anchored at its middle.
class Sprite : public Node {
public:
    /// An empty sprite.
    static Sprite* create() { return make<Sprite>(); }
    /// Null, and logged, when the picture is missing or damaged.
    static Sprite* create(const std::string& path);
    static Sprite* create(const SpriteFrame& frame);
    /// Never null: empty when the picture cannot be loaded, for a scene that goes on without it.
    static Sprite* createOrEmpty(const std::string& path);

    Sprite();

    /// False when the picture cannot be loaded; the sprite then stays as it is.
    bool setPicture(const std::string& path);
    Texture* getTexture() const { return texture_; }
    void setTexture(Texture* texture);
    SpriteFrame getFrame() const { return {texture_}; }
    void setFrame(const SpriteFrame& frame) { setTexture(frame.texture); }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    Blend getBlend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    /// Null is the stock program.
    ShaderProgram* getProgram() const { return program_; }
    void setProgram(ShaderProgram* program);

protected:
    void draw(const DrawState& state) override;

private:
    Ref<Texture> texture_;
    Ref<ShaderProgram> program_;
    Blend blend_;
    bool flippedX_ = false;
};

}  // namespace pearl
