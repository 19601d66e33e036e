/*
 * Shows a layout and connects its buttons, check boxes and timeline to the layer. With
 * initWithCSBFile, useLayout keeps the root and the timeline and gives the controls handlers that
 * lead to onClick and onCBClick. These pass the event to a stored function or, failing that, to a
 * virtual method, and then play the control's sound. The animation methods also work without a
 * timeline, using a scheduled call in its place.
 */
#include "Classes/shell/StudioLayer.h"

#include "Classes/util/PZAudioUtil.h"
#include "Classes/util/PZVisibleRect.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/ui/AudioComponent.h"

namespace pearl {
namespace {

constexpr int kLayoutZ = 100;
constexpr std::string_view kMissingAnimation = "missing animation";

template <class T, class Visit>
void forEach(Node* node, const Visit& visit) {
    // Visits a node before its children and goes on below a match, so nested controls are found
    // too. The visitor must not add or remove children.
    if (!node) return;
    if (auto* found = dynamic_cast<T*>(node)) visit(found);
    for (Node* child : node->getChildren()) forEach<T>(child, visit);
}

}  // namespace

StudioLayer* StudioLayer::createWithCSB(const std::string& file) {
    auto* layer = make<StudioLayer>();
    return layer->initWithCSBFile(file) ? layer : nullptr;
}

StudioLayer* StudioLayer::create(const std::string& file) {
    auto* layer = make<StudioLayer>();
    return layer->initWithFile(file) ? layer : nullptr;
}

bool StudioLayer::initWithCSBFile(const std::string& file) {
    useLayout(Layout::load(file));
    return true;
}

bool StudioLayer::initWithFile(const std::string& file) {
    // timeline_ stays null here, so playAnimation only schedules its function.
    root_ = Layout::load(file);
    addToUILayer(root_, kLayoutZ);
    return true;
}

void StudioLayer::playAnimation(const std::string& name, std::function<void()> then) {
    if (!timeline_) return scheduleOnce(kMissingAnimation, 0, [then](float) { callIfSet(then); });
    timeline_->playThen(name, std::move(then));
}

void StudioLayer::loopAnimation(const std::string& name) {
    // Cancels the function that playAnimation may have left for the next frame, just as a loop
    // drops that of a real animation.
    if (!timeline_) return unschedule(kMissingAnimation);
    // Cleared first, so the function of an animation that was cut short does not run when the loop
    // reaches its last frame.
    timeline_->setLastFrameFunction({});
    timeline_->play(name, true);
}

void StudioLayer::rewindAnimation() {
    if (timeline_) timeline_->goToFrameAndPause(0);
}

void StudioLayer::setBackground(const std::string& file) {
    if (background_) {
        background_->setPicture(file);
        return;
    }
    background_ = Sprite::createOrEmpty(file);
    PZVisibleRect::setPositionAdapted(background_, PZVisibleRect::getDesignCenter());
    addToBgLayer(background_);
}

void StudioLayer::setClickForBtns(Node* node, const Widget::TouchHandler& handler) {
    // Holds a bare pointer to this layer, so nodes wired without a handler must not outlive it.
    const Widget::TouchHandler own = [this](Node* sender, TouchEvent event) { onClick(sender, event); };
    forEach<Button>(node, [&](Button* button) { button->setTouchHandler(handler ? handler : own); });
}

void StudioLayer::setClickForCheckBoxs(Node* node, const CheckBox::CheckHandler& handler) {
    const CheckBox::CheckHandler own = [this](Node* sender, CheckEvent event) { onCBClick(sender, event); };
    forEach<CheckBox>(node, [&](CheckBox* box) { box->setCheckHandler(handler ? handler : own); });
}

void StudioLayer::setBtnClickCall(Node* node, const Widget::TouchHandler& handler) {
    if (!node) return;
    for (Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<Button*>(child)) button->setTouchHandler(handler);
    }
}

void StudioLayer::setMusicClick(const std::string& name, const std::string& effect) {
    auto* box = findViewByName<CheckBox>(root_, name);
    if (!box) return;
    box->setSelected(!PZAudioUtil::getInstance()->getAudioState());
    // Replaces the handler from setClickForCheckBoxs, so onCBClick is not called for this box. The
    // switch comes first: the box's own sound is heard when sound goes on, not when it goes off.
    box->setCheckHandler([effect](Node* sender, CheckEvent) {
        PZAudioUtil::getInstance()->switchAllAudio();
        playEffectByNode(sender);
        if (!effect.empty()) PZAudioUtil::getInstance()->playEffect(effect);
    });
}

void StudioLayer::playEffectByNode(Node* node) {
    // The component is found by the node's name: a node "close" needs one called "close_Audio".
    const AudioComponent* audio = node ? node->find<AudioComponent>(node->getName() + "_Audio") : nullptr;
    if (audio && PZAudioUtil::getInstance()->getAudioState()) audio->play();
}

void StudioLayer::onClick(Node* sender, TouchEvent event) {
    if (buttonFunc_) {
        callIfSet(buttonFunc_, sender, event);
    } else {
        onButtonClick(sender, event);
    }
    // A touch reports several events; only a release on the button gives the sound.
    if (event == TouchEvent::Ended) playEffectByNode(sender);
}

void StudioLayer::onCBClick(Node* sender, CheckEvent event) {
    if (checkBoxFunc_) {
        callIfSet(checkBoxFunc_, sender, event);
    } else {
        onCheckBoxClick(sender, event);
    }
    playEffectByNode(sender);
}

void StudioLayer::onButtonClick(Node*, TouchEvent) {
    Log::debug("do something here...");
}

void StudioLayer::onCheckBoxClick(Node*, CheckEvent) {
    Log::debug("do something here...");
}

void StudioLayer::useLayout(Layout* layout) {
    if (!layout) return;
    root_ = layout;
    timeline_ = layout->getTimeline();
    addToUILayer(layout, kLayoutZ);
    setClickForBtns(layout);
    setClickForCheckBoxs(layout);
}

}  // namespace pearl
