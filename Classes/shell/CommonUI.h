#pragma once

#include "Classes/shell/StudioLayer.h"

namespace pearl {

/// The bar of every scene: top left a box that unfolds into home, map, sound, rating and more games, top right
/// "btn_next". Without its layout it still has a way home and a way on.
class CommonUI final : public StudioLayer {
public:
    /// There is one bar, whatever the name. Scenes get theirs from `CommonUICallback::buildBar`.
    static CommonUI* create(const std::string& name = {});
    bool init(const std::string& file);

    /// Never null.
    Button* getNextButton() const { return next_; }
    bool isListOpened() const;
    void setTouchEnable(bool enabled);
    /// Takes the bar away, then calls `then`. From now on it takes no touch.
    void hideCommonUI(std::function<void()> then);

    void onCheckBoxClick(Node* sender, CheckEvent event) override;

private:
    void initUI();

    Ref<Button> next_;
    bool hiding_ = false;
};

}  // namespace pearl
