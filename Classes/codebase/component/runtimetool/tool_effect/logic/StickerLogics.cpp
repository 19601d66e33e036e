// Logics that stick a picture on a region for a while, until it slides off.

#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"
#include "Classes/codebase/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/codebase/component/runtimetool/tool_effect/logic/Displays.h"
#include "Classes/codebase/component/runtimetool/tool_effect/logic/OperateLogic_rect.h"
#include "Classes/util/FrameWorkHelper.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Events.h"
#include "engine/skeleton/Bone.h"

namespace pearl {
namespace {

constexpr float kStaySeconds = 1.5f;
constexpr float kSlideSeconds = 0.35f;
constexpr Vec2 kSlide{0, -100};

}  // namespace

/// The use picture sticks to one of the clear skins that `boneName` lists as {a,b}, and soon slides off again.
class LogicEyeMask_2 final : public OperateLogic_rect {
public:
    PEARL_RUNTIME_CLASS(LogicEyeMask_2);

    // The base takes the bones whose names contain `boneName`. If that is a proper list, the
    // regions are taken afresh from exactly the listed names; otherwise the base's regions stay.
    void dataRefresh() override {
        OperateLogic_rect::dataRefresh();
        std::vector<std::string> names;
        if (!FrameWorkHelper::splitWithForm(record().boneName, names)) return;
        regions_.clear();
        for (const std::string& name : names) {
            if (const Node* display = findDisplay(name)) regions_[name] = display->getUnscaledWorldRect();
        }
    }

    void touchMove(Vec2 previous, Vec2 current) override {
        OperateLogic::touchMove(previous, current);
        const auto region = findRegion(previous);
        if (!region || !getTool()) return;
        // findRegion returns only names that have a bone, so the bone needs no check here.
        const Ref<Bone> bone = findBone(*region);
        const Ref<Skin> skin = bone->getSkin();
        // The opacity alone doesn't tell: at the end of its slide a skin can be clear while its
        // animation has yet to put the bone back.
        if (!skin || skin->getOpacity() != 0 || skin->hasActions()) return;

        Sprite* use = getTool()->getUseSprite();
        skin->setFrame(use->getFrame());
        skin->setOpacity(kOpaque);
        use->setOpacity(0);
        post(kLogicDoneEvent, *region);
        slideOffLater(bone, skin);
    }

private:
    static constexpr int kSlideTag = 1;

    // The bone moves while its skin fades, in two actions with the same times. From a home of (40,
    // 300) it waits 1.5 s, sinks to (40, 200) in 0.35 s, and is put back after 1.85 s. Home is
    // read now, before the slide begins. Bone and tool are held weakly, as either may be gone by
    // then.
    void slideOffLater(Bone* bone, Skin* skin) {
        bone->run(tagged(kSlideTag, sequence(delay(kStaySeconds), moveBy(kSlideSeconds, kSlide))));
        animateDisplay(skin, sequence(delay(kStaySeconds), fadeOut(kSlideSeconds)),
                       [slid = Weak<Bone>(bone), home = bone->getPosition(), tool = Weak<Tool>(getTool())] {
                           if (slid) putBack(slid, home);
                           if (tool) giveBack(tool);
                       });
    }

    static void putBack(Bone* bone, Vec2 home) {
        // The slide runs apart from the fade that leads here, so it is stopped first; a last step
        // of it could move the bone off its home again.
        bone->stopAction(kSlideTag);
        bone->setPosition(home);
    }

    static void giveBack(Tool* tool) {
        ToolManager* manager = ToolManager::getInstance();
        // Shown before the effects run, because an effect may go by the sprite's opacity, as
        // AfterEyeMask_1 does.
        tool->getUseSprite()->setOpacity(kOpaque);
        manager->executeEffect(tool, tool->getAfterState(), manager->getAfterNames(), manager->isActive(tool));
    }
};
PEARL_REGISTER(LogicEyeMask_2);

/// The picture `targetPath` sticks to a region, and the tool is gone from the shelf until it has come off.
class StickerLogic : public OperateLogic_rect {
public:
    /// `faceTaken` is shared by all the logics of one class: only one of their stickers is on at a time.
    explicit StickerLogic(bool& faceTaken) : faceTaken_(faceTaken) {}
    // The flag is a static of the derived class and outlives the logic. If a logic went away with
    // its sticker on and left the flag set, no other of its class could stick one.
    ~StickerLogic() override { faceTaken_ = false; }

    void touchMove(Vec2 previous, Vec2 current) override {
        OperateLogic::touchMove(previous, current);
        const auto region = findRegion(previous);
        if (!region || faceTaken_ || !getTool()) return;

        faceTaken_ = true;
        // Set before the sticker goes on, because both stick and peelOff work on this region.
        currentRegion_ = *region;
        // findRegion has just found the name in regions_, so there is an entry to extract. The
        // region is gone until giveToolBack reads the record again, and its box lives on in
        // `area`.
        const Rect area = regions_.extract(*region).mapped();
        post(kLogicDoneEvent, *region);
        showTool(false);
        ToolManager::getInstance()->toolExitUse();
        stick();
        awaitRemoval(area);
    }

protected:
    virtual void awaitRemoval(Rect area) = 0;

    void peelOff() {
        if (currentRegion_.empty()) return;
        // Emptying the name first makes a second call during the slide return at once. The sticker
        // slides for 0.35 s and rests for another 0.35 s, so the tool is back after 0.7 s.
        Node* sticker = findDisplay(std::exchange(currentRegion_, {}));
        if (!sticker) return giveToolBack();
        animateDisplay(sticker,
                       sequence(together(moveBy(kSlideSeconds, kSlide), fadeOut(kSlideSeconds)), delay(kSlideSeconds)),
                       [sticker, home = sticker->getPosition(), self = Weak<StickerLogic>(this)] {
                           // This has to come before giveToolBack, which measures the regions
                           // again: a sticker still 100 too low would give a displaced box.
                           sticker->setPosition(home);
                           if (self) self->giveToolBack();
                       });
    }

private:
    void stick() {
        Bone* bone = findBone(currentRegion_);
        if (!bone) return;
        // A bone with a skin only changes its picture. One without gets a sprite as display 0,
        // which must then be made the current display.
        if (Skin* skin = bone->getSkin()) {
            skin->setPicture(record().targetPath);
            skin->setOpacity(kOpaque);
        } else if (Sprite* sticker = Sprite::create(record().targetPath)) {
            bone->setDisplay(0, sticker);
            bone->changeDisplayWithIndex(0);
            sticker->setOpacity(kOpaque);
        }
    }

    void showTool(bool shown) {
        Tool* tool = getTool();
        if (!tool) return;
        tool->getSelectSprite()->setVisible(shown);
        tool->getUseSprite()->setOpacity(shown ? kOpaque : 0);
        tool->setEnable(shown);
    }

    void giveToolBack() {
        faceTaken_ = false;
        showTool(true);
        // Brings back the region that touchMove took out, so that the same place can take a
        // sticker again.
        dataRefresh();
    }

    bool& faceTaken_;
    /// Empty while this logic has no sticker on.
    std::string currentRegion_;
};

/// A sticker that stays until it is tapped.
class FreckleLogic final : public StickerLogic {
public:
    PEARL_RUNTIME_CLASS(FreckleLogic);

    FreckleLogic() : StickerLogic(s_isFulled) {}
    // The listener's callbacks hold `this`, and the tap node is a child of the ToolManager, so
    // neither may outlast the logic.
    ~FreckleLogic() override { stopListening(); }

    void clearResults() override {
        stopListening();
        peelOff();
    }

private:
    void awaitRemoval(Rect area) override {
        // The box is kept here because the region has left regions_. The touches aren't swallowed,
        // so other listeners can still get them.
        currentRect_ = area;
        tapNode_ = Node::create();
        ToolManager::getInstance()->addChild(tapNode_);
        tapListener_ =
            Events::get().onTouch(tapNode_, {.swallows = false,
                                             .began = [this](Touch* touch) { return onSkinTouchBegan(touch); },
                                             .ended = [this](Touch* touch) { onSkinTouchEnded(touch); }});
    }

    bool onSkinTouchBegan(const Touch* touch) const { return currentRect_.contains(touch->getLocation()); }

    // A finger that goes down on the sticker but lifts outside its box leaves it on.
    void onSkinTouchEnded(const Touch* touch) {
        if (currentRect_.contains(touch->getLocation())) clearResults();
    }

    // The checks allow a call before any sticker was laid, from clearResults or the destructor.
    void stopListening() {
        if (tapListener_) tapListener_->remove();
        if (tapNode_) tapNode_->removeFromParent();
    }

    // FreckleLogic_1 has a flag of its own, so one sticker of each class can be on at the same
    // time.
    static inline bool s_isFulled = false;

    Weak<Node> tapNode_;
    Ref<Listener> tapListener_;
    Rect currentRect_;
};
PEARL_REGISTER(FreckleLogic);

/// A sticker that comes off by itself.
class FreckleLogic_1 final : public StickerLogic {
public:
    PEARL_RUNTIME_CLASS(FreckleLogic_1);

    FreckleLogic_1() : StickerLogic(s_isFulled) {}

private:
    // Without a tap to wait for, the box isn't needed. The slide starts after 1.5 s, and with the
    // 0.7 s of peelOff the tool is back after 2.2 s.
    void awaitRemoval(Rect) override {
        Scheduler::get().once(this, "autoremove", kStaySeconds, [this](float seconds) { autoRemove(seconds); });
    }

    void autoRemove(float) { peelOff(); }

    static inline bool s_isFulled = false;
};
PEARL_REGISTER(FreckleLogic_1);

}  // namespace pearl
