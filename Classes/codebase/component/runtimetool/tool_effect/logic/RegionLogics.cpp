// Logics that react to the region in which each step of the tool starts, and report it with "logic_done".

#include <algorithm>

#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"
#include "Classes/codebase/component/runtimetool/tool_effect/logic/Displays.h"
#include "Classes/codebase/component/runtimetool/tool_effect/logic/OperateLogic_rect.h"
#include "Classes/util/FrameWorkHelper.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"

namespace pearl {

/// The base of those that carry the particle along, and do their work on each step inside a region.
class RegionLogic : public OperateLogic_rect {
public:
    void touchMove(Vec2 previous, Vec2 current) override {
        OperateLogic::touchMove(previous, current);
        if (const auto region = findRegion(previous)) stepIn(*region);
    }

private:
    virtual void stepIn(const std::string& region) = 0;
};

// Logics that only report

/// Reports every step inside a region.
class MyLogic_5_5 final : public RegionLogic {
public:
    PEARL_RUNTIME_CLASS(MyLogic_5_5);

private:
    void stepIn(const std::string& region) override { post(kLogicDoneEvent, region); }
};
PEARL_REGISTER(MyLogic_5_5);

/// Reports every step, those outside all regions as `kNoRect`.
class MyLogic_5_6 final : public OperateLogic_rect {
public:
    PEARL_RUNTIME_CLASS(MyLogic_5_6);

    void touchMove(Vec2 previous, Vec2 current) override {
        OperateLogic::touchMove(previous, current);
        post(kLogicDoneEvent, isInRect(previous));
    }
};
PEARL_REGISTER(MyLogic_5_6);

/// Reports each region once.
class Logic_6_leaves final : public RegionLogic {
public:
    PEARL_RUNTIME_CLASS(Logic_6_leaves);

private:
    void stepIn(const std::string& region) override {
        post(kLogicDoneEvent, region);
        regions_.erase(region);
    }
};
PEARL_REGISTER(Logic_6_leaves);

/// Reports once, after a good rub in any of the regions.
class MyLogic_6 final : public RegionLogic {
public:
    PEARL_RUNTIME_CLASS(MyLogic_6);

private:
    void stepIn(const std::string& region) override {
        Log::debug("==== %d ====", count_);
        if (++count_ == kStepsNeeded) post(kLogicDoneEvent, region);
    }

    static constexpr int kStepsNeeded = 82;

    int count_ = 0;
};
PEARL_REGISTER(MyLogic_6);

// Logics that show or hide a region

/// A region appears when the tool first crosses it.
class Logic_5 final : public RegionLogic {
public:
    PEARL_RUNTIME_CLASS(Logic_5);

private:
    void stepIn(const std::string& region) override {
        if (Node* display = findDisplay(region)) display->setOpacity(kOpaque);
        post(kLogicDoneEvent, region);
        regions_.erase(region);
    }
};
PEARL_REGISTER(Logic_5);

/// A region fades in under the tool. Reports every step inside, and leaves the particle where the use began.
class MyLogic_5 final : public OperateLogic_rect {
public:
    PEARL_RUNTIME_CLASS(MyLogic_5);

    void touchMove(Vec2 previous, Vec2) override {
        const auto region = findRegion(previous);
        if (!region) return;
        if (Node* display = findDisplay(*region)) animateDisplay(display, fadeIn(0.5f));
        post(kLogicDoneEvent, *region);
    }
};
PEARL_REGISTER(MyLogic_5);

/// A region vanishes under the tool. Reports every step inside.
class Logic_6 : public RegionLogic {
public:
    PEARL_RUNTIME_CLASS(Logic_6);

private:
    void stepIn(const std::string& region) override {
        if (Node* display = findDisplay(region)) display->setOpacity(0);
        post(kLogicDoneEvent, region);
    }
};
PEARL_REGISTER(Logic_6);

/// The same, with the particle drawn over everything.
class MyLogic_6_ext final : public Logic_6 {
public:
    PEARL_RUNTIME_CLASS(MyLogic_6_ext);

    void touchMove(Vec2 previous, Vec2 current) override {
        Logic_6::touchMove(previous, current);
        if (getParticle()) getParticle()->setGlobalZOrder(10);
    }
};
PEARL_REGISTER(MyLogic_6_ext);

/// A region vanishes under the tool and its partner flashes. `boneName` is {regions,partners}, paired in name order.
class MyLogic_2 final : public RegionLogic {
public:
    PEARL_RUNTIME_CLASS(MyLogic_2);

    void dataRefresh() override {
        if (!getData()) return;
        if (!getArmature()) return Log::debug("闯入数据与逻辑处理类所需数据不符...");
        std::vector<std::string> names;
        if (!FrameWorkHelper::splitWithForm(record().boneName, names) || names.size() < 2) return;

        regions_ = findRegions(names[0]);
        pairs_.clear();
        auto region = regions_.begin();
        for (const auto& partner : findRegions(names[1])) {
            if (region != regions_.end()) pairs_[region++->first] = partner.first;
        }
    }

private:
    void stepIn(const std::string& region) override {
        if (Node* display = findDisplay(region)) {
            display->setOpacity(0);
            flashPartnerOf(region);
        }
        post(kLogicDoneEvent, region);
        regions_.erase(region);
    }

    void flashPartnerOf(const std::string& region) {
        const auto pair = pairs_.find(region);
        if (Node* partner = pair == pairs_.end() ? nullptr : findDisplay(pair->second)) {
            animateDisplay(partner, sequence(eased(Ease::Out, fadeIn(0.3f)), delay(0.8f), fadeOut(0.5f)));
        }
    }

    std::map<std::string, std::string> pairs_;
};
PEARL_REGISTER(MyLogic_2);

// Logics that wear a region away

/// Long rubbing fades a region in five stages, each with a puff of the tool's particle and a report.
class Logic_8 : public OperateLogic_rect {
public:
    PEARL_RUNTIME_CLASS(Logic_8);

    void touchMove(Vec2 previous, Vec2) override { wear(previous, {.steps = 42, .opacity = 51, .puffZ = 0}); }

protected:
    struct Stage {
        int steps;
        int opacity;
        int puffZ;
    };

    void wear(Vec2 point, Stage stage) {
        const auto region = findRegion(point);
        if (!region || ++steps_ < stage.steps) return;
        steps_ = 0;
        const Ref<Node> display = findDisplay(*region);
        if (!display || display->getOpacity() < stage.opacity) return;
        post(kLogicDoneEvent, *region);
        puff(point, stage.puffZ);
        display->setOpacity(std::max(0, display->getOpacity() - stage.opacity));
    }

private:
    void puff(Vec2 point, int z) {
        if (!getNode() || record().particle.empty()) return;
        ParticleSystem* particle = ParticleSystem::create(record().particle);
        if (!particle) return;
        particle->setRemovesWhenFinished(true);
        particle->setPosition(point);
        getNode()->addChild(particle, z);
    }

    int steps_ = 0;
};
PEARL_REGISTER(Logic_8);

/// The same in seventeen quick stages.
class MyLogic_8 final : public Logic_8 {
public:
    PEARL_RUNTIME_CLASS(MyLogic_8);

    void touchMove(Vec2 previous, Vec2) override { wear(previous, {.steps = 7, .opacity = 15, .puffZ = 1000}); }
};
PEARL_REGISTER(MyLogic_8);

}  // namespace pearl
