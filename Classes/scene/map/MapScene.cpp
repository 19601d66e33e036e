/*
 * Shows the shop's map, on which two figures wander between places and a tap zooms in on a place
 * and enters its scene. Arriving from the home page takes another path: the screen is locked, and
 * after a pause the whole map zooms and the reception opens by itself. Otherwise the bar is built
 * and touches pick an entry of the place table. The flags blocked_ and autoZoom_ keep a touch from
 * opening a place once either zoom is under way.
 */
#include "Classes/scene/map/MapScene.h"

#include "Classes/shell/GameController.h"
#include "Classes/shell/GameData.h"
#include "Classes/util/PZAudioUtil.h"
#include "Classes/util/PZVisibleRect.h"
#include "Classes/util/UtilSet.h"
#include "engine/action/Actions.h"
#include "engine/input/Events.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Armature.h"

namespace pearl {
namespace {

struct Place {
    /// Of its movement and of its voice line.
    const char* name;
    int z;
    // In design coordinates, as x, y, width and height; isOn() adapts it to the screen at each
    // test.
    Rect rect;
    // How far the background and content layers shift while they grow.
    Vec2 zoomOffset;
    SceneId scene;
};

/// Where two rectangles overlap, the earlier wins.
constexpr Place kPlaces[] = {
    {"reception", 13, {173, 92, 285, 169}, {60, 150}, SceneId::Reception},
    {"tiara", 11, {4, 267, 210, 235}, {100, 30}, SceneId::Crown},
    {"necklace", 9, {242, 409, 207, 174}, {0, 0}, SceneId::Necklace},
    {"earrings", 7, {425, 213, 211, 214}, {-100, 30}, SceneId::Earing},
    {"cashier", 5, {453, 492, 180, 273}, {-30, -53}, SceneId::Cashier},
    {"wrapping", 3, {3, 525, 235, 246}, {50, -40}, SceneId::Wrapping},
    {"makeup", 1, {245, 588, 180, 263}, {-3, -79}, SceneId::MakeUp},
};
// Also the upper bound for the walkers' destinations. The path table needs as many, since a walker
// that draws a missing one does nothing and gets no further stop call.
constexpr int kPlaceCount = std::size(kPlaces);

// Between the tiara place at 11 and the reception at 13, so the figures pass in front of the
// former and behind the latter.
constexpr int kFigureZ = 12;
constexpr int kCurtainZ = 15;
constexpr float kWalker1Speed = 100;
constexpr float kWalker2Speed = 90;

constexpr float kZoomSeconds = 1.2f;
constexpr float kZoomScale = 1.5f;

constexpr float kAutoZoomDelay = 3;
constexpr float kAutoZoomSeconds = 2;
constexpr float kAutoZoomScale = 2;
constexpr Vec2 kAutoZoomOffset{0, 500};
/// The fade into the loading screen takes up the rest of the zoom.
constexpr float kAutoLeaveDelay = kAutoZoomSeconds - 0.5f;

Armature* loadMapArmature(const std::string& name) {
    return UtilSet::createArmature("animation/map/" + name + ".ExportJson", name);
}

bool isOn(const Place& place, const Touch* touch) {
    return PZVisibleRect::getRectAdapted(place.rect).contains(touch->getLocation());
}

}  // namespace

Scene* MapScene::scene() {
    return Scene::create(create());
}

bool MapScene::init() {
    setBackground("content/bg/map_bg.png");
    initModel();
    initTouchEvent();
    PZAudioUtil::getInstance()->playEffect("sound/bg/map.mp3");
    return true;
}

void MapScene::onEnterTransitionFinished() {
    StudioLayer::onEnterTransitionFinished();
    if (GameData* data = GameData::getInstance(); data->getIsFromHomePage()) {
        // Cleared at once, so that the next visit to the map gets the bar instead of the automatic
        // zoom.
        data->setIsFromHomePage(false);
        UtilSet::getInstance()->lockScreen();
        // Set before the three seconds of waiting, not just for the zoom, so touchEnded() opens
        // nothing in the meantime.
        autoZoom_ = true;
        run(sequence(delay(kAutoZoomDelay), call([this] { autoGotoReceptionScene(); })));
    } else if (!getBar()) {
        PZAudioUtil::getInstance()->playEffect("sound/tools/slide_in.mp3");
        buildBar(this, NextButton::Hidden);
    }
}

void MapScene::initModel() {
    for (const Place& place : kPlaces) addPlace(place.name, place.z);
    addPlace("curtain", kCurtainZ);
    // walker1_ is what mapControllerTurnCall() uses to tell the two figures apart.
    walker1_ = addWalker("map_body1", kWalker1Speed, UtilSet::random(1, kPlaceCount));
    walker2_ = addWalker("kelvo_map_body2", kWalker2Speed, UtilSet::random(2, 4));
}

// Each place is an armature of its own that plays one movement of the same file. That gives each
// its own z, which lets the walkers pass between them.
void MapScene::addPlace(const std::string& movement, int z) {
    Armature* place = loadMapArmature("kelvo_map");
    PZVisibleRect::setPosition(place, PZVisibleRect::getDesignCenter());
    addToContentLayer(place, z);
    place->play(movement);
}

MapController* MapScene::addWalker(const std::string& figureName, float speed, int firstDestination) {
    Armature* figure = loadMapArmature(figureName);
    addToContentLayer(figure, kFigureZ);
    figure->playIndex(0);

    MapController* walker = MapController::create("content/map/pathpoint.csv", figure);
    // With an empty chain the figure has not been placed anywhere, so it is hidden.
    figure->setVisible(walker->hasPath());
    addChild(walker);
    walker->setTargetSpeed(speed);
    // The callbacks are set before the first moveToPoint(), so that the first turn and the first
    // stop are not missed.
    walker->setTurnCall([this](MapController* turned) { mapControllerTurnCall(turned); });
    walker->setStopCall([this](MapController* stopped) { mapControllerEndCall(stopped); });
    walker->moveToPoint(firstDestination);
    return walker;
}

void MapScene::mapControllerTurnCall(MapController* walker) {
    using enum MapController::TargetState;
    const auto state = walker->getCurrentTargetState();
    const bool goesRight = state == RightUp || state == RightDown;
    const bool isDrawnFacingRight = walker == walker1_;
    // The drawings face opposite ways. Going right, the first figure keeps scale 1 and the second
    // is mirrored with -1; going left, it is the other way round.
    walker->getTarget()->setScale(goesRight == isDrawnFacingRight ? 1 : -1, 1);
}

void MapScene::mapControllerEndCall(MapController* walker) {
    // Keeps the figure wandering without end. Drawing the place where it already stands gives a
    // walk without moves, which soon stops and draws again.
    walker->moveToPoint(UtilSet::random(1, kPlaceCount));
}

void MapScene::initTouchEvent() {
    Events::get().onTouch(this, {.began = [this](Touch* touch) { return touchBegan(touch); },
                                 .ended = [this](Touch* touch) { touchEnded(touch); }});
}

bool MapScene::touchBegan(const Touch* touch) {
    if (blocked_) return false;
    // The table is searched in order: before adapting, (440, 240) lies in both the reception and
    // the earrings rectangle, and the reception, being first, is taken.
    for (int index = 0; index < kPlaceCount; ++index) {
        if (!isOn(kPlaces[index], touch)) continue;
        selectedPlace_ = index;
        return true;
    }
    return false;
}

void MapScene::touchEnded(const Touch* touch) {
    // A second finger may have been down since before a place was opened.
    if (blocked_ || autoZoom_) return;
    // The finger must be lifted on the place where it went down; sliding off cancels the choice.
    if (isOn(kPlaces[selectedPlace_], touch)) openSelectedPlace(touch->getLocation());
}

void MapScene::openSelectedPlace(Vec2 focus) {
    blocked_ = true;
    const Place& place = kPlaces[selectedPlace_];
    const Size visible = Director::get().getVisibleSize();
    // Builds a new action at each call, so the two layers run separate but equal zooms and stay
    // aligned.
    const auto zoom = [&] {
        return together(scaleTo(kZoomSeconds, kZoomScale), moveBy(kZoomSeconds, place.zoomOffset));
    };
    // The reference stays valid for the 1.2 seconds until this runs because it names an entry of
    // the constant table, not a local copy.
    const auto enter = [&place] {
        PZAudioUtil::getInstance()->playEffect(std::string("sound/model/map_") + place.name + ".mp3");
        GameController::getInstance()->enter(place.scene);
    };

    for (Layer* layer : {getBgLayer(), getContentLayer()}) {
        // Layers grow around their anchor, so it is moved to the touch: (160, 480) on a screen of
        // 640 by 960 gives (0.25, 0.5).
        layer->setAnchor({focus.x / visible.width, focus.y / visible.height});
    }
    getBgLayer()->run(zoom());
    // Only this layer's sequence carries the entry, so the scene is entered once though two layers
    // zoom.
    getContentLayer()->run(sequence(zoom(), call(enter)));
}

void MapScene::autoGotoReceptionScene() {
    autoZoom_ = true;
    run(together(scaleTo(kAutoZoomSeconds, kAutoZoomScale), moveBy(kAutoZoomSeconds, kAutoZoomOffset)));
    // Runs beside the zoom, not after it: the reception is entered at 1.5 of the zoom's 2 seconds.
    run(sequence(delay(kAutoLeaveDelay), call([this] {
                     GameController::getInstance()->enterReceptionScene();
                     autoZoom_ = false;
                 })));
}

}  // namespace pearl
