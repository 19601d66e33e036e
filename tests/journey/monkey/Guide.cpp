/*
 * Finds a way on through the running scene by looking at what is shown and doing one small step at
 * a time. The constructor wraps the scene factories so that a scene carries its id as a tag;
 * getScene reads the tag back, and findWay turns the id into a table row whose member function
 * does the step. goOn does that step and goOut heads for the exits, while keepTrying repeats
 * either until the scene is left or the tries run out. Scenes built before the constructor has run
 * carry no such tag.
 */
#include "tests/journey/monkey/Guide.h"

#include <algorithm>

#include "Classes/myComponent/FindPosSprite.h"
#include "Classes/scene/SceneTable.h"
#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/shell/SceneController.h"
#include "engine/scene/Label.h"
#include "tests/journey/monkey/Sights.h"
#include "tests/support/play/Cashier.h"
#include "tests/support/play/Map.h"
#include "tests/support/play/Reception.h"
#include "tests/support/play/Tiara.h"
#include "tests/support/play/Wrapping.h"

namespace pearl {
namespace {

// Tries before a scene counts as a dead end. An attempt takes at least one breath, so giving up
// takes at least 60 seconds of game time.
constexpr int kPatience = 60;
constexpr float kBreath = 1;
constexpr SceneId kWorkshops[] = {SceneId::Crown, SceneId::Necklace, SceneId::Earing};

}  // namespace

struct Guide::Way {
    SceneId scene;
    std::string_view name;
    /// Does a little of what the scene asks for.
    void (Guide::*work)();
    /// About how often that takes from the scene's start to its last step.
    int length;
    /// Its share of the storms: the more there is to do, the more there is to break.
    int weight;
};

// The pointer leads into a static table and stays valid. An empty optional equals no row, so it
// gives null, as does a scene without a row.
const Guide::Way* Guide::findWay(std::optional<SceneId> scene) {
    static constexpr Way kWays[] = {
        {SceneId::Home, "title", &Guide::workTitle, 0, 1},
        {SceneId::Map, "map", &Guide::workMap, 0, 1},
        {SceneId::Reception, "reception", &Guide::workReception, 5, 2},
        {SceneId::Crown, "tiara", &Guide::workTiara, 11, 6},
        {SceneId::Necklace, "necklace", &Guide::workWorkshop, 2, 5},
        {SceneId::Earing, "earrings", &Guide::workWorkshop, 3, 3},
        {SceneId::MakeUp, "makeover", &Guide::workMakeover, 12, 8},
        {SceneId::Cashier, "cashier", &Guide::workCashier, 10, 3},
        {SceneId::Wrapping, "wrapping", &Guide::workWrapping, 6, 4},
        {SceneId::Debug, "menu", &Guide::workMenu, 0, 0},
    };
    const Way* way = std::ranges::find(kWays, scene, &Way::scene);
    return way == std::end(kWays) ? nullptr : way;
}

Guide::Guide(GameTest& game, Dice& dice) : game_(game), dice_(dice) {
    SceneTable scenes = allScenes();
    for (auto& [id, factory] : scenes) {
        // The old factory is copied into the lambda before the lambda takes its place. Captured by
        // reference, it would call itself without end.
        factory = [tag = static_cast<int>(id), build = factory] {
            Scene* scene = build();
            scene->setTag(tag);
            return scene;
        };
    }
    GameController::getInstance()->setScenes(scenes);
}

std::optional<SceneId> Guide::getScene() {
    const int tag = Director::get().getRunningScene()->getTag();
    // A negative tag belongs to a scene that did not come through the wrapped factories.
    if (tag >= 0) return static_cast<SceneId>(tag);
    // The splash opens the title without the table.
    return GameTest::findShown("home_btn_play") ? std::optional(SceneId::Home) : std::nullopt;
}

bool Guide::isBetweenScenes() {
    return !getScene() || SceneController::getInstance()->isChanging();
}

std::string_view Guide::nameOf(std::optional<SceneId> scene) {
    const Way* way = findWay(scene);
    return way ? way->name : "between";
}

SceneId Guide::chooseScene() {
    std::vector<SceneId> lots;
    for (const auto& [scene, factory] : allScenes()) {
        const Way* way = findWay(scene);
        // A scene goes in once for each unit of weight, so a plain draw is a weighted one: the
        // makeover has 8 lots against the title's 1. Weight 0 keeps the menu out, and a scene
        // without a row gets one lot.
        lots.insert(lots.end(), way ? way->weight : 1, scene);
    }
    return dice_.oneOf(lots);
}

void Guide::playSome() {
    // The larger of two draws decides the number of moves. With length 5, all 5 come up in 11 of
    // 36 cases and none in only 1 of 36.
    const Way* way = findWay(getScene());
    // The late steps are the hardest for a monkey to reach, so they get more starts.
    int moves = way ? std::max(dice_.below(way->length + 1), dice_.below(way->length + 1)) : 0;
    for (; moves > 0 && !isBetweenScenes(); --moves) goOn();
    if (dice_.oneIn(2)) tapIfShown("diy_bg");
}

bool Guide::finishScene() {
    // A scene without a row has no known steps, so it is finished by leaving it.
    return keepTrying(findWay(getScene()) ? &Guide::goOn : &Guide::goOut);
}

bool Guide::leaveScene() {
    return keepTrying(&Guide::goOut);
}

// Checks before each attempt, so called between scenes it tries nothing and returns true. A fade
// that has begun counts as having left.
bool Guide::keepTrying(void (Guide::*attempt)()) {
    const Weak<Scene> scene = Director::get().getRunningScene();
    const auto hasLeft = [&scene] { return isBetweenScenes() || Director::get().getRunningScene() != scene; };
    for (int tries = 0; tries < kPatience && !hasLeft(); ++tries) (this->*attempt)();
    return hasLeft();
}

void Guide::goOn() {
    // closeCover comes first and runs even without a row, because a cover has to go before the
    // scene under it can be worked on. When it tapped something, the work waits for the next call.
    if (const Way* way = findWay(getScene()); !closeCover() && way) (this->*way->work)();
    game_.runFor(kBreath);
}

void Guide::goOut() {
    // Without that bar there are no exit buttons to tap, so the way out is to play on.
    if (!GameTest::findRunning<CommonUI>()) return goOn();
    // The coin is tossed anew at each attempt, so if only one of the two buttons is there it is
    // found sooner or later. When the chosen one is not shown, the bar is unfolded for the next
    // attempt.
    if (!closeCover() && !tapIfShown(dice_.oneIn(2) ? "btn_home" : "btn_map")) tapIfShown("btn_Unfold");
    game_.runFor(kBreath);
}

/// The dialog, a designer or the tiara picker.
bool Guide::closeCover() {
    // Stops at the first name that could be tapped. The number runs from 1 to 4, and a crown that
    // is not shown is made up for by another draw in a later attempt.
    return tapIfShown("btn_no") || tapIfShown("btn_done") || tapIfShown(formatted("crown%d", 1 + dice_.below(4)));
}

bool Guide::tapIfShown(std::string_view name) {
    const Node* node = GameTest::findShown(name);
    // A node whose centre lies off the screen counts as not shown, since the tap goes to that
    // centre.
    if (!node || !Sights::screen().contains(node->getWorldBounds().center())) return false;
    game_.tap(node);
    return true;
}

void Guide::workTitle() {
    tapIfShown("home_btn_play");
}

void Guide::workMap() {
    game_.tap(placeOnMap(dice_.oneOf(kWorkshops)));
}

void Guide::workReception() {
    game_.tap(cardOnDesk());
    game_.tap(panelOfBrochure(dice_.oneOf(kWorkshops)));
}

void Guide::workTiara() {
    const Armature* tiara = findTiara();
    // The tiara may not be there yet, so this attempt only lets time pass.
    if (!tiara) return game_.runFor(4);
    if (tapIfShown("btn_next")) return;
    game_.runFor(kBreath);
    const Sights sights = Sights::look();
    if (!sights.tools.empty()) {
        game_.press(dice_.oneOf(sights.tools).center());
        game_.slideTo(tiara->getPosition());
        // The finger stays down while the strokes swing between 300 to the right and 250 to the
        // left, up to 140 below the tiara's position. They end early once the step can be
        // finished.
        for (int stroke = 0; stroke < 40 && !GameTest::findShown("btn_next"); ++stroke) {
            game_.slideTo(tiara->getPosition() + Vec2{stroke % 2 ? -250.0f : 300.0f, dice_.between(-140, 0)}, 0.9f);
        }
        return game_.release();
    }
    for (const auto& [name, bone] : tiara->getBones()) {
        // About one layer in three is left without a jewel.
        if (!contains(name, "Layer") || sights.items.empty() || dice_.oneIn(3)) continue;
        const Vec2 jewel = dice_.oneOf(sights.items).center();
        game_.press(jewel);
        // Lifts the jewel upwards out of its strip before heading for the bone.
        game_.slideTo(jewel + Vec2{0, 120});
        game_.slideTo(bone->getSkin()->getWorldPosition());
        game_.release();
    }
}

void Guide::workWorkshop() {
    tapIfShown("btn_next");
}

void Guide::workMakeover() {
    const ToolPageControl* shelf = GameTest::findRunning<MakeUpScene>()->getShelf();
    // The index equals the count on the last page, so pages count from 1. On the others a swipe to
    // the left, low on the shelf and clear of the tools, turns the page.
    if (shelf->getCurPageIndex() == shelf->getPageCount()) return game_.tap(shelf->getTool("next"));
    const Vec2 belowTools = shelf->toWorld({shelf->getContentSize().width / 2, 25});
    game_.drag(belowTools + Vec2{200, 0}, belowTools - Vec2{200, 0});
}

/// The long way: "btn_next" would skip it all.
void Guide::workCashier() {
    Scene* scene = Director::get().getRunningScene();
    for (const char* name : {"box_earing", "box_necklace", "box_tiara", "held_phone"}) {
        const auto* thing = scene->find<FindPosSprite>(name);
        // Handles the first enabled thing and returns, so one call does one delivery. The phone is
        // only tapped when none is left.
        if (!thing || !thing->isEnabled()) continue;
        // Grips the middle of the visible part, as a thing may hang over the screen's edge.
        const Vec2 grip = thing->getWorldBounds().intersection(Sights::screen()).center();
        const Vec2 goal = scene->find(contains(name, "box") ? "scanner_light" : "phone")->getWorldPosition();
        // Keeps the offset between finger and thing. With the thing at (100, 200), the grip at
        // (120, 230) and the goal at (400, 500), the finger ends at (420, 530).
        const Vec2 fingerAtGoal = grip + goal - thing->getWorldPosition();
        // From below, because a box that was flung right onto the light has yet to cross the ring that scans.
        game_.press(grip);
        game_.slideTo(Sights::onScreen(fingerAtGoal - Vec2{0, 120}));
        game_.slideTo(Sights::onScreen(fingerAtGoal), 1.5f);
        return game_.release();
    }
    game_.tap(phoneInHand());
    game_.runFor(3);
}

void Guide::workWrapping() {
    if (tapIfShown("btn_next")) return;
    // Up to and including the machine step its button is the way on; after that there is paper to
    // choose and fold.
    if (GameTest::findRunning<WrapingScene>()->getStep() <= WrapingScene::Step::Machine) {
        game_.tap(buttonOfMachine());
        return game_.runFor(5);
    }
    if (const Sights sights = Sights::look(); !sights.items.empty()) game_.tap(dice_.oneOf(sights.items).center());
    for (int side = 0; side < WrapingScene::kSides; ++side) foldSide(game_, side);
}

void Guide::workMenu() {
    game_.tap(GameTest::findRunning<Label>());
}

}  // namespace pearl
