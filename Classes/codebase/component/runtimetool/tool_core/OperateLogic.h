#pragma once

#include <string>
#include <vector>

#include "Classes/codebase/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/codebase/component/runtimetool/tool_core/ToolBean.h"

namespace pearl {

class Armature;
class Bone;
class ParticleSystem;
class Tool;

/// What a tool does to its target. By itself it plays the tool's sounds and carries its particle along.
class OperateLogic : public Object {
public:
    PEARL_RUNTIME_CLASS(OperateLogic);

    ~OperateLogic() override;

    virtual bool init() { return true; }
    /// Reads the record again.
    virtual void dataRefresh();

    // The points are where the tool's response point is in the world.
    virtual void touchDown(Vec2 point);
    virtual void touchMove(Vec2 previous, Vec2 current);
    virtual void touchEnd(Vec2 point);
    virtual void touchClick(Vec2 point);
    /// Ends whatever runs while the tool is in use, and reports nothing: for a use that is cut short.
    virtual void interrupt();

    virtual void addResult(Node* node);
    /// Takes away what the logic has produced.
    virtual void clearResults() {}
    const std::vector<Ref<Node>>& getResults() const { return results_; }

    /// The record stays its tool's. Runs `dataRefresh`.
    void setData(ToolBean* data);
    ToolBean* getData() const { return data_; }
    /// `node` takes the particles and bubbles, and must lie unscaled at the world's origin.
    void setToolAndNode(Tool* tool, Node* node);
    /// Stops for good, because the tool is going or has taken another logic.
    void detach();

    Tool* getTool() const;
    Node* getNode() const { return node_; }
    ParticleSystem* getParticle() const { return particle_; }

protected:
    /// An empty record while there is none.
    const ToolBean& record() const;
    /// Null when the target is no armature, or has gone.
    Armature* getArmature() const;
    /// Null when the armature lacks it.
    Bone* findBone(const std::string& name) const;
    Node* findDisplay(const std::string& bone) const;
    /// Posts one of the tool events in the name of this logic's tool.
    void post(const std::string& event, const std::string& name) const;

    std::vector<Ref<Node>> results_;

private:
    void stopLoopSound();
    void followActionPoint();
    void parkParticle();
    void dropParticle();

    ToolBean* data_ = nullptr;
    Weak<Tool> tool_;
    Weak<Node> node_;
    unsigned int loopSoundId_ = 0;
    Ref<ParticleSystem> particle_;
};

}  // namespace pearl
