/*
 * Draws widgets through a face sprite and turns touches into `TouchEvent` reports. The handlers
 * set up in `listen` keep two flags: `held_` while a finger that began on the widget is down, and
 * `pressed_` while that finger is also over it. Events then go through the virtual `report`, which
 * calls the touch handler and which a check box extends to flip its state. A change of face goes
 * through `setFace`, so that the widget's size, and with it the area to touch, follows.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Callback.h"
#include "engine/input/Events.h"
#include "engine/scene/Label.h"

namespace pearl {
namespace {

constexpr Size kBlankSize{96, 96};
constexpr float kPressedScale = 0.92f;

Sprite* faceFrom(const std::string& picture) {
    Sprite* face = Sprite::createOrEmpty(picture);
    // Without a texture there is no picture to give a size, and touches are tested against the
    // content rectangle.
    if (!face->getTexture()) face->setContentSize(kBlankSize);
    return face;
}

}  // namespace

Widget::Widget(Sprite* face) {
    setAnchor(kMiddle);
    setPassesOpacityOn(true);
    setFace(face);
}

void Widget::setFace(Sprite* face) {
    face_ = face;
    setContentSize(face->getContentSize());
}

void Widget::draw(const DrawState& state) {
    // Only the transform is handed on to the face, so the tint and opacity worked out from `state`
    // have to be set on it before each visit.
    const Color tint = tintFor(state);
    face_->setColor(tint);
    face_->setOpacity(tint.a);
    face_->setPosition(getContentSize().center());
    face_->visit({.transform = state.transform});
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) held_ = pressed_ = false;
    // The handlers are registered once and stay. While touches are off `began` refuses them, and
    // an `ended` that follows a switch-off finds `held_` false and reports `Cancelled`.
    if (enabled && !std::exchange(listening_, true)) listen();
}

// Forgets the finger, so that a widget removed while pressed is not still drawn pressed when it
// returns.
void Widget::onExit() {
    held_ = pressed_ = false;
    Node::onExit();
}

void Widget::listen() {
    TouchHandlers handlers{.oneAtATime = true};
    handlers.began = [this](Touch* touch) {
        if (!touchEnabled_ || !isUnder(touch)) return false;
        held_ = pressed_ = true;
        report(TouchEvent::Began);
        return true;
    };
    handlers.moved = [this](Touch* touch) {
        if (!held_) return;
        // Sliding off lets a button spring back, and sliding on again presses it once more.
        pressed_ = isUnder(touch);
        report(TouchEvent::Moved);
    };
    handlers.ended = [this](Touch* touch) { release(held_ && isUnder(touch)); };
    handlers.cancelled = [this](Touch*) { release(false); };
    Events::get().onTouch(this, std::move(handlers));
}

bool Widget::isUnder(const Touch* touch) const {
    return isVisibleWithAncestors() && getContentRect().contains(toLocal(touch->getLocation()));
}

void Widget::release(bool onWidget) {
    // The handler may remove the widget, and `CheckBox::report` still uses its members after the
    // handler returns, so this reference keeps it alive until then.
    const Ref<Widget> alive = this;
    held_ = pressed_ = false;
    report(onWidget ? TouchEvent::Ended : TouchEvent::Cancelled);
}

void Widget::report(TouchEvent event) {
    callIfSet(touchHandler_, this, event);
}

ImageView::ImageView(const std::string& picture) : Widget(faceFrom(picture)) {}

Button::Button(const std::string& picture) : Widget(faceFrom(picture)) {
    setTouchEnabled(true);
}

// Only the drawing shrinks: the scale belongs to actions and timelines, and the area to touch stays as it is.
void Button::drawTree(const DrawState& state) {
    DrawState shown = state;
    if (isPressed()) {
        // Scaling works from the corner, so the inset moves the drawing back to the middle. A
        // button 200 by 100 has its centre at (100, 50) and an inset of (8, 4), and 100 * 0.92 + 8
        // is 100 again.
        const Vec2 inset = getContentSize().center() * (1 - kPressedScale);
        shown.transform = state.transform * AffineTransform::placing(inset, {}, {kPressedScale, kPressedScale});
    }
    Widget::drawTree(shown);
}

CheckBox* CheckBox::create(const std::string& picture, const std::string& selectedPicture) {
    return make<CheckBox>(faceFrom(picture), faceFrom(selectedPicture));
}

CheckBox::CheckBox(Sprite* plainFace, Sprite* selectedFace)
    : Widget(plainFace), plainFace_(plainFace), selectedFace_(selectedFace) {
    setTouchEnabled(true);
}

// The two faces may differ in size, and the widget takes on that of the one shown.
void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    setFace(selected ? selectedFace_ : plainFace_);
}

void CheckBox::report(TouchEvent event) {
    // The touch handler runs first and still sees the old state on `Ended`. The check handler runs
    // after the flip and sees the new one.
    Widget::report(event);
    if (event != TouchEvent::Ended) return;
    setSelected(!selected_);
    callIfSet(checkHandler_, this, selected_ ? CheckEvent::Selected : CheckEvent::Unselected);
}

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
    return make<Text>(Label::create(text, font, fontSize));
}

Text::Text(Label* label) : Widget(label), label_(label) {}

const std::string& Text::getText() const {
    return label_->getText();
}

void Text::setText(const std::string& text) {
    label_->setText(text);
    // The label is the same, but its size may have changed, and `setFace` copies it to the widget.
    setFace(label_);
}

void Text::setWrapWidth(float width) {
    label_->setWrapWidth(width);
    setFace(label_);
}

}  // namespace pearl
