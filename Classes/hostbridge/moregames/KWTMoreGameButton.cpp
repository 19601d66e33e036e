#include "Classes/hostbridge/moregames/KWTMoreGameButton.h"

#include "Classes/hostbridge/KWTInternalLibManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Events.h"
#include "engine/platform/View.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"

namespace pearl {
namespace {

constexpr int kZOrder = 9999;
constexpr float kIconSeconds = 7;
constexpr float kIconHeight = 176;
constexpr float kSideMargin = 18;
constexpr Color kPressedGrey{166, 166, 166};

/// Shared by all buttons. The first app's icon, which is shown at once, stands for entry 0.
std::size_t nextIcon = 1;

KWTMoreGameManager& manager() {
    return *KWTMoreGameManager::getInstance();
}

Size frameSize() {
    const View* view = Director::get().getView();
    return view ? view->getFrameSize() : Size{};
}

}  // namespace

KWTMoreGameButton::KWTMoreGameButton(bool small) : small_(small) {
    hide();
    updateButtonInfo();
    if (!small_) scheduleEvery("changeIcon", kIconSeconds, [this](float) { changeIcon(); });
}

KWTMoreGameButton::~KWTMoreGameButton() {
    if (manager().delegate.get() == this) manager().delegate.set(nullptr);
}

void KWTMoreGameButton::updateButtonInfo() {
    manager().delegate.set(this);
    manager().refresh();

    TouchHandlers handlers;
    handlers.began = [this](Touch* touch) {
        if (!isUnder(touch)) return false;
        tint(kPressedGrey);
        return true;
    };
    handlers.ended = [this](Touch* touch) {
        tint(kWhite);
        if (isUnder(touch)) callIfSet(clicked_, this);
    };
    handlers.cancelled = [this](Touch*) { tint(kWhite); };
    Events::get().onTouch(this, std::move(handlers));
    downloadImagesFinished();
}

void KWTMoreGameButton::downloadImagesFinished() {
    Scheduler::get().runOnMainThread([self = self_] {
        // An action waits for the stage, by when the button has been given its place.
        if (self) self->run(call([button = self.get()] { button->initButton(); }));
    });
}

void KWTMoreGameButton::initButton() {
    if (small_) {
        if (showPicture(manager().getSmallButtonImagePath(), smallButtonSize_)) showButton();
        return;
    }
    const std::string iconPath = manager().getFirstAppIconPath();
    if (iconPath.empty() || !showPicture(manager().getButtonImagePath(), buttonSize_)) return;
    if (icon_) {
        icon_->setPicture(iconPath);
    } else {
        createIcon(iconPath);
    }
    showButton();
}

bool KWTMoreGameButton::showPicture(const std::string& path, Size size) {
    if (path.empty() || !setPicture(path)) return false;
    setScale(size.width / getContentSize().width, size.height / getContentSize().height);
    return true;
}

void KWTMoreGameButton::createIcon(const std::string& path) {
    icon_ = Sprite::createOrEmpty(path);
    Sprite* mask = Sprite::create("moregames/moregame_mask.png");
    verify(mask != nullptr, "Can not find moregames/moregame_mask.png");
    auto* window = ClippingNode::create(mask);
    window->addChild(icon_);
    window->setPosition({getContentSize().width / 2, kIconHeight});
    addChild(window);
}

void KWTMoreGameButton::showButton() {
    if (entered_ || (!small_ && getPosition() == Vec2{})) return;
    entered_ = true;
    show();
    if (small_) {
        const Vec2 fitted = getScale();
        setScale(0);
        setRotation(-180);
        run(sequence(rotateTo(0.3f, 0), scaleTo(0.3f, fitted.x, fitted.y)));
    } else {
        icon_->setScale(0);
        icon_->run(eased(Ease::BackInOut, scaleTo(0.2f, iconScale())));
    }
}

void KWTMoreGameButton::showButton(Node* parent, bool bannerRoom) {
    if (!parent) return;
    const Size margin = getMarginSize(bannerRoom);
    setPosition({parent->getContentSize().width - margin.width - buttonSize_.width / 2,
                 margin.height + buttonSize_.height / 2});
    if (!getParent()) parent->addChild(this, kZOrder);
}

void KWTMoreGameButton::changeIcon() {
    if (!icon_) return;
    const auto icons = manager().getIconsPath();
    if (nextIcon >= icons.size()) nextIcon = 0;
    const std::string path =
        icons.empty() || icons[nextIcon].empty() ? manager().getFirstAppIconPath() : icons[nextIcon];
    ++nextIcon;
    if (path.empty() || !icon_->setPicture(path)) return;
    icon_->setScale(iconScale());
    icon_->setOpacity(kOpaque);
    icon_->show();
}

float KWTMoreGameButton::iconScale() const {
    return icon_->getTexture() ? iconSize_.width / icon_->getContentSize().width : 1;
}

Size KWTMoreGameButton::getMarginSize(bool bannerRoom) const {
    KWTInternalLibManager* host = KWTInternalLibManager::getInstance();
    // In density-independent pixels.
    float margin = 10;
    if (bannerRoom) margin = host->isTablet() ? 100 : isLandscape() ? 92 : 60;
    const float frameHeight = frameSize().height;
    const float unitsPerPixel = frameHeight > 0 ? Director::get().getVisibleSize().height / frameHeight : 0;
    return {kSideMargin, margin * host->densityScale() * unitsPerPixel};
}

bool KWTMoreGameButton::isLandscape() const {
    return frameSize().width > frameSize().height;
}

bool KWTMoreGameButton::isUnder(const Touch* touch) const {
    return isVisibleWithAncestors() && getWorldBounds().contains(touch->getLocation());
}

void KWTMoreGameButton::tint(Color color) {
    setColor(color);
    if (icon_) icon_->setColor(color);
}

}  // namespace pearl
