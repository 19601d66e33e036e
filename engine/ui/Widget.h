#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace pearl {

/// `Ended` is a release on the widget; a release elsewhere is `Cancelled`.
enum class TouchEvent { Began, Moved, Ended, Cancelled };
enum class CheckEvent { Selected, Unselected };

/// A part of a layout, anchored at its middle. Its children fade with it.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Node* sender, TouchEvent event)>;

    /// Replaces the earlier handler, also from within that handler.
    void setTouchHandler(TouchHandler handler);
    /// On for buttons and check boxes, off for images and texts. A widget refuses touches while it or an ancestor is
    /// hidden, holds one finger at a time, and swallows it. Switched off under a finger, it reports no `Ended`.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
};

/// A picture in a layout.
class ImageView final : public Widget {
public:
    static ImageView* create(const std::string& picture);
};

/// A picture to press.
class Button final : public Widget {
public:
    static Button* create(const std::string& picture);
};

/// A picture that a tap swaps for another.
class CheckBox final : public Widget {
public:
    using CheckHandler = std::function<void(Node* sender, CheckEvent event)>;

    static CheckBox* create(const std::string& picture, const std::string& selectedPicture);

    /// Called after a tap has changed the state; `setSelected` does not call it.
    void setCheckHandler(CheckHandler handler);
    bool isSelected() const;
    void setSelected(bool selected);
};

/// Words in a layout.
class Text final : public Widget {
public:
    static Text* create(const std::string& text, const std::string& font, float fontSize);

    const std::string& getText() const;
    void setText(const std::string& text);
};

}  // namespace pearl
