#pragma once

#include "Classes/shell/CommonUI.h"
#include "Classes/shell/Dialog.h"

namespace pearl {

/// The second base of the shop's scenes: it builds their bar, and answers its buttons and the dialog.
class CommonUICallback : public DialogCallback {
public:
    virtual ~CommonUICallback() = default;

    /// Null until it has been built.
    CommonUI* getBar() const { return bar_; }
    bool isBlocked() const { return blocked_; }

    virtual void commonBtnClickBack(Node* sender, TouchEvent event);
    virtual void undefineBtnClickBack(Node* button);
    virtual void homeBtnClicked();
    virtual void mapBtnClicked();
    /// A custom dialog has been answered with yes.
    virtual void customDialogOnClick() {}
    virtual void playEffect(Node* node) { StudioLayer::playEffectByNode(node); }
    void onPositiveClick(Dialog* dialog) override;

protected:
    enum class NextButton { Shown, Hidden };

    /// Puts the bar in the user-interface tier of `scene`, which is this object, unless it has one already.
    /// "btn_next" reports to the scene's `onButtonClick`, blocked or not; the other buttons to `commonBtnClickBack`.
    CommonUI* buildBar(StudioLayer* scene, NextButton next);

    /// While set, the bar's common buttons do nothing: the scene is busy, or leaving.
    bool blocked_ = false;

private:
    Ref<CommonUI> bar_;
};

}  // namespace pearl
