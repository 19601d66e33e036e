#pragma once

#include <functional>

#include "Classes/hostbridge/moregames/KWTMoreGameManager.h"
#include "engine/scene/Sprite.h"

namespace pearl {

class Touch;

/// The button to the more-games page. It stays hidden until the host has pictures for it; the normal kind then shows
/// one game's icon after another.
class KWTMoreGameButton final : public Sprite, public KWTMoreGameDelegate {
public:
    static KWTMoreGameButton* create(bool small) { return make<KWTMoreGameButton>(small); }

    explicit KWTMoreGameButton(bool small);
    ~KWTMoreGameButton() override;

    void setClickCall(std::function<void(KWTMoreGameButton*)> clicked) { clicked_ = std::move(clicked); }
    /// Puts it in the parent's bottom right corner, above the banner if that is to have room.
    void showButton(Node* parent, bool bannerRoom);
    Size getMarginSize(bool bannerRoom) const;
    bool isLandscape() const;

    /// A size of zero brings the default back.
    void setButtonSize(Size size) { buttonSize_ = size == Size{} ? kButtonSize : size; }
    void setSmallButtonSize(Size size) { smallButtonSize_ = size == Size{} ? kSmallButtonSize : size; }
    void setIconSize(Size size) { iconSize_ = size == Size{} ? kIconSize : size; }
    Size getButtonSize() const { return buttonSize_; }
    Size getSmallButtonSize() const { return smallButtonSize_; }

    /// May be called on any thread.
    void downloadImagesFinished() override;

private:
    static constexpr Size kButtonSize{103, 142};
    static constexpr Size kSmallButtonSize{90, 96};
    static constexpr Size kIconSize{160, 160};

    void updateButtonInfo();
    void initButton();
    bool showPicture(const std::string& path, Size size);
    void createIcon(const std::string& path);
    void showButton();
    void changeIcon();
    float iconScale() const;
    bool isUnder(const Touch* touch) const;
    void tint(Color color);

    const Weak<KWTMoreGameButton> self_ = this;
    std::function<void(KWTMoreGameButton*)> clicked_;
    Ref<Sprite> icon_;
    bool small_;
    bool entered_ = false;
    Size buttonSize_ = kButtonSize;
    Size smallButtonSize_ = kSmallButtonSize;
    Size iconSize_ = kIconSize;
};

}  // namespace pearl
