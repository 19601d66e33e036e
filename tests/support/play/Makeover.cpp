/*
 * Plays the makeover by touches on the scene that the constructor waits for and keeps. For most
 * make-up, pickAndRub turns the shelf, opens a grid if a colour is wanted, and rubs the tool over
 * the face. Gestures take their positions from live nodes, so the game runs for kSettle after them
 * to let those nodes come to rest.
 */
#include "tests/support/play/Makeover.h"

namespace pearl {
namespace {

/// Long enough for any slide, hop or page turn.
constexpr float kSettle = 1.2f;

}  // namespace

MakeoverPlayer::MakeoverPlayer(GameTest& game) : game_(game), scene_(game.waitFor<MakeUpScene>()) {
    game.runFor(kSettle);
}

Tool* MakeoverPlayer::getTool(const std::string& tag) const {
    Tool* tool = scene_->getShelf()->getTool(tag);
    if (!tool) throw std::invalid_argument("there is no tool " + tag);
    return tool;
}

Vec2 MakeoverPlayer::onFace(Vec2 place) const {
    // Enlarges the drawing's units and turns y upwards: kLips {12, 82} becomes {27, -184.5} in the
    // head bone's space.
    constexpr Vec2 kPixelsToUnit{2.25f, -2.25f};
    return scene_->getModel()->getBone("head")->toWorld(place * kPixelsToUnit);
}

void MakeoverPlayer::turnTo(int page) {
    const ToolPageControl* shelf = scene_->getShelf();
    const Vec2 belowTools = shelf->toWorld({shelf->getContentSize().width / 2, 25});
    // One drag for each page of distance, counted beforehand. For a later page the finger goes 400
    // to the left, from 200 right of the shelf's middle to 200 left of it.
    for (int turns = std::abs(page - shelf->getCurPageIndex()); turns > 0; --turns) {
        const Vec2 pull{page > shelf->getCurPageIndex() ? -200.0f : 200.0f, 0};
        game_.drag(belowTools - pull, belowTools + pull);
        game_.runFor(kSettle);
    }
    if (shelf->getCurPageIndex() != page) throw std::runtime_error("the shelf does not turn");
}

void MakeoverPlayer::tapTool(const std::string& tag) {
    game_.tap(getTool(tag));
    game_.runFor(kSettle);
}

void MakeoverPlayer::choose(long index) {
    const Rect window = scene_->getGrid()->getWorldBounds();
    const Node* item = scene_->getGrid()->getItemNode(index);
    for (int tries = 0; item && tries < 10; ++tries) {
        const Vec2 place = item->getWorldBounds().center();
        if (window.contains(place)) break;
        game_.drag(window.center(), window.center() + Vec2{0, place.y < window.y ? 150.0f : -150.0f}, 1);
        game_.runFor(kSettle);
    }
    game_.tap(item);
    game_.runFor(kSettle);
}

void MakeoverPlayer::rub(Tool* tool, Vec2 place) {
    const Vec2 grip = tool->getWorldBounds().center();
    // The caller must have turned to the tool's page, as pickAndRub does.
    if (!Rect::from({}, Director::get().getVisibleSize()).contains(grip)) {
        throw std::runtime_error("the tool to rub with is out of reach, off the screen");
    }
    const Vec2 lifted = grip + Vec2{0, 90};
    game_.press(grip);
    game_.slideTo(lifted);
    game_.runFor(0.4f);
    // Measured once the tool has been lifted, so that the tip and not the finger meets the face.
    // With the finger at {300, 400} and the tip at {280, 450} it is {20, -50}, and to touch {100,
    // 100} the finger goes to {120, 50}.
    const Vec2 tipToFinger = lifted - tool->getReponsePos();
    for (const float side : {1.0f, -1.0f}) {
        for (const Vec2 reach : {Vec2{-24, 8}, {36, 14}, {36, -10}, {-24, -8}, {0, 0}}) {
            // The reach is mirrored along with the place: kBrow with the first reach is {26, -36},
            // and {-26, -36} on the other side.
            game_.slideTo(onFace((place + reach) * Vec2{side, 1}) + tipToFinger, 0.2f);
        }
    }
    game_.release();
    game_.runFor(kSettle);
}

void MakeoverPlayer::putOnMakeUp(int look) {
    game_.snapshot("makeover-bare");
    tapTool("contact_lens");
    choose(look);
    game_.snapshot("makeover-lenses");
    pickAndRub(2, "eyebrow_pencil", look, kBrow);
    pickAndRub(3, "eye_liner", look, kLid + Vec2{8, 14});
    pickAndRub(4, look % 2 ? "eye_shadow_1" : "bling_eye_shadow_1", look, kLid + Vec2{0, 8});
    pickAndRub(5, formatted("mascara_%d", look), 0, kEye);
    // Looks 1 to 4 take the odd numbers 1, 3, 5 and 7.
    pickAndRub(6, formatted("eyelash_%d", 2 * look - 1), 0, kLid + Vec2{6, 6});
    pickAndRub(7, formatted("blusher_1_%d", look), 0, kCheek);
    pickAndRub(8, formatted("blusher_2_%d", look), 0, kCheek);
    pickAndRub(9, formatted("rouge_%d", look), 0, kLips);
    pickAndRub(10, formatted("lip_gross_%d", look), 0, kLips);
}

void MakeoverPlayer::putOnJewelry(long index) {
    for (const auto& [page, tag] : {std::pair{11, "earings"}, {11, "necklace"}, {12, "headwear"}}) {
        turnTo(page);
        tapTool(tag);
        choose(index);
        game_.snapshot(std::string("makeover-") + tag);
    }
}

void MakeoverPlayer::leave() {
    turnTo(12);
    tapTool("next");
    game_.waitForArrival();
}

void MakeoverPlayer::pickAndRub(int page, const std::string& tag, long color, Vec2 place) {
    turnTo(page);
    // Zero stands for a tool that is rubbed as it is, with no grid to choose from.
    if (color) {
        tapTool(tag);
        choose(color);
    }
    rub(getTool(tag), place);
    game_.snapshot(formatted("makeover-page%02d", page));
}

}  // namespace pearl
