#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace pearl {

class Dialog;
class Timeline;

/// What a dialog asks about.
enum class DialogFuncType { Back = 101, MainMenu = 102, Map = 103, ExitGame = 104, Custom = 105 };

/// Hears a dialog's answer, once the dialog has closed.
class DialogCallback {
public:
    virtual void onPositiveClick(Dialog*) {}
    virtual void onNegativeClick(Dialog*) {}

protected:
    ~DialogCallback() = default;
};

/// The yes-or-no question that covers a screen and keeps touches from it. There is one at a time.
class Dialog final : public Layer {
public:
    /// Opens a dialog on `parent`, or returns the one that is open. `callback` must live as long as `parent`.
    /// Only a custom dialog shows `text`.
    static Dialog* showDialog(Node* parent, DialogCallback* callback, DialogFuncType type,
                              const std::string& text = {});
    /// Null while none is open.
    static Dialog* getCurrent();

    Dialog();

    void setCallback(DialogCallback* callback) { callback_ = callback; }
    DialogFuncType getFuncType() const { return type_; }
    void setFuncType(DialogFuncType type) { type_ = type; }
    /// Sets the type, and the question that goes with it.
    void setDialogType(DialogFuncType type, const std::string& text);
    void setContentText(const std::string& text);

    void onClick(Node* sender, TouchEvent event);
    /// Delivers the answer of the button of that name, and removes the dialog.
    void dialogCallback(const std::string& name);

    void onExit() override;

private:
    void play(const std::string& animation, std::function<void()> then);

    Ref<Text> text_;
    Ref<Timeline> timeline_;
    DialogCallback* callback_ = nullptr;
    DialogFuncType type_ = DialogFuncType::Back;
};

}  // namespace pearl
