#pragma once

#include <string>

#include "Classes/codebase/component/scribble/ScribblePatternNode.h"

namespace pearl {

class Touch;

/// The decoration that the player colours in the designers, centred on the node's origin. A brush keeps to the region
/// in which the finger came down, and takes touches anywhere; powder is sprinkled wherever the finger goes.
class ScribblePatternItem final : public Node {
public:
    enum class Type { Brush = 0, Powder = 1 };

    /// Never null: without its pictures the item has nothing to paint on.
    static ScribblePatternItem* create(int number);
    static std::string getRootPath() { return "content/DIY/decoration"; }

    bool initWithFile(int number);
    /// Switches to another decoration's regions. The size and what has been painted stay.
    void changeDisplayAndPattern(int number);
    int getNumber() const { return number_; }

    /// Where to choose the brush and the colour.
    ScribblePatternNode* getScribblePatternNode() const { return patternNode_; }
    void setType(Type type);
    void usePowderPenName(const std::string& picture) { powderPenName_ = picture; }

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded();
    void movePowder(Touch* touch);
    void keepSprinkling(Vec2 point);
    void sprinkle(Vec2 point);
    Sprite* picture() const;

    Type type_ = Type::Brush;
    Ref<ScribblePatternNode> patternNode_;
    Ref<Sprite> display_;
    int number_ = 0;
    std::string powderPenName_;
    Vec2 powderStart_;
};

}  // namespace pearl
