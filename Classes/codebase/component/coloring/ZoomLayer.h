#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace pearl {

class Touch;

/// A layer of its content's size, in which two fingers zoom the content and one pans it. It always fills the layer.
class ZoomLayer final : public ColorLayer {
public:
    /// Null without content.
    static ZoomLayer* create(Node* content) { return content ? make<ZoomLayer>(content) : nullptr; }

    explicit ZoomLayer(Node* content);

private:
    void follow(const std::vector<Touch*>& touches);
    void pinch(const Touch* first, const Touch* second);
    void placeContent(Vec2 corner);

    Ref<Node> content_;
};

}  // namespace pearl
