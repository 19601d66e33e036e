/*
 * Accompanies a tool's work with a looping sound and a particle that follows the tool's action
 * point. Touching down starts both, moving updates the particle, and `interrupt` silences and
 * parks them. Sounds, particle and target come from the record, read through `record()`.
 */
#include "Classes/codebase/component/runtimetool/tool_core/OperateLogic.h"

#include <algorithm>

#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"
#include "Classes/codebase/component/runtimetool/tool_core/Tool.h"
#include "Classes/util/PZAudioUtil.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/skeleton/Armature.h"

namespace pearl {
namespace {

constexpr Vec2 kParticleParking{-100, -100};
constexpr int kParticleZ = 50;

}  // namespace

PEARL_REGISTER(OperateLogic);

OperateLogic::~OperateLogic() {
    stopLoopSound();
    dropParticle();
}

void OperateLogic::dataRefresh() {
    // Without a particle name, nothing is made or replaced.
    if (record().particle.empty()) return;
    dropParticle();
    particle_ = ParticleSystem::create(record().particle);
    parkParticle();
    // The node is needed by now: call `setToolAndNode` before `setData`, or the new particle gets
    // no parent here.
    if (node_) node_->addChild(particle_, kParticleZ);
}

void OperateLogic::touchDown(Vec2) {
    // Starting another loop would overwrite the id, and the earlier one could no longer be
    // stopped.
    stopLoopSound();
    loopSoundId_ = PZAudioUtil::getInstance()->playEffect(record().soundLoop, true);
    if (particle_) particle_->show();
    followActionPoint();
}

void OperateLogic::touchMove(Vec2, Vec2) {
    followActionPoint();
}

void OperateLogic::touchEnd(Vec2) {
    interrupt();
}

void OperateLogic::touchClick(Vec2) {
    PZAudioUtil::getInstance()->playEffect(record().soundClick, false);
}

// May be called repeatedly: the sound id is cleared and parking again changes nothing.
void OperateLogic::interrupt() {
    stopLoopSound();
    parkParticle();
}

void OperateLogic::addResult(Node* node) {
    // Null and nodes already listed are ignored, so each result is kept once, in order of arrival.
    if (node && std::ranges::find(results_, node, &Ref<Node>::get) == results_.end()) results_.emplace_back(node);
}

void OperateLogic::setData(ToolBean* data) {
    data_ = data;
    dataRefresh();
}

void OperateLogic::setToolAndNode(Tool* tool, Node* node) {
    tool_ = tool;
    node_ = node;
}

// Ends the sound, particle and scheduled calls before letting go of the record and tool.
// Afterwards `record()` gives the empty record and `followActionPoint` does nothing.
void OperateLogic::detach() {
    interrupt();
    dropParticle();
    Scheduler::get().cancelAll(this);
    data_ = nullptr;
    tool_ = nullptr;
}

Tool* OperateLogic::getTool() const {
    return tool_;
}

const ToolBean& OperateLogic::record() const {
    // A shared default record spares the callers a null check.
    static const ToolBean kEmpty;
    return data_ ? *data_ : kEmpty;
}

Armature* OperateLogic::getArmature() const {
    // Null when there is no target or it is another kind of node; the bone and display lookups
    // then return null too.
    return dynamic_cast<Armature*>(record().target.get());
}

Bone* OperateLogic::findBone(const std::string& name) const {
    const Armature* armature = getArmature();
    return armature ? armature->getBone(name) : nullptr;
}

Node* OperateLogic::findDisplay(const std::string& bone) const {
    const Armature* armature = getArmature();
    return armature ? armature->getDisplay(bone) : nullptr;
}

void OperateLogic::post(const std::string& event, const std::string& name) const {
    postLogicEvent(event, {tool_, name});
}

void OperateLogic::stopLoopSound() {
    // An id of 0 means that no loop is playing.
    if (loopSoundId_ != 0) PZAudioUtil::getInstance()->stopEffectBySoundId(std::exchange(loopSoundId_, 0));
}

void OperateLogic::followActionPoint() {
    if (particle_ && tool_) particle_->setPosition(tool_->getActionPos());
}

void OperateLogic::parkParticle() {
    if (!particle_) return;
    particle_->hide();
    particle_->setPosition(kParticleParking);
}

void OperateLogic::dropParticle() {
    if (particle_) particle_->removeFromParent();
    particle_ = nullptr;
}

}  // namespace pearl
