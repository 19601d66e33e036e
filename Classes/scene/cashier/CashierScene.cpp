/*
 * Plays the till as a chain of callbacks, each step starting the next. The end of the model's
 * entrance slides in the first box; dragging it to the light starts the scan, whose last action
 * brings the next box or, after the last one, slides the view to the terminal. There the phone is
 * taken from the hand and dragged to its target, and then the boxes jump into the bag and the
 * wrapping scene opens. The count of scanned boxes picks the next box, and the blocked flag guards
 * the way out. Some nodes of the studio layout are looked up by name and may be absent, so later
 * steps rely on the checks made by earlier ones.
 */
#include "Classes/scene/cashier/CashierScene.h"

#include <algorithm>

#include "Classes/hostbridge/analytics/Analytics.h"
#include "Classes/scene/common/HintArrow.h"
#include "Classes/scene/common/SceneSounds.h"
#include "Classes/shell/GameController.h"
#include "Classes/util/PZAudioUtil.h"
#include "Classes/util/PZVisibleRect.h"
#include "Classes/util/UtilSet.h"
#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "engine/input/Events.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace pearl {
namespace {

constexpr const char* kModel = "Cashier_model_1";
constexpr const char* kHandBone = "body_6";
/// The displays of that bone.
enum Hand { kHandWithPhone, kHandWithPaidPhone, kEmptyHand };

constexpr const char* kBoxContents[] = {"earing", "necklace", "tiara"};
constexpr int kPicturesOfEach = 4;
constexpr int kLowestPrice = 10;
constexpr int kHighestPrice = 40;

constexpr int kBehindBagZ = 100;
constexpr int kBagZ = 101;
constexpr int kBoxZ = 200;
// Above the boxes, while the bag itself is below them, so a box that lands at the bag appears to
// drop inside.
constexpr int kBagFrontZ = 201;
constexpr int kDragHintZ = 205;
/// The bag's pictures by their numbers, which are also their tags.
constexpr int kBagTissue = 3;
constexpr int kBagFront = 4;
constexpr int kBagClosed = 5;

constexpr Vec2 kModelStart{-400, 400};
constexpr Vec2 kBoxStart{-200, 229};
// Carries a box from x = -200, left of the view, to x = 118.
constexpr Vec2 kBoxEntry{318, 0};
constexpr Vec2 kDragHintStart{113, 238};
constexpr Vec2 kUnderScanner{122, 420};
constexpr Vec2 kScannedPile{997, 252};
constexpr Vec2 kShelfPlace{1400, 120};
constexpr Vec2 kBagPlace{1400, 82};
constexpr Vec2 kModelStride{400, 0};
constexpr Rect kDragArea{0, 0, 2000, 960};

/// A box is scanned when it is dragged into this ring round the light.
constexpr float kScanDistance = 50;
constexpr float kScanTolerance = 10;
constexpr float kTerminalReach = 50;
constexpr float kHintInterval = 5;

/// How far the view slides from the scanner to the terminal. The offsets of the phone spot include it.
constexpr float kPanToTerminal = 600;
constexpr Vec2 kHandToPhoneSpot{550, 10};
constexpr Vec2 kTouchToPhoneSpot{590, 10};
constexpr Size kPhoneSpotSize{65, 65};

// Actions such as moveTo take final positions, so design points go through here first.
Vec2 fitted(Vec2 design) {
    return PZVisibleRect::getPosition(design.x, design.y);
}

std::string bagPicture(int number) {
    return formatted("content/cashier/bag_%d.png", number);
}

// Takes two seconds and ends where it began, so it can stand anywhere in a sequence.
Action* bounce() {
    return repeat(2, sequence(moveBy(0.5f, {0, 20}), moveBy(0.5f, {0, -20})));
}

}  // namespace

Scene* CashierScene::scene() {
    return Scene::create(create());
}

bool CashierScene::init() {
    initWithCSBFile("studio/ui/cashier.csb");
    rewindAnimation();
    setBackground("content/bg/cashier_bg.jpg");
    // Anchored at its left edge, the room reaches out to the right, where the view slides later.
    getBackground()->setAnchor({0, 0.5f});
    PZVisibleRect::setPositionAdapted(getBackground(), 0, 480, kBorderLeft, kBorderCenter);
    initUI();
    initModel();
    initJewelry();
    playSound("sound/model/cashier_guide.mp3");
    return true;
}

void CashierScene::onEnter() {
    StudioLayer::onEnter();
    Analytics::getInstance()->sendScreenEvent("dravel2.0_noncore_cashier");
}

void CashierScene::onButtonClick(Node* sender, TouchEvent event) {
    if (event != TouchEvent::Ended || blocked_ || sender->getName() != "btn_next") return;
    // Set before leaving, so a second press cannot open the wrapping scene again.
    blocked_ = true;
    GameController::getInstance()->enterWrappingScene();
}

void CashierScene::initUI() {
    priceText_ = findViewByName<Text>(getRootNode(), "number");
    if (priceText_) priceText_->setText("0.00");
    scannerLight_ = findViewByName(getRootNode(), "scanner_light");
    setScannerLit(false);
    initBag();
    phoneTarget_ = findViewByName(getRootNode(), "phone");
    if (phoneTarget_) phoneTarget_->hide();

    dragHint_ = addPicture(kHintArrowPicture, kDragHintStart, kDragHintZ);
    dragHint_->setName("drag_hint");
    // Invisible until noticeUpdate() fades it in.
    dragHint_->setOpacity(0);
    scheduleEvery("noticeUpdate", kHintInterval, [this](float seconds) { noticeUpdate(seconds); });
}

void CashierScene::initBag() {
    addPicture("content/cashier/shelf_1.png", kShelfPlace, kBehindBagZ);
    addPicture("content/cashier/shelf_2.png", kShelfPlace, kBoxZ);
    bag_ = addPicture(bagPicture(0), kBagPlace, kBagZ);
    bag_->setName("bag");
    const auto addPart = [this](int number) {
        Sprite* part = Sprite::createOrEmpty(bagPicture(number));
        part->setPosition(bag_->getContentSize().center());
        // The number doubles as the tag by which closeBag() finds the tissue.
        bag_->addChild(part, 0, number);
        return part;
    };
    for (int number = 1; number <= kBagTissue; ++number) addPart(number);
    // Not a part of the bag, because the boxes must drop in behind it.
    addPicture(bagPicture(kBagFront), kBagPlace, kBagFrontZ, kBagFront);
    closedBag_ = addPart(kBagClosed);
    closedBag_->hide();
}

void CashierScene::initModel() {
    model_ = UtilSet::createArmature(formatted("studio/animation/cashier/%s/%s.ExportJson", kModel, kModel), kModel);
    PZVisibleRect::setPosition(model_, kModelStart);
    addToContentLayer(model_);
    // Set before the first movement plays, because the end of "in" is what starts the scanning.
    model_->setMovementCallback(std::bind_front(&CashierScene::modelAnimationCall, this));
    model_->play("in");
}

void CashierScene::initJewelry() {
    for (const char* contents : kBoxContents) {
        FindPosSprite* box = FindPosSprite::create("content/cashier/gift_box.png");
        box->setName(formatted("box_%s", contents));
        // The boxes all wait at the same point, and startScan() brings them in one at a time, in
        // the order of this list.
        PZVisibleRect::setPosition(box, kBoxStart);
        addToUILayer(box, kBoxZ);
        boxes_.emplace_back(box);

        const int number = UtilSet::random(1, kPicturesOfEach);
        Sprite* picture = Sprite::createOrEmpty(formatted("content/cashier/%s/%d.png", contents, number));
        picture->setPosition(box->getContentSize().center());
        box->addChild(picture);

        box->setBeginCallback(std::bind_front(&CashierScene::jewelryTouchBeginCall, this));
        box->setMoveCallback(std::bind_front(&CashierScene::jewelryTouchMoveCall, this));
        box->setEndCallback(std::bind_front(&CashierScene::jewelryTouchEndCall, this));
        // Cannot be dragged until it has finished sliding in.
        box->setEnable(false);
        box->setMoveRect(kDragArea);
    }
}

Sprite* CashierScene::addPicture(const std::string& file, Vec2 position, int z, int tag) {
    Sprite* picture = Sprite::createOrEmpty(file);
    PZVisibleRect::setPosition(picture, position);
    addToUILayer(picture, z, tag);
    return picture;
}

void CashierScene::modelAnimationCall(Armature* armature, MovementEvent event, const std::string& movement) {
    // The ends of "in_s" and "out_s" also arrive here, and match neither branch below.
    if (event != MovementEvent::Completed) return;
    if (movement == "in") {
        armature->play("in_s");
        startScan();
    } else if (movement == "out") {
        armature->play("out_s");
        offerPhone();
    }
}

// The bar goes the other way, and so keeps its place on the screen.
void CashierScene::panTo(float x, float seconds) {
    // The target is absolute: a pan to 600 and then to 864 slides by 264 the second time.
    run(moveTo(seconds, {-x, 0}));
    if (getBar()) getBar()->run(moveTo(seconds, {x, 0}));
}

void CashierScene::startScan() {
    playSound("sound/ui/bigstars.mp3");
    // The count is also the index of the next box. Callers must make sure that one is left, as
    // scanDone() does.
    FindPosSprite* box = boxes_[scannedCount_];
    box->run(sequence(moveBy(1, kBoxEntry), call([box] { box->setEnable(true); })));
}

void CashierScene::jewelryTouchBeginCall(FindPosSprite*) {
    boxHeld_ = true;
    setScannerLit(true);
}

void CashierScene::jewelryTouchMoveCall(FindPosSprite* box) {
    if (!scannerLight_) return;
    // The box's own position can be compared with a world position because the layer does not
    // slide until the last box is scanned.
    const float distance = scannerLight_->getWorldPosition().distanceTo(box->getPosition());
    // Distances from 40 to 60 count.
    if (std::abs(distance - kScanDistance) > kScanTolerance) return;
    // Disabled first, so that further movement of the finger does not start a second scan of this
    // box.
    box->setEnable(false);
    // The whole scan takes 3.5 seconds: one to reach the light, two to bounce and half a second to
    // the pile. The price changes after the bounce.
    box->run(sequence(moveTo(1, fitted(kUnderScanner)), call([this] { announceScan(); }), bounce(),
                      call([this] { setValueString(); }), moveTo(0.5f, fitted(kScannedPile)), call([this] {
                          playSound("sound/ui/move_object.mp3");
                          scanDone();
                      })));
}

void CashierScene::jewelryTouchEndCall(FindPosSprite*) {
    // A box let go before its scan lets the hint come back at its next turn.
    boxHeld_ = false;
    setScannerLit(false);
}

void CashierScene::announceScan() {
    playSound("sound/ui/printer.mp3");
    PZAudioUtil::getInstance()->playRandomEffect(
        {"sound/model/great_choice.mp3", "sound/model/splendid.mp3", "sound/model/love_it.mp3"});
    // Needs no check, since jewelryTouchMoveCall() starts no scan without a light. The blinking
    // ends within the two seconds of the bounce.
    scannerLight_->run(blink(1.5f, 3));
}

void CashierScene::setValueString() {
    // Adds to the sum so far, so three boxes come to between 30 and 120.
    price_ += UtilSet::random(kLowestPrice, kHighestPrice);
    if (priceText_) priceText_->setText(formatted("%d", price_));
}

void CashierScene::scanDone() {
    setScannerLit(false);
    // After the first and second of the three boxes another slides in; after the third the view
    // moves on to the terminal.
    if (++scannedCount_ < std::ssize(boxes_)) return startScan();
    model_->play("out");
    panTo(kPanToTerminal, 1.5f);
}

void CashierScene::setScannerLit(bool lit) {
    if (scannerLight_) scannerLight_->setVisible(lit);
}

void CashierScene::noticeUpdate(float) {
    const auto putBack = [this] { dragHint_->setPosition(fitted(kDragHintStart)); };
    // Cuts short a hint that is still running when a box has been picked up.
    dragHint_->stopAllActions();
    if (boxHeld_) {
        dragHint_->setOpacity(0);
        return putBack();
    }
    // The arrow rises by 168 relative to where it is, so without going back it would start higher
    // each time.
    dragHint_->run(sequence(fadeIn(0.5f), moveBy(1, {0, 168}), fadeOut(0.5f), call(putBack)));
}

void CashierScene::offerPhone() {
    const Node* hand = model_->getDisplay(kHandBone);
    // With nobody to pay, or nowhere, the gift is on the house.
    if (!hand || !phoneTarget_) return run(sequence(delay(1.5f), call([this] { scanPhoneDone(); })));

    // The spot is fixed once, when the "out" movement ends. The two offsets nearly cancel, so a
    // touch counts from 40 left of the hand's position to 25 right of it, and up to 65 above it.
    // The spot's origin includes the pan, and so also serves as the phone's position in the
    // sliding layer.
    const Rect spot = Rect::from(hand->getWorldPosition() + kHandToPhoneSpot, kPhoneSpotSize);
    const auto isOnSpot = [spot](Touch* touch) { return spot.contains(touch->getLocation() + kTouchToPhoneSpot); };
    // The finger must both come down and lift on the spot.
    phoneSpot_ = Events::get().onTouch(this, {.began = isOnSpot, .ended = [this, spot, isOnSpot](Touch* touch) {
                                                  if (isOnSpot(touch)) takePhone(spot.origin());
                                              }});
    phoneHint_ = createBlinkingArrow(phoneTarget_->getPosition() + Vec2{50, -50}, 0, kOpaque);
    addToUILayer(phoneHint_, kBehindBagZ);
}

void CashierScene::takePhone(Vec2 position) {
    // Removed first, so that the phone can be taken only once.
    phoneSpot_->remove();
    phone_ = FindPosSprite::create("content/cashier/phone.png");
    phone_->setName("held_phone");
    phone_->setPosition(position);
    phone_->setMoveCallback(std::bind_front(&CashierScene::modelPhoneMoveCall, this));
    phone_->setMoveRect(kDragArea);
    addToUILayer(phone_, kBoxZ);
    // The phone in the hand gives way to the one that can be dragged.
    model_->getBone(kHandBone)->changeDisplayWithIndex(kEmptyHand);
    phoneHint_->removeFromParent();

    // Without a terminal in the layout there is just no arrow, and terminalHint_ stays null.
    if (const Node* terminal = findViewByName(getRootNode(), "POS")) {
        terminalHint_ = createBlinkingArrow(terminal->getPosition() + Vec2{20, 150}, -140, kOpaque);
        addToUILayer(terminalHint_, kBehindBagZ);
    }
}

void CashierScene::modelPhoneMoveCall(FindPosSprite* phone) {
    // Not null here, because offerPhone() hands out no phone without a target.
    const Vec2 target = phoneTarget_->getWorldPosition();
    if (target.distanceTo(phone->getWorldPosition()) > kTerminalReach) return;
    if (terminalHint_) terminalHint_->removeFromParent();
    phone->setEnable(false);
    // The reach is measured in world positions, but the phone moves within the layer, which has
    // slid by 600. A target at world x 500 is therefore at 1100 for moveTo.
    phone->run(sequence(moveTo(0.5f, target + Vec2{kPanToTerminal, 0}), bounce(), call([this] {
                            returnPhone();
                            scanPhoneDone();
                        })));
}

void CashierScene::returnPhone() {
    playSound("sound/ui/thermometer_normal.mp3");
    phone_->hide();
    model_->getBone(kHandBone)->changeDisplayWithIndex(kHandWithPaidPhone);
}

// Reached after paying, and also straight from offerPhone() when there is no hand or no target.
void CashierScene::scanPhoneDone() {
    playSound("sound/model/cool.mp3");
    const float roomWidth = getBackground()->getContentSize().width;
    // Shows the right end of the room, but never slides back from the terminal. A room 2000 wide
    // in a view 1136 wide gives 864, while a narrow one gives 600.
    const float rightEnd = std::max(roomWidth - Director::get().getVisibleSize().width, kPanToTerminal);
    panTo(rightEnd, 1);
    // Worked out from where she stands before her stride below.
    const Vec2 intoHerArms = model_->getPosition() + Vec2{rightEnd + 834, 60};
    model_->run(moveBy(1, kModelStride));

    // The boxes wait for the pan, then leave at 1, 1.3 and 1.6 seconds, and the last lands at 1.9.
    // The bag closes at 2, so a fourth box would land too late.
    float wait = 1;
    for (Node* box : boxes_) {
        box->run(sequence(delay(wait), jumpTo(0.3f, bag_->getPosition(), 200, 1), hideSelf()));
        wait += 0.3f;
    }
    bag_->run(sequence(delay(2), call([this] { closeBag(); }),
                       together(scaleTo(0.5f, 0.6f), jumpTo(0.5f, intoHerArms, 200, 1)),
                       call([this] { gotoNextScene(); })));
}

void CashierScene::closeBag() {
    playSound("sound/model/cashier_end.mp3");
    // The front belongs to the UI layer and would stay behind when the bag jumps, so it is hidden
    // and the closed picture, a child of the bag, takes over.
    getUILayer()->getChildByTag(kBagFront)->hide();
    bag_->getChildByTag(kBagTissue)->hide();
    closedBag_->show();
}

void CashierScene::gotoNextScene() {
    // From here the next button does nothing, so the scene is not left twice.
    blocked_ = true;
    // The same stride as hers in the same time, so the bag stays with her.
    bag_->run(moveBy(1, kModelStride));
    model_->run(sequence(moveBy(1, kModelStride), call([] { GameController::getInstance()->enterWrappingScene(); })));
}

}  // namespace pearl
