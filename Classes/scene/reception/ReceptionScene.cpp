/*
 * Runs the front desk as a chain of animations: a customer walks in, the end of her "in" movement
 * greets her and stores her number, the monitor fills with her portrait, and the select spot
 * appears. A tap there opens the brochure, and a tap on one of its three areas enters the matching
 * scene. busy_ is true from the start and covers each walk and the opening of the brochure; taps
 * are ignored until modelAnimationCall leads to its being cleared. currentModel_ and the
 * customers' tags count from 1, while models_ and kGreetings are indexed from 0.
 */
#include "Classes/scene/reception/ReceptionScene.h"

#include "Classes/hostbridge/ads/AdsManager.h"
#include "Classes/hostbridge/analytics/Analytics.h"
#include "Classes/scene/common/SceneSounds.h"
#include "Classes/shell/GameController.h"
#include "Classes/shell/GameData.h"
#include "Classes/util/PZVisibleRect.h"
#include "Classes/util/UtilSet.h"
#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "engine/input/Events.h"
#include "engine/scene/Scene.h"

namespace pearl {
namespace {

constexpr const char* kGreetings[] = {
    "sound/model/model_orvella.mp3",
    "sound/model/model_ebrith.mp3",
    "sound/model/model_mirabet.mp3",
    "sound/model/model_lusinde.mp3",
};
// The greetings set how many customers there are, so a fifth entry would also need a
// Reception_model_5 armature, a model_5 button and a model_5.png portrait.
constexpr int kModelCount = std::size(kGreetings);

struct Option {
    Rect rect;
    SceneId scene;
};

// The areas of the open brochure before they are adapted to the screen, each 200 wide with gaps of
// 7: 10 + 200 + 7 = 217, then 424. chosenOption_ is an index into this table.
constexpr Option kOptions[] = {
    {{10, 503, 200, 356}, SceneId::Crown},
    {{217, 503, 200, 356}, SceneId::Earing},
    {{424, 503, 200, 356}, SceneId::Necklace},
};

constexpr int kModelZ = 0;
constexpr int kTableZ = 1;
constexpr int kDeskZ = 10;
constexpr int kMonitorZ = 20;
constexpr int kCardZ = 30;

/// From the middle of the screen to where the customers wait, out of sight.
constexpr Vec2 kToWaitingPlace{-622, 0};
constexpr float kMonitorSeconds = 2;
// Counted from the start of the "out" movement, not from its end.
constexpr float kNextModelDelay = 1.5f;

std::string portraitOf(int model) {
    return formatted("reception/model_%d.png", model);
}

}  // namespace

Scene* ReceptionScene::scene() {
    return Scene::create(create());
}

bool ReceptionScene::init() {
    initWithCSBFile("studio/ui/reception.csb");
    rewindAnimation();
    setBackground("bg/reception_bg.jpg");
    initDesk();
    initCard();
    initModel();
    initTouchEvent();
    return true;
}

void ReceptionScene::onEnter() {
    StudioLayer::onEnter();
    Analytics::getInstance()->sendScreenEvent("dravel2.0_noncore_reception_charactorchoosing");
    AdsManager::getInstance()->removeAds(kTypeBannerAds);
}

void ReceptionScene::onEnterTransitionFinished() {
    StudioLayer::onEnterTransitionFinished();
    // busy_ still has its initial true here and falls only when this movement completes and
    // welcome runs.
    getCurrentModel()->play("in");
}

void ReceptionScene::onFirstEntry() {
    buildBar(this, NextButton::Hidden);
    playAnimation("in");
}

Armature* ReceptionScene::addArmature(const std::string& name, Vec2 position, int z, int tag) {
    Armature* armature = UtilSet::createArmature("studio/animation/reception/" + name + ".ExportJson", name);
    PZVisibleRect::setPosition(armature, position);
    addToContentLayer(armature, z, tag);
    // Desk, card and customers all report to one callback, which tells them apart by the name of
    // the movement alone.
    armature->setMovementCallback(std::bind_front(&ReceptionScene::modelAnimationCall, this));
    return armature;
}

void ReceptionScene::initDesk() {
    Sprite* table = Sprite::createOrEmpty("bg/reception_table.png");
    PZVisibleRect::setPosition(table, PZVisibleRect::getDesignCenter().x, table->getContentSize().height / 2);
    addToContentLayer(table, kTableZ);

    Armature* desk = addArmature("Reception", PZVisibleRect::getDesignCenter(), kDeskZ);
    desk->play("origine");

    // Without a screen to show on, the monitor still times the select spot.
    const Node* screen = desk->getDisplay("moniter_3");
    monitor_ = ProgressPicture::create(portraitOf(currentModel_));
    monitor_->setVisible(screen != nullptr);
    if (screen) monitor_->setPosition(screen->getWorldPosition());
    monitor_->setMidpoint({0, 1});
    monitor_->setChangeRate({0, 1});
    addToContentLayer(monitor_, kMonitorZ);
}

void ReceptionScene::initCard() {
    card_ = addArmature("Reception_card", PZVisibleRect::getDesignCenter(), kCardZ);
    card_->play("origine");
    card_->setFrameEventCallback([](const std::string& event) {
        if (event == "open_brochure") playSound("sound/model/brochure_comein.mp3");
    });
    selectSkin_ = card_->getDisplay("select");
    // Measured once; this area serves until openBrochure clears it.
    if (selectSkin_) touchRect_ = selectSkin_->getUnscaledWorldRect();
    setSelectShown(false);
}

void ReceptionScene::initModel() {
    const Vec2 waitingPlace = PZVisibleRect::getDesignCenter() + kToWaitingPlace;
    for (int number = 1; number <= kModelCount; ++number) {
        // The tag is the customer's number, which welcome reads back to choose the greeting and to
        // store the model ID.
        models_.emplace_back(addArmature(formatted("Reception_model_%d", number), waitingPlace, kModelZ, number));
    }
}

void ReceptionScene::initTouchEvent() {
    Events::get().onTouch(this, {.began = [this](Touch* touch) { return touchBegan(touch); },
                                 .ended = [this](Touch* touch) { touchEnded(touch); }});
}

void ReceptionScene::modelAnimationCall(Armature* armature, MovementEvent event, const std::string& movement) {
    if (event != MovementEvent::Completed) return;
    if (movement == "in") {
        welcome(armature);
    } else if (movement == "brochure") {
        // The options can be tapped from here on: brochureOpen_ was already set when the opening
        // began, and busy_ alone held them back.
        busy_ = false;
        card_->play("brochure_s");
    }
}

void ReceptionScene::welcome(Armature* model) {
    // Tags start at 1 and the table at 0, so customer 1 gets kGreetings[0].
    playSound(kGreetings[model->getTag() - 1]);
    GameData::getInstance()->setModelId(model->getTag());
    busy_ = false;
    model->play("in_s");
    monitor_->setFrame(Sprite::createOrEmpty(portraitOf(currentModel_))->getFrame());
    // After a change of customer the monitor may still be emptying: that takes 2 seconds, and the
    // next walk starts after 1.5. Left running, it would work against the filling below.
    monitor_->stopAllActions();
    monitor_->run(sequence(progressTo(kMonitorSeconds, 100), call([this] { setSelectShown(true); })));
}

void ReceptionScene::onButtonClick(Node* sender, TouchEvent event) {
    if (event != TouchEvent::Ended || blocked_ || busy_ || brochureOpen_) return;
    const int number = sender->getTag();
    if (number >= 1 && number <= kModelCount && number != currentModel_) changeModel(number);
}

void ReceptionScene::changeModel(int number) {
    // A monitor that is still filling would show the select spot with nobody at the desk.
    monitor_->stopAllActions();
    monitor_->run(progressTo(kMonitorSeconds, 0));
    busy_ = true;
    setSelectShown(false);
    // "out" must go to the old customer before currentModel_ moves on to the new one.
    getCurrentModel()->play("out");
    currentModel_ = number;
    // While busy_ is set no other change can start, so the delayed call finds the number stored
    // above.
    run(sequence(delay(kNextModelDelay), call([this] { getCurrentModel()->play("in"); })));
}

void ReceptionScene::setSelectShown(bool shown) {
    if (selectSkin_) selectSkin_->setVisible(shown);
}

bool ReceptionScene::touchBegan(const Touch* touch) {
    if (busy_ || blocked_) return false;
    // A closed card has a single target, which counts only while it is shown. If the spot could
    // not be loaded, the brochure stays shut.
    if (!brochureOpen_) return selectSkin_ && selectSkin_->isVisible() && touchRect_.contains(touch->getLocation());
    for (int index = 0; index < std::ssize(kOptions); ++index) {
        const Rect rect = PZVisibleRect::getRectAdapted(kOptions[index].rect);
        if (!rect.contains(touch->getLocation())) continue;
        // Area and index change together, so with two fingers down the later one decides both.
        touchRect_ = rect;
        chosenOption_ = index;
        return true;
    }
    return false;
}

void ReceptionScene::touchEnded(const Touch* touch) {
    // Another finger may have changed things since this one came down.
    if (busy_ || blocked_ || !touchRect_.contains(touch->getLocation())) return;
    if (brochureOpen_) {
        leaveForChosenOption();
    } else {
        openBrochure();
    }
}

void ReceptionScene::openBrochure() {
    playSound("sound/ui/tap_pointout.mp3");
    busy_ = true;
    brochureOpen_ = true;
    // A second finger that rests on the card must not choose when it lifts.
    touchRect_ = {};
    card_->play("brochure");
    for (int number = 1; number <= kModelCount; ++number) {
        if (auto* button = findViewByName<Widget>(getRootNode(), formatted("model_%d", number))) {
            button->setTouchEnabled(false);
        }
    }
}

void ReceptionScene::leaveForChosenOption() {
    // Raised first, so that another finger lifting on the option is turned away by touchEnded.
    blocked_ = true;
    playSound("sound/model/brochure_after_choose.mp3");
    GameController::getInstance()->enter(kOptions[chosenOption_].scene);
}

}  // namespace pearl
