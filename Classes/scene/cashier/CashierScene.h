#pragma once

#include <string>
#include <vector>

#include "Classes/myComponent/FindPosSprite.h"
#include "Classes/shell/CommonUICallback.h"
#include "Classes/shell/StudioLayer.h"
#include "engine/skeleton/Armature.h"

namespace pearl {

class Listener;
class Scene;

/// The till: the player scans three gift boxes and pays with the customer's phone, and she leaves with her bag. The
/// counter is wider than the screen, and the whole layer slides along it.
class CashierScene final : public StudioLayer, public CommonUICallback {
public:
    static CashierScene* create() { return makeAndInit<CashierScene>(); }
    static Scene* scene();
    bool init();

    void onEnter() override;
    void onButtonClick(Node* sender, TouchEvent event) override;
    bool onBackKeyDown() override { return !blocked_; }

private:
    void onFirstEntry() override { buildBar(this, NextButton::Shown); }

    void initUI();
    void initBag();
    void initModel();
    void initJewelry();
    Sprite* addPicture(const std::string& file, Vec2 position, int z, int tag = 0);
    void modelAnimationCall(Armature* armature, MovementEvent event, const std::string& movement);
    void panTo(float x, float seconds);

    void startScan();
    void jewelryTouchBeginCall(FindPosSprite* box);
    void jewelryTouchMoveCall(FindPosSprite* box);
    void jewelryTouchEndCall(FindPosSprite* box);
    void announceScan();
    void setValueString();
    void scanDone();
    void setScannerLit(bool lit);
    void noticeUpdate(float seconds);

    void offerPhone();
    void takePhone(Vec2 position);
    void modelPhoneMoveCall(FindPosSprite* phone);
    void returnPhone();

    void scanPhoneDone();
    void closeBag();
    void gotoNextScene();

    Ref<Node> scannerLight_;
    Ref<Armature> model_;
    std::vector<Ref<FindPosSprite>> boxes_;
    int scannedCount_ = 0;
    /// Stays set after a scan: whoever has scanned a box needs the hint no more.
    bool boxHeld_ = false;
    Ref<Sprite> bag_;
    Ref<Sprite> closedBag_;
    /// Never shown: where the terminal accepts the phone.
    Ref<Node> phoneTarget_;
    Ref<FindPosSprite> phone_;
    Ref<Listener> phoneSpot_;
    Ref<Sprite> dragHint_;
    Ref<Text> priceText_;
    int price_ = 0;
    Ref<Sprite> phoneHint_;
    Ref<Sprite> terminalHint_;
};

}  // namespace pearl
