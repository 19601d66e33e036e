#include "Classes/shell/ScenePlans.h"

#include "engine/render/TextureCache.h"
#include "engine/skeleton/Armature.h"

namespace pearl {

void ScenePlans::startVisit(SceneId id) {
    stopNoting();
    noting_ = Noting{id, {}, {}};
    TextureCache::get().setLoadListener([this](const std::string& path) { note(&Plan::pictures, path); });
    ArmatureLibrary::get().setLoadListener([this](const std::string& path) { note(&Plan::skeletons, path); });
}

void ScenePlans::endVisit() {
    stopNoting();
    TextureCache::get().releasePrepared();
    ArmatureLibrary::get().releasePrepared();
}

void ScenePlans::prepare(SceneId id) const {
    const Plan* plan = find(id);
    if (!plan) return;
    for (const std::string& path : plan->skeletons) ArmatureLibrary::get().prepare(path);
    for (const std::string& path : plan->pictures) TextureCache::get().prepare(path);
}

const ScenePlans::Plan* ScenePlans::find(SceneId id) const {
    const auto plan = plans_.find(id);
    return plan == plans_.end() ? nullptr : &plan->second;
}

void ScenePlans::stopNoting() {
    TextureCache::get().setLoadListener({});
    ArmatureLibrary::get().setLoadListener({});
    if (noting_) plans_[noting_->id] = std::move(noting_->plan);
    noting_.reset();
}

void ScenePlans::note(std::vector<std::string> Plan::*list, const std::string& path) {
    if (noting_->seen.insert(path).second) (noting_->plan.*list).push_back(path);
}

}  // namespace pearl
