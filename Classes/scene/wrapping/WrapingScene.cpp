/*
 * Leads the gift through its steps, with step_ deciding what a touch, a strip item or a finished
 * animation means. The box's movements start one another until the machine waits for a tap, and go
 * on from there to the paper. For paper and flower, choosing an item lays out four pieces, touches
 * fold them, and the end of the fourth fold slides the UI out and back in with the next category.
 * Choosing a card brings up the next button, which ends in the bag and the map scene. One touch
 * listener, created when the machine is offered, serves all the touch steps and is switched off
 * while something it started is running.
 */
#include "Classes/scene/wrapping/WrapingScene.h"

#include "Classes/hostbridge/analytics/Analytics.h"
#include "Classes/scene/common/Bones.h"
#include "Classes/scene/common/Burst.h"
#include "Classes/scene/common/HintArrow.h"
#include "Classes/scene/common/ItemStrip.h"
#include "Classes/scene/common/SceneSounds.h"
#include "Classes/shell/GameController.h"
#include "Classes/util/PZVisibleRect.h"
#include "Classes/util/UtilSet.h"
#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "engine/input/Events.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace pearl {
namespace {

// One side of the box: how far the shared artwork is turned for it, where its paper flap and its
// ribbon are tapped, and where its arrow points. Places are in design coordinates and are adapted
// to the screen on use.
struct Side {
    float rotation;
    Rect flap;
    Rect ribbon;
    Vec2 arrow;
    float arrowRotation;
};

// The index here is also the index into the figures, the tap rectangles and the arrows, so the
// order must stay the same in all of them.
constexpr Side kSideTable[WrapingScene::kSides] = {
    {0, {-75, 285, 200, 390}, {-70, 460, 192, 31}, {50, 475}, 90},
    {90, {123, 674, 390, 200}, {298, 676, 31, 192}, {320, 742}, 180},
    {180, {516, 285, 200, 390}, {520, 470, 192, 31}, {583, 475}, 270},
    {-90, {123, 86, 390, 200}, {309, 95, 31, 192}, {320, 224}, 0},
};

/// A piece lies open, stands up, and lies folded.
constexpr int kPieceDisplays = 3;
constexpr Vec2 kBoxToPieces{-3, -1};
constexpr const char* kCards = "card";
constexpr float kCardRotation = -34;
constexpr float kBoxDelay = 2;

constexpr int kPaperZ = 0;
// Folded papers get 0 to 3 and folded ribbons 100 to 103, so the card at 5 lies on the paper but
// under the ribbons, and the flower's centre at 200 tops them all. A change to one of these values
// has to keep the gaps.
constexpr int kCardZ = 5;
constexpr int kFlowerZ = 100;
constexpr int kFlowerCentreZ = 200;
constexpr int kArrowZ = 100;
constexpr int kFrontZ = 200;
constexpr int kMachineHintTag = 256;

Armature* loadArmature(const std::string& folder, const std::string& name) {
    return UtilSet::createArmature(formatted("studio/animation/%s/%s.ExportJson", folder, name), name);
}

Vec2 middle() {
    return PZVisibleRect::getPositionAdapted(PZVisibleRect::getDesignCenter());
}

}  // namespace

Scene* WrapingScene::scene() {
    return Scene::create(create());
}

bool WrapingScene::init() {
    initWithCSBFile("studio/ui/wrapping.csb");
    setBackground("content/bg/wrapping_bg.jpg");
    initUI();
    initModel();
    initCircularScrollView();
    playSound("sound/model/wrapping_guide.mp3");
    return true;
}

void WrapingScene::onEnter() {
    StudioLayer::onEnter();
    Analytics::getInstance()->sendScreenEvent("dravel2.0_noncore_giftwrapping");
}

void WrapingScene::onButtonClick(Node* sender, TouchEvent event) {
    if (event != TouchEvent::Ended || busy_ || sender->getName() != "btn_next") return;
    busy_ = true;
    // onNegativeClick copies this back into busy_, so a dialog that is refused after the tap
    // leaves the scene locked while it goes.
    blocked_ = true;
    playAnimation("out", [this] { bagTheGift(); });
}

bool WrapingScene::onBackKeyDown() {
    // Once the scene is leaving or the game is ending, no dialog may open over it.
    if (busy_) return false;
    Dialog::showDialog(this, this, DialogFuncType::ExitGame);
    return true;
}

void WrapingScene::onPositiveClick(Dialog*) {
    // Keeps the strip and the next button dead while the game closes.
    busy_ = true;
    GameController::getInstance()->exitGame();
}

void WrapingScene::onNegativeClick(Dialog*) {
    // A finger that was already on "btn_next" may have let go under the dialog.
    busy_ = blocked_;
}

void WrapingScene::initUI() {
    rewindAnimation();
    for (const Side& side : kSideTable) {
        // Made once per side and kept hidden; layOutPieces shows all four and foldChosenPiece
        // hides them one at a time.
        Sprite* arrow = createBlinkingArrow(PZVisibleRect::getPositionAdapted(side.arrow), side.arrowRotation, 0);
        arrow->hide();
        addToUILayer(arrow, kArrowZ);
        arrows_.emplace_back(arrow);
    }
}

void WrapingScene::initModel() {
    box_ = loadArmature("wraping", "VEXO0718_wrapping");
    // Has to be set before the pieces are added, because addPiece takes its position from the box.
    box_->setPosition(middle());
    box_->hide();
    box_->setMovementCallback(std::bind_front(&WrapingScene::wrappingAnimationCallback, this));
    addToContentLayer(box_);
    // This movement starts the chain in wrappingAnimationCallback; without it the scene would stay
    // in its first step.
    run(sequence(delay(kBoxDelay), call([this] {
                     box_->show();
                     box_->play("roundbox_in");
                 })));

    for (int side = 0; side < kSides; ++side) {
        // Both sets are built now and stay hidden until an item of their step is chosen, and each
        // piece reports its finished fold to the callback of its own set.
        papers_.figures.emplace_back(addPiece("wrappingpaper", "VEXO0718_wrappingpaper", side, kPaperZ))
            ->setMovementCallback(std::bind_front(&WrapingScene::wrappingPaperAnimationCall, this));
        flowers_.figures.emplace_back(addPiece("wrappingflower", "VEXO0718_wrappingflower", side, kFlowerZ))
            ->setMovementCallback(std::bind_front(&WrapingScene::wrappingFlowerAnimationCall, this));
    }
}

Armature* WrapingScene::addPiece(const std::string& folder, const std::string& name, int side, int z) {
    Armature* piece = loadArmature(folder, name);
    piece->setPosition(box_->getPosition() + kBoxToPieces);
    piece->setRotation(kSideTable[side].rotation);
    piece->hide();
    addToContentLayer(piece, z);
    return piece;
}

void WrapingScene::initCircularScrollView() {
    strip_ = CircularScrollView::create({Director::get().getVisibleSize().width, kTrayStripHeight});
    if (Node* tray = findViewByName(getRootNode(), "icon_bg")) {
        strip_->setPosition(tray->getContentSize().center());
        tray->addChild(strip_);
    } else {
        strip_->setPosition(strip_->getContentSize().center());
        addToUILayer(strip_, kArrowZ);
    }
    strip_->setItemClickBack(std::bind_front(&WrapingScene::itemClick, this));
    strip_->setSpace(10);
    adapter_ = CircularAdapter::create(strip_);
    // The papers are loaded while the box is still arriving, so the strip is already filled when
    // the UI slides in for the first time.
    showItems(adapter_, papers_.category, loadItemData(papers_.category));
}

void WrapingScene::initTouchEvent() {
    // A cancelled touch is treated like a lifted finger: it counts if it was last inside the
    // rectangle it came down in.
    const auto ended = [this](Touch* touch) { touchEnded(touch); };
    // One finger only: two on the same piece would fold it twice.
    listener_ = Events::get().onTouch(this, {.swallows = false,
                                             .oneAtATime = true,
                                             .began = [this](Touch* touch) { return touchBegan(touch); },
                                             .ended = ended,
                                             .cancelled = ended});
}

NodeList WrapingScene::loadItemData(const std::string& category) {
    return loadItemIcons(getRootPath(), category);
}

// Each completed movement starts the next: round box in, closed, square box in, machine in. There
// the chain rests until runMachine plays "wrapping_machine_work", after which the machine leaves
// and the paper step opens.
void WrapingScene::wrappingAnimationCallback(Armature* armature, MovementEvent event, const std::string& movement) {
    if (event != MovementEvent::Completed) return;
    if (movement == "roundbox_in") {
        armature->play("roundbox_close");
        addBurst(getUILayer(), "particle/wrapping_boxin.plist", middle(), kFrontZ);
    } else if (movement == "roundbox_close") {
        armature->play("squarebox_in");
    } else if (movement == "squarebox_in") {
        armature->play("wrapping_machine_in");
    } else if (movement == "wrapping_machine_in") {
        offerMachine();
    } else if (movement == "wrapping_machine_work") {
        armature->play("wrapping_machine_out");
    } else if (movement == "wrapping_machine_out") {
        step_ = Step::Paper;
        showUI();
    }
}

void WrapingScene::offerMachine() {
    step_ = Step::Machine;
    // The listener starts to exist here. Code that uses listener_ must therefore run in this step
    // or a later one, which itemClick ensures by ignoring the strip before the paper step.
    initTouchEvent();
    // A machine that cannot be seen answers a tap anywhere.
    const Bone* machine = box_->getBone("wrapping_machine_3");
    machineRect_ = hasPicture(machine) ? machine->getDisplay()->getUnscaledWorldRect() : getContentRect();
    // Tagged so that runMachine can find it again and take it away.
    addToUILayer(createBlinkingArrow(PZVisibleRect::getPosition(557, 600), 0, 0), kFrontZ, kMachineHintTag);
}

void WrapingScene::runMachine() {
    playSound("sound/ui/sewing_machine.mp3");
    playSound("sound/model/wrapping_fill.mp3");
    box_->play("wrapping_machine_work");
    getUILayer()->getChildByTag(kMachineHintTag)->removeFromParent();
    addBurst(getUILayer(), "particle/wrapping_ribbon.plist", middle() + Vec2{0, 150}, kFrontZ);
}

// Decides whether the touch is taken and remembers its rectangle, since touchEnded acts only if
// the finger is lifted inside the same one.
bool WrapingScene::touchBegan(const Touch* touch) {
    if (step_ == Step::Machine) {
        touchRect_ = machineRect_;
        return touchRect_.contains(touch->getLocation());
    }
    // In the card step there is nothing left to tap but the strip and the button.
    if (step_ != Step::Paper && step_ != Step::Flower) return false;
    // Where two flaps overlap, the earlier side wins: the left one reaches to x 125 and y 675, the
    // top one starts at x 123 and y 674, so the design point (124, 674.5) folds the left.
    for (int side = 0; side < kSides; ++side) {
        const Rect& rect = getCurrentPieces().rects[side];
        // Even an empty rectangle contains its corner.
        if (rect.width == 0 || !rect.contains(touch->getLocation())) continue;
        touchRect_ = rect;
        chosenPiece_ = side;
        return true;
    }
    return false;
}

void WrapingScene::touchEnded(const Touch* touch) {
    if (!touchRect_.contains(touch->getLocation())) return;
    // One touch starts one action. After a fold the animation callbacks switch the listener on
    // again; after the machine it stays off until layOutPieces.
    listener_->setEnabled(false);
    if (step_ == Step::Machine) {
        runMachine();
    } else {
        foldChosenPiece();
    }
}

void WrapingScene::foldChosenPiece() {
    Pieces& pieces = getCurrentPieces();
    Armature* piece = pieces.figures[chosenPiece_];
    if (step_ == Step::Paper) playSound("sound/ui/pageturn01.mp3");
    // An empty rectangle is passed over by touchBegan, so a folded piece cannot be folded or
    // counted twice.
    pieces.rects[chosenPiece_] = {};
    // Later folds lie on top of earlier ones.
    piece->setZOrder((step_ == Step::Paper ? kPaperZ : kFlowerZ) + pieceCount_);
    piece->playIndex(0);
    // The count was 0 to 3 for the stacking order above and reaches 4 here. With the strip locked,
    // no new item can unfold the pieces while the last one is still moving.
    if (++pieceCount_ == kSides) strip_->setTouchEnable(false);
    arrows_[chosenPiece_]->hide();
}

void WrapingScene::wrappingPaperAnimationCall(Armature*, MovementEvent event, const std::string&) {
    if (event != MovementEvent::Completed) return;
    listener_->setEnabled(true);
    if (pieceCount_ < kSides) return;
    hideUI();
    // hideUIDone reads step_ to choose what the strip shows next. The ribbons' rectangles are
    // still empty, so the listener, though on, finds nothing to take until a flower is chosen.
    step_ = Step::Flower;
}

void WrapingScene::wrappingFlowerAnimationCall(Armature*, MovementEvent event, const std::string&) {
    if (event != MovementEvent::Completed) return;
    // Stays off after the last ribbon, since the card step takes no touches on the gift.
    listener_->setEnabled(pieceCount_ < kSides);
    if (pieceCount_ < kSides) return;
    hideUI();
    pieceCount_ = 0;
    step_ = Step::Card;
    // The centre exists by now: ribbons can be tapped only after a flower was chosen, and that
    // choice also creates it.
    flowerCentre_->show();
}

// Called when the machine has left and again from hideUIDone for each later step. The card step
// has no spoken guide, only the sliding sound.
void WrapingScene::showUI() {
    playAnimation("in", [] { playSound("sound/tools/slide_in.mp3"); });
    if (step_ == Step::Paper) playSound("sound/model/wrapping_paper_choose.mp3");
    if (step_ == Step::Flower) playSound("sound/model/wrapping_final_touch.mp3");
}

void WrapingScene::hideUI() {
    playAnimation("out", [this] { hideUIDone(); });
}

void WrapingScene::hideUIDone() {
    // step_ already names the coming step, so the card step here means that the last ribbon has
    // just been folded.
    if (step_ == Step::Card) addBurst(getUILayer(), "particle/wrapping_done.plist", middle(), kFrontZ);
    const std::string category = step_ == Step::Flower ? flowers_.category : kCards;
    // Takes back the lock that foldChosenPiece set with the fourth piece.
    strip_->setTouchEnable(true);
    showItems(adapter_, category, loadItemData(category));
    showUI();
}

void WrapingScene::itemClick(CircularScrollView* strip, long index) {
    if (busy_) return;
    playSound("sound/ui/popping.mp3");
    const long number = itemNumberAt(strip, index);
    // During arrival and the machine step a click falls to the default and does nothing but make
    // its sound.
    switch (step_) {
        case Step::Paper: return layOutPieces(papers_, number);
        case Step::Flower: layOutPieces(flowers_, number); return chooseFlowerCentre(number);
        case Step::Card: return chooseCard(number);
        default: return;
    }
}

// Starts the step afresh with the chosen item. If two flaps were already folded, they lie open
// again, all four arrows return and the count goes back to 0.
void WrapingScene::layOutPieces(Pieces& pieces, long number) {
    pieceCount_ = 0;
    listener_->setEnabled(true);
    for (int side = 0; side < kSides; ++side) {
        arrows_[side]->show();
        const Side& place = kSideTable[side];
        pieces.rects[side] = PZVisibleRect::getRectAdapted(step_ == Step::Paper ? place.flap : place.ribbon);

        Armature* piece = pieces.figures[side];
        piece->show();
        // One that is folding right now would go on, and end up folded but uncounted.
        piece->rewindAndStop();
        Bone* bone = piece->getBone(pieces.bone);
        // Runs downwards so that the piece is left on display 0, lying open. Paper 4 gets
        // wrapping_paper/4_3.png, then 4_2.png, then 4_1.png. Without the bone the loop is skipped
        // and the piece keeps the pictures it has.
        for (int display = kPieceDisplays - 1; bone && display >= 0; --display) {
            bone->changeDisplayWithIndex(display);
            setBonePicture(bone, formatted("%s/%s/%ld_%d.png", getRootPath(), pieces.category, number, display + 1));
        }
    }
}

void WrapingScene::chooseFlowerCentre(long number) {
    // Created with the first flower and only given a new picture after that. It stays hidden until
    // all the ribbons are folded.
    if (!flowerCentre_) {
        flowerCentre_ = Sprite::create();
        flowerCentre_->setName("flower_centre");
        flowerCentre_->setPosition(box_->getPosition());
        flowerCentre_->hide();
        addToContentLayer(flowerCentre_, kFlowerCentreZ);
    }
    flowerCentre_->setPicture(itemPicture(getRootPath(), flowers_.category, number));
}

void WrapingScene::chooseCard(long number) {
    playSound("sound/ui/pay_to_unlock.mp3");
    // Locked until the card has arrived, so that a second choice cannot start another move of the
    // same card.
    strip_->setTouchEnable(false);
    const Vec2 outOfSight = PZVisibleRect::getPosition(640, -500);
    std::vector<Action*> steps;
    // A card that is already on the gift first slides out for half a second; the first one starts
    // out of sight and only has to come in.
    if (giftCard_) {
        steps.push_back(eased(Ease::BackIn, moveTo(0.5f, outOfSight)));
    } else {
        giftCard_ = Sprite::create();
        giftCard_->setName("gift_card");
        giftCard_->setRotation(kCardRotation);
        giftCard_->setPosition(outOfSight);
        addToContentLayer(giftCard_, kCardZ);
    }
    // An action of its own rather than a direct call, so an old card changes its picture only once
    // it has left the screen.
    steps.push_back(call([this, number] { giftCard_->setPicture(itemPicture(getRootPath(), kCards, number)); }));
    steps.push_back(eased(Ease::BackOut, moveTo(0.5f, box_->getPosition())));
    steps.push_back(call([this] {
        strip_->setTouchEnable(true);
        // The button is hidden from the first entry on, so the scene can be finished only after a
        // card has been laid down.
        if (getBar()) getBar()->getNextButton()->show();
    }));
    giftCard_->run(sequence(steps));
}

void WrapingScene::bagTheGift() {
    Sprite* bag = Sprite::createOrEmpty("wrapping/bag.png");
    bag->setName("bag");
    PZVisibleRect::setPosition(bag, 320, -1000);
    addToUILayer(bag, kFrontZ);
    // The bag rises from below the screen in one second and covers the gift for another before the
    // map scene is entered.
    bag->run(sequence(moveTo(1, middle()), delay(1), call([] { GameController::getInstance()->enterMapScene(); })));
}

}  // namespace pearl
