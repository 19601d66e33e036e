/*
 * Runs the game frame by frame and decides which scene is on stage. A scene request is only
 * stored, and `runFrame` applies it before the scheduler runs, so code that asks for a change
 * finishes in the scene it began in. During a fade `running_` is the transition, while `stack_`
 * already has the incoming scene on top; `handOver` then makes that scene the running one.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Events.h"
#include "engine/platform/View.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace pearl {
namespace {

/// After a stall the game slows down for a frame rather than jump.
constexpr double kLongestFrame = 0.1;

void bringOnStage(Node* node) {
    if (node && !node->isOnStage()) node->onEnter();
}

void takeOffStage(Node* node) {
    if (node && node->isOnStage()) node->onExit();
}

}  // namespace

Director& Director::get() {
    static auto& instance = *new Director;
    return instance;
}

void Director::setView(View* view) {
    if (view == view_) return;
    Renderer::get().close();
    view_ = view;
    if (!view_) return;
    Renderer::get().open();
    Renderer::get().readyScreen(view_->getViewport().size());
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getDesignResolution() : Size{};
}

void Director::replaceScene(Scene* scene) {
    if (scene) request_ = {Change::Replace, scene};
}

void Director::pushScene(Scene* scene) {
    if (scene) request_ = {Change::Push, scene};
}

void Director::popScene() {
    request_ = {Change::Pop, nullptr};
}

Node* Director::getOverlay() {
    if (!overlay_) {
        overlay_ = Node::create();
        overlay_->setZOrder(1);
        // The overlay has no parent to bring it on stage, so it gets both calls here, and
        // `drawScreen` visits it in a pass of its own.
        overlay_->onEnter();
        overlay_->onEnterTransitionFinished();
    }
    return overlay_;
}

void Director::stopAnimation() {
    animating_ = false;
    // With no last frame, the first one after a restart measures zero seconds.
    lastFrame_.reset();
}

void Director::shutDown() {
    Events::get().cancelTouches();
    Events::get().setBlocked(false);
    takeOffStage(abandonTransition());
    takeOffStage(overlay_);

    // Everything that holds a GL name goes while the view's context is still there.
    const Ref<View> view = view_;
    // Drops the scenes, the stack and a request still waiting, and resets the flags. The local
    // reference holds the view until the caches and the renderer are done.
    std::exchange(*this, {});
    TextureCache::get().clear();
    ProgramCache::get().clear();
    FramePool::drain();
    Renderer::get().close();
}

bool Director::runFrame(bool seen) {
    if (!animating_) return false;
    const float seconds = takeFrameTime();
    Events::get().deliverMoves();
    TextureCache::get().update();
    AudioPlayer::get().update();
    // The request is taken out before it is carried out, so one made by a scene as it enters or
    // exits is kept for the next frame.
    if (const auto request = std::exchange(request_, std::nullopt)) changeScene(*request);
    Scheduler::get().update(seconds);
    advanceTransition(seconds);
    if (seen && view_) {
        Renderer::get().buildNotedMipmaps();
        rehearseIncoming();
    }
    const bool shown = drawScreen(seen);
    // Comes after the drawing, so a node removed during this frame lives until the frame is over.
    FramePool::drain();
    return shown;
}

bool Director::drawScreen(bool seen) {
    Renderer& renderer = Renderer::get();
    if (seen && view_) renderer.beginFrame();
    const auto drawInPass = [&](Node* root) {
        if (seen && view_) {
            renderer.beginScreen(view_->getViewport(), getVisibleSize());
        } else {
            renderer.beginUnseenScreen();
        }
        // Holds without a scene too, since both are then null, and the screen turns black. The
        // overlay's pass does not clear, so the scene stays beneath it.
        if (root == running_) renderer.clear(kBlack);
        if (root) root->visit();
        renderer.endPass();
    };
    drawInPass(running_);
    if (overlay_) drawInPass(overlay_);
    return seen && view_ && renderer.finishScreen(view_->getViewport(), view_->getPixelSize());
}

FadeTransition* Director::transition() const {
    return dynamic_cast<FadeTransition*>(running_.get());
}

float Director::takeFrameTime() {
    const double now = Clock::get().steadySeconds();
    const double before = std::exchange(lastFrame_, now).value_or(now);
    // A stall of 0.35 seconds counts as 0.1.
    return static_cast<float>(std::clamp(now - before, 0.0, kLongestFrame));
}

void Director::changeScene(const Request& request) {
    if (request.change == Change::Pop && stack_.size() <= 1) return end();

    const Ref<Scene> outgoing = abandonTransition();
    auto* fade = dynamic_cast<FadeTransition*>(request.scene.get());
    // From a stack of A and B, replacing with C leaves A and C, pushing C leaves A, B and C, and
    // popping leaves A. A fade puts its incoming scene on the stack, not itself.
    if (request.change != Change::Push && !stack_.empty()) stack_.pop_back();
    if (request.change != Change::Pop) stack_.emplace_back(fade ? fade->getIncoming() : request.scene.get());
    if (!fade) return handOver(outgoing, stack_.back());

    fade->outgoing_ = outgoing;
    running_ = fade;
    Events::get().setBlocked(true);
    bringOnStage(fade);
    // Both scenes are on stage during the fade, but the incoming one hears that the transition is
    // finished only from `handOver`.
    bringOnStage(fade->getIncoming());
}

/// Returns the one scene that is left on stage: the one that the player sees.
Ref<Scene> Director::abandonTransition() {
    // This reference keeps the fade alive once `running_` points elsewhere.
    const Ref<FadeTransition> fade = transition();
    if (!fade) return running_;
    running_ = fade->getShown();
    for (Scene* scene : {fade->outgoing_.get(), fade->getIncoming(), static_cast<Scene*>(fade)}) {
        if (scene != running_) takeOffStage(scene);
    }
    return running_;
}

void Director::advanceTransition(float seconds) {
    const Ref<FadeTransition> fade = transition();
    if (!fade) return;
    fade->elapsed_ += seconds;
    // The tolerance lets a sum of frame times that rounding leaves just short of the duration
    // count as complete.
    if (fade->elapsed_ < fade->duration_ - kTimeTolerance) return;
    takeOffStage(fade);
    handOver(fade->outgoing_, fade->getIncoming());
}

/// In each frame of the half of the fade that still shows the outgoing scene, once the mipmaps noted before are built:
/// the incoming scene's pictures reach GL over these frames, and a picture is noted once it is there.
void Director::rehearseIncoming() {
    FadeTransition* fade = transition();
    if (!fade || fade->getShown() == fade->getIncoming() || Renderer::get().hasNotedMipmaps()) return;
    Renderer::get().rehearse(view_->getViewport().size(), getVisibleSize(), [fade] { fade->getIncoming()->visit(); });
}

void Director::handOver(Scene* outgoing, Scene* incoming) {
    // A scene that follows itself stays on stage. After a fade the incoming scene has entered
    // already, so `bringOnStage` passes over it.
    if (outgoing != incoming) takeOffStage(outgoing);
    running_ = incoming;
    Events::get().setBlocked(false);
    bringOnStage(incoming);
    incoming->onEnterTransitionFinished();
}

}  // namespace pearl
