/*
 * Builds the title from a layout, two backgrounds and two animated figures, and leads on to the
 * map. A tap on the play button sets busy_, plays a short wobble and the "out" animation, and then
 * changes the scene. The same flag holds off further taps and the back key. The back key opens a
 * dialog whose answer returns here, since the scene is its own DialogCallback.
 */
#include "Classes/scene/title/HomeScene.h"

#include "Classes/hostbridge/ads/AdsManager.h"
#include "Classes/hostbridge/moregames/KWTMoreGameButton.h"
#include "Classes/hostbridge/moregames/KWTMoreGameManager.h"
#include "Classes/shell/GameController.h"
#include "Classes/shell/GameData.h"
#include "Classes/util/PZActionManager.h"
#include "Classes/util/PZAudioUtil.h"
#include "Classes/util/PZVisibleRect.h"
#include "Classes/util/UtilSet.h"
#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "engine/skeleton/Armature.h"

namespace pearl {
namespace {

// The spare layout, the tap handler and the pulse all go by this name, so a rename must reach each
// of them.
constexpr const char* kPlayButton = "home_btn_play";

/// Back to front.
constexpr struct {
    // Completes the name of the armature and its file: 2 gives
    // "animation/home/homepagepeople2.ExportJson". Figure 2 is added first and so stands behind
    // figure 1.
    int number;
    Vec2 position;
} kFigures[] = {{2, {234, 450}}, {1, {476, 443}}};

/// Without its layout the title would have no way on.
constexpr std::string_view kSpareLayout = R"({"nodes": [
    {"type": "button", "name": "home_btn_play", "picture": "ui/btn_play.png", "pin": [0.5, 0.5], "at": [0, -360]}]})";

}  // namespace

bool HomeScene::init() {
    initWithCSBFile("studio/ui/home.csb");
    // Must come before initUI, which looks for the play button under the root node.
    if (!getRootNode()) useLayout(Layout::read("the spare title", kSpareLayout));
    setBackground("bg/home_bg1.jpg");
    Sprite* foreground = Sprite::createOrEmpty("bg/home_bg2.png");
    PZVisibleRect::setPosition(foreground, PZVisibleRect::getDesignCenter());
    addToUILayer(foreground);
    initFigures();
    initUI();
    PZAudioUtil::getInstance()->playBackGroundMusic("sound/bg/home.mp3");

    // GameData is shared between scenes, so what an earlier visit left in these maps is cleared
    // whenever the title is built.
    GameData* data = GameData::getInstance();
    data->clearMakeMap();
    data->clearModelSkeleton();
    data->setupDressDataMap();
    initMoreGame();
    return true;
}

void HomeScene::onEnter() {
    StudioLayer::onEnter();
    AdsManager::getInstance()->removeAds(kTypeBannerAds);
}

bool HomeScene::onBackKeyDown() {
    if (busy_) return false;
    Dialog::showDialog(this, this, DialogFuncType::ExitGame);
    return true;
}

void HomeScene::onButtonClick(Node* sender, TouchEvent event) {
    if (event != TouchEvent::Ended || busy_ || sender->getName() != kPlayButton) return;
    // Set before the actions start, so that a second tap during the wobble or the "out" animation
    // cannot change the scene twice.
    busy_ = true;
    // Ends the endless pulse from initUI, which would otherwise go on scaling the button during
    // the wobble.
    sender->stopAllActions();
    sender->run(sequence(PZActionManager::getJellyAction(), delay(0.3f),
                         call([this] { playAnimation("out", [this] { gotoNextScene(); }); })));
}

void HomeScene::onPositiveClick(Dialog*) {
    // Keeps the play button and the back key from starting anything while the game exits.
    busy_ = true;
    GameController::getInstance()->exitGame();
}

void HomeScene::onFirstEntry() {
    // "standby" starts from the end of "in", so the two never play at once.
    playAnimation("in", [this] { loopAnimation("standby"); });
    PZAudioUtil::getInstance()->playEffect("sound/model/home_title.mp3");
}

void HomeScene::initFigures() {
    for (const auto& [number, position] : kFigures) {
        const std::string name = formatted("homepagepeople%d", number);
        Armature* figure = UtilSet::createArmature("animation/home/" + name + ".ExportJson", name);
        PZVisibleRect::setPosition(figure, position);
        addToBgLayer(figure);
        figure->playIndex(0);
    }
}

void HomeScene::initUI() {
    rewindAnimation();
    if (Node* play = findViewByName(getRootNode(), kPlayButton)) {
        play->run(forever(sequence(scaleTo(1, 1.05f), scaleTo(1, 0.95f))));
    }
}

void HomeScene::initMoreGame() {
    KWTMoreGameButton* button = KWTMoreGameButton::create(false);
    button->showButton(this, false);
    button->setClickCall([this](KWTMoreGameButton*) { clickedMoreGameButton(); });
}

void HomeScene::clickedMoreGameButton() {
    KWTMoreGameManager::getInstance()->show();
}

void HomeScene::gotoNextScene() {
    // Set before the map is entered, so that the flag already holds when the map scene is built.
    GameData::getInstance()->setIsFromHomePage(true);
    GameController::getInstance()->enterMapScene();
}

}  // namespace pearl
