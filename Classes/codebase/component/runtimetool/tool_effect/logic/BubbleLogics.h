#pragma once

#include <vector>

#include "Classes/codebase/component/runtimetool/tool_effect/logic/EraseLogics.h"
#include "engine/render/Image.h"

namespace pearl {

/// Bubbles of the picture `targetPath` swell where the tool passes over what the skin of the bone `boneName` shows.
class Logic_3 : public OperateLogic {
public:
    PEARL_RUNTIME_CLASS(Logic_3);

    void dataRefresh() override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void touchEnd(Vec2 point) override;
    void clearResults() override;

protected:
    virtual void createBubbles(Vec2 point);
    /// How much larger than its picture the skin is taken to be.
    virtual Vec2 getSkinScale(const Bone*) const { return {1, 1}; }
    /// False when the picture is missing.
    bool addBubble(Vec2 point, int z, float seconds, float scale);
    void addFoam(Vec2 point);

private:
    bool isOnSkin(Vec2 point) const;

    bool canCreate_ = true;
    Rect region_;
    Image pixels_;
};

/// Foam of many sizes behind the target, a bubble for each step, up to a limit. Allows for the bone's scale.
class Logic_1_ext final : public Logic_3 {
public:
    PEARL_RUNTIME_CLASS(Logic_1_ext);

private:
    void createBubbles(Vec2 point) override;
    Vec2 getSkinScale(const Bone* bone) const override;
};

/// The same foam without a limit.
class Logic_5_ext final : public Logic_3 {
public:
    PEARL_RUNTIME_CLASS(Logic_5_ext);

private:
    void createBubbles(Vec2 point) override { addFoam(point); }
};

/// How quickly a shower works.
struct ShowerPace {
    float checkInterval;
    /// At how many points along the jet a node is looked for.
    int samples;
    float shrinkSeconds;
    float clearSeconds;
};

/// Adds a shower to a logic: of the nodes that it has been given, those in its jet shrink away. The jet runs down to
/// the left.
template <std::derived_from<OperateLogic> Base>
class Shower : public Base {
public:
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void interrupt() override;
    void clearResults() override;
    void addNode(const std::vector<Ref<Node>>& nodes);

protected:
    explicit Shower(ShowerPace pace) : pace_(pace) {}

private:
    ShowerPace pace_;
    Vec2 checkPoint_;
};

extern template class Shower<OperateLogic>;
extern template class Shower<Logic_2>;

/// A shower and nothing else.
class Logic_4 final : public Shower<OperateLogic> {
public:
    PEARL_RUNTIME_CLASS(Logic_4);

    Logic_4() : Shower({.checkInterval = 0.3f, .samples = 20, .shrinkSeconds = 0.3f, .clearSeconds = 0.3f}) {}
};

/// A quicker shower that also wears a picture away.
class Logic_2_ext final : public Shower<Logic_2> {
public:
    PEARL_RUNTIME_CLASS(Logic_2_ext);

    Logic_2_ext() : Shower({.checkInterval = 0.1f, .samples = 50, .shrinkSeconds = 0.2f, .clearSeconds = 0.1f}) {}
};

}  // namespace pearl
