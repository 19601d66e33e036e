#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace pearl {

class Label;
class Touch;

/// `Ended` is a release on the widget; a release elsewhere is `Cancelled`.
enum class TouchEvent { Began, Moved, Ended, Cancelled };
enum class CheckEvent { Selected, Unselected };

/// A part of a layout, anchored at its middle. Its children fade with it. One whose picture cannot be loaded is
/// blank, but can still be touched.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Node* sender, TouchEvent event)>;

    /// Replaces the earlier handler, also from within that handler.
    void setTouchHandler(TouchHandler handler) { touchHandler_ = std::move(handler); }
    /// On for buttons and check boxes, off for images and texts. A widget refuses touches while it or an ancestor is
    /// hidden, holds one finger at a time, and swallows it. Switched off under a finger, it reports no `Ended`.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }

    void onExit() override;

protected:
    explicit Widget(Sprite* face);

    /// The face is drawn by the widget but is not its child. The widget takes its size.
    void setFace(Sprite* face);
    /// Whether the finger that it holds is on it.
    bool isPressed() const { return pressed_; }
    virtual void report(TouchEvent event);
    void draw(const DrawState& state) override;

private:
    void listen();
    bool isUnder(const Touch* touch) const;
    void release(bool onWidget);

    Ref<Sprite> face_;
    TouchHandler touchHandler_;
    bool listening_ = false;
    bool touchEnabled_ = false;
    bool held_ = false;
    bool pressed_ = false;
};

/// A picture in a layout.
class ImageView final : public Widget {
public:
    static ImageView* create(const std::string& picture) { return make<ImageView>(picture); }

    explicit ImageView(const std::string& picture);
};

/// A picture to press.
class Button final : public Widget {
public:
    static Button* create(const std::string& picture) { return make<Button>(picture); }

    explicit Button(const std::string& picture);

private:
    void drawTree(const DrawState& state) override;
};

/// A picture that a tap swaps for another.
class CheckBox final : public Widget {
public:
    using CheckHandler = std::function<void(Node* sender, CheckEvent event)>;

    static CheckBox* create(const std::string& picture, const std::string& selectedPicture);

    CheckBox(Sprite* plainFace, Sprite* selectedFace);

    /// Called after a tap has changed the state; `setSelected` does not call it.
    void setCheckHandler(CheckHandler handler) { checkHandler_ = std::move(handler); }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

private:
    void report(TouchEvent event) override;

    Ref<Sprite> plainFace_;
    Ref<Sprite> selectedFace_;
    CheckHandler checkHandler_;
    bool selected_ = false;
};

/// Words in a layout.
class Text final : public Widget {
public:
    static Text* create(const std::string& text, const std::string& font, float fontSize);

    explicit Text(Label* label);

    const std::string& getText() const;
    void setText(const std::string& text);
    /// As `Label::setWrapWidth`.
    void setWrapWidth(float width);

private:
    Ref<Label> label_;
};

}  // namespace pearl
