#pragma once

#include <functional>

#include "Classes/shell/StudioLayer.h"

namespace pearl {

/// The pop-up in which the player picks a tiara. It reports once, then removes itself.
class SelectCrownLayer final : public StudioLayer {
public:
    /// What it reports when it is closed without a choice.
    static constexpr int kNoCrown = 0;

    static SelectCrownLayer* create();
    bool init();

    void setChoiceCallback(std::function<void(int crown)> callback) { onChoice_ = std::move(callback); }

    void onExit() override;
    bool onBackKeyDown() override;
    void onButtonClick(Node* sender, TouchEvent event) override;

private:
    void initUI();
    void closeWith(int crown);
    void removeAndCallback(int crown);

    std::function<void(int)> onChoice_;
    bool closing_ = false;
};

}  // namespace pearl
