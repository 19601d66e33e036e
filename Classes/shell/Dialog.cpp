/*
 * Shows a modal question and passes the answer to a DialogCallback. The constructor loads the
 * layout and plays "in"; a click plays "out", and only when that ends does dialogCallback inform
 * the callback and remove the dialog. The weak pointer `current` enforces one dialog at a time,
 * and is cleared both after an answer and when the dialog leaves the stage unanswered.
 */
#include "Classes/shell/Dialog.h"

#include "Classes/shell/StudioLayer.h"
#include "Classes/util/PZAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"

namespace pearl {
namespace {

constexpr int kDialogZ = 200;
constexpr int kLayoutZ = 10;

/// Without its layout the dialog would block the screen for good.
constexpr std::string_view kSpareLayout = R"({"nodes": [
    {"type": "color", "color": "#6b2a63c0", "fill": true},
    {"type": "text", "name": "text", "pin": [0.5, 0.6], "width": 500},
    {"type": "button", "name": "btn_yes", "picture": "ui/btn_tick.png", "pin": [0.35, 0.45]},
    {"type": "button", "name": "btn_no", "picture": "ui/btn_cross.png", "pin": [0.65, 0.45]}]})";

// Weak, so it does not keep a dialog alive; the parent's child list does that.
Weak<Dialog> current;

}  // namespace

Dialog* Dialog::showDialog(Node* parent, DialogCallback* callback, DialogFuncType type, const std::string& text) {
    // While a dialog is open, the new callback, type and text are dropped and the caller gets the
    // open one. A null parent with none open yields null.
    if (current || !parent) return current;
    auto* dialog = make<Dialog>();
    current = dialog;
    parent->addChild(dialog, kDialogZ);
    dialog->setCallback(callback);
    dialog->setDialogType(type, text);
    return dialog;
}

Dialog* Dialog::getCurrent() {
    return current;
}

Dialog::Dialog() {
    Layout* layout = Layout::load("studio/ui/popup.csb");
    if (!layout) layout = Layout::read("the spare dialog", kSpareLayout);
    addChild(layout, kLayoutZ);
    timeline_ = layout->getTimeline();
    text_ = layout->find<Text>("text");
    if (text_) text_->setScale(1);

    const auto answer = [this](Node* sender, TouchEvent event) { onClick(sender, event); };
    StudioLayer::findViewByName<Button>(layout, "btn_no", answer);
    auto* yes = StudioLayer::findViewByName<Button>(layout, "btn_yes", answer);
    // Yes takes no touch until "in" has finished, while no can be pressed from the start.
    if (yes) yes->setTouchEnabled(false);
    play("in", [yes] {
        if (yes) yes->setTouchEnabled(true);
    });
    // Claiming each touch at its beginning is what keeps it from the nodes underneath.
    Events::get().onTouch(this, {.began = [](Touch*) { return true; }});
}

void Dialog::setDialogType(DialogFuncType type, const std::string& text) {
    setFuncType(type);
    switch (type) {
        case DialogFuncType::Back:
            return setContentText("Are you sure you want to go back? Your current progress will be lost.");
        case DialogFuncType::MainMenu:
            return setContentText(
                "Are you sure you want to return to the main menu? Your current progress will be lost.");
        case DialogFuncType::Map:
            return setContentText("Are you sure you want to return to the map? Your current progress will be lost.");
        case DialogFuncType::ExitGame: return setContentText("Are you sure you want to exit this game?");
        case DialogFuncType::Custom: return setContentText(text);
    }
}

void Dialog::setContentText(const std::string& text) {
    if (text_) text_->setText(text);
}

void Dialog::onClick(Node* sender, TouchEvent event) {
    auto* button = dynamic_cast<Widget*>(sender);
    if (!button || event != TouchEvent::Ended) return;
    // Stops a second tap on the same button from starting "out" again. The name is copied into the
    // lambda because the answer is delivered later.
    button->setTouchEnabled(false);
    PZAudioUtil::getInstance()->playEffect("sound/tools/slide_in.mp3");
    play("out", [this, name = button->getName()] { dialogCallback(name); });
}

void Dialog::dialogCallback(const std::string& name) {
    // An unknown name leaves the dialog open.
    if (name != "btn_yes" && name != "btn_no") return Log::debug("==== undefine dialog button %s ====", name);
    // The callback may change the scene and so drop the last other reference; this one keeps the
    // members valid until the method returns.
    const Ref<Dialog> alive = this;
    // `current` still points here during the callback, unless that takes the dialog off the stage,
    // so a showDialog from inside it returns this dialog and opens none.
    if (callback_) name == "btn_yes" ? callback_->onPositiveClick(this) : callback_->onNegativeClick(this);
    removeFromParent();
    if (current == this) current = nullptr;
}

void Dialog::onExit() {
    Layer::onExit();
    if (current == this) current = nullptr;
}

void Dialog::play(const std::string& animation, std::function<void()> then) {
    if (timeline_) return timeline_->playThen(animation, std::move(then));
    // Without a timeline, `then` still goes through the scheduler and is not called on the spot,
    // so the constructor and onClick finish first.
    scheduleOnce("missing animation", 0, [then](float) { then(); });
}

}  // namespace pearl
