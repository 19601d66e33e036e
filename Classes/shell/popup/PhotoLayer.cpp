/*
 * Shows a photo in the panel of a layout and mails a picture of the framed part when the button is
 * pressed. Control starts in create(), which loads the layout and starts its animations in init(),
 * and only then adds the photo. Afterwards dismissing_ rules: once it is set, button presses and
 * the back key are no longer acted on.
 */
#include "Classes/shell/popup/PhotoLayer.h"

#include "Classes/hostbridge/KWTInternalLibManager.h"
#include "Classes/util/FileUtility.h"
#include "engine/input/Events.h"

namespace pearl {
namespace {

/// From the middle of the panel.
constexpr Vec2 kPhotoOffset{0, -50};

}  // namespace

PhotoLayer* PhotoLayer::create(RenderTexture* photo, float scale) {
    PhotoLayer* layer = makeAndInit<PhotoLayer>();
    if (layer) layer->initPhotoSprite(photo, scale);
    return layer;
}

bool PhotoLayer::init() {
    if (!initWithCSBFile("studio/ui/show_4.csb")) return false;
    initUI();
    return true;
}

void PhotoLayer::initPhotoSprite(RenderTexture* photo, float scale) {
    Node* panel = findViewByName(getRootNode(), "show_Panel");
    // The photo becomes a child of the panel, so its place is in the panel's coordinates: in a
    // panel of 600 by 800 it goes to (300, 350).
    if (!photo || !panel) return;
    photo->setScale(scale);
    photo->setPosition(panel->getContentSize().center() + kPhotoOffset);
    panel->addChild(photo);
}

void PhotoLayer::dismiss() {
    // The flag is set before the animation starts, so a second touch while "out" plays cannot
    // start it again.
    if (!std::exchange(dismissing_, true)) playAnimation("out", [this] { removeFromParent(); });
}

void PhotoLayer::onButtonClick(Node* sender, TouchEvent event) {
    const Node* frame = findViewByName<ImageView>(getRootNode(), "show_frame");
    if (event != TouchEvent::Ended || dismissing_ || !frame) return;
    // Hidden only while the picture is drawn, so that the button is not in it. It comes back
    // before the file is saved, whether or not saving works.
    sender->hide();
    const Image picture = photograph(frame);
    sender->show();

    const std::string file = FileUtility::getStoragePath() + "/Orlavine.png";
    if (!picture.save(file)) return;
    KWTInternalLibManager::getInstance()->sendEmailAndFilePic(
        "the Magic Orlavine", "Look what I made in Pearl & Ribbon! Come and make something too.", file);
}

bool PhotoLayer::onBackKeyDown() {
    if (dismissing_) return false;
    dismiss();
    return true;
}

void PhotoLayer::initUI() {
    playAnimation("in", [this] { loopAnimation("standby"); });
    Events::get().onTouch(this, {.began = [](Touch*) { return true; }, .ended = [this](Touch*) { dismiss(); }});
}

Image PhotoLayer::photograph(const Node* frame) const {
    const Vec2 corner = frame->toWorld({});
    // Moves the frame's corner to the origin of a texture of the frame's size: with the corner at
    // (100, 200), everything is drawn 100 further left and 200 lower. The layer's own transform is
    // included because the two layers are visited directly, not through their parent.
    const DrawState shifted{AffineTransform{.tx = -corner.x, .ty = -corner.y} * getNodeToWorldTransform()};
    RenderTexture* picture = RenderTexture::create(frame->getContentSize());
    picture->paint([&] {
        getContentLayer()->visit(shifted);
        getUILayer()->visit(shifted);
    });
    return picture->readPixels();
}

}  // namespace pearl
