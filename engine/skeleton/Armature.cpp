/*
 * Loads skeleton files into a shared library and plays them as trees of bones. `ArmatureLibrary`
 * keeps skeletons by path and finds them by name; `prepare` reads one ahead on another thread, and
 * `load` later collects it. An `Armature` shares its skeleton, builds a bone for each entry, and
 * lets `player_` drive it through callbacks that pose the bones and report events. A file must
 * therefore be loaded before `create` can find its name.
 */
#include "engine/skeleton/Armature.h"

#include <algorithm>
#include <future>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

/// None, and logged, when the file cannot be read.
std::optional<std::string> readFile(const std::string& path) {
    auto bytes = Files::get().read(path);
    if (!bytes) Log::badFile(path, "the skeleton cannot be read");
    return bytes;
}

}  // namespace

ArmatureLibrary& ArmatureLibrary::get() {
    static ArmatureLibrary library;
    return library;
}

bool ArmatureLibrary::load(const std::string& path) {
    if (loadListener_) loadListener_(path);
    if (const auto known = std::ranges::find(files_, path, &File::path); known != files_.end()) {
        // Moves the file to the end, where `find` looks first: loading A again turns A, B, C into
        // B, C, A.
        std::rotate(known, std::next(known), files_.end());
        return true;
    }
    if (const auto prepared = prepared_.find(path); prepared != prepared_.end()) {
        // Waits if the other thread is still reading. A failed preparation is taken as the answer,
        // and the file is not tried again here.
        const std::shared_ptr<const Skeleton>& skeleton = prepared->second.get();
        if (skeleton) files_.push_back({path, skeleton});
        return skeleton != nullptr;
    }
    const auto bytes = readFile(path);
    return bytes && read(path, *bytes);
}

// The job copies the path, since it may outlive the caller's string, and leaves `files_` alone;
// only `load` adds the result there.
void ArmatureLibrary::prepare(const std::string& path) {
    if (prepared_.contains(path)) return;
    prepared_[path] = std::async(std::launch::async, [path] {
        return orOnThrow(path, std::shared_ptr<const Skeleton>(), [&]() -> std::shared_ptr<const Skeleton> {
            const auto bytes = readFile(path);
            return bytes ? Skeleton::read(path, *bytes) : nullptr;
        });
    });
}

void ArmatureLibrary::releasePrepared() {
    // Dropping the last hold on a future from `std::async` waits for its job, so this can block
    // while a file is still being read.
    prepared_.clear();
}

bool ArmatureLibrary::read(const std::string& path, std::string_view bytes) {
    // The old entry goes first, so a path is never listed twice; if the new bytes are bad, nothing
    // remains under it.
    unload(path);
    auto skeleton = Skeleton::read(path, bytes);
    if (!skeleton) return false;
    files_.push_back({path, std::move(skeleton)});
    return true;
}

// Armatures already made hold their own share of the skeleton and go on working.
void ArmatureLibrary::unload(const std::string& path) {
    std::erase_if(files_, [&](const File& file) { return file.path == path; });
}

// Two files may hold skeletons of the same name; the search runs from the back, so the one loaded
// last wins.
std::shared_ptr<const Skeleton> ArmatureLibrary::find(const std::string& name) const {
    const auto found =
        std::find_if(files_.rbegin(), files_.rend(), [&](const File& file) { return file.skeleton->name == name; });
    return found == files_.rend() ? nullptr : found->skeleton;
}

Armature* Armature::create(const std::string& name) {
    auto skeleton = ArmatureLibrary::get().find(name);
    return skeleton ? make<Armature>(std::move(skeleton)) : nullptr;
}

Armature* Armature::createEmpty() {
    return make<Armature>(std::make_shared<Skeleton>());
}

Armature::Armature(std::shared_ptr<const Skeleton> skeleton)
    : skeleton_(std::move(skeleton)),
      player_(this,
              {.show = [this](const Clip& clip, float time) { showPose(clip, time); },
               .started = [this] { report(MovementEvent::Started); },
               .reached = [this](const std::string& event) { callIfSet(frameEventCallback_, event); },
               .ended =
                   [this](bool goesOn) { report(goesOn ? MovementEvent::LoopCompleted : MovementEvent::Completed); }}) {
    setName(skeleton_->name);
    for (const BoneData& data : skeleton_->bones) {
        // `data.parent` is an index into the bones built so far, so a skeleton must list a parent
        // before its children. In the scene graph each bone is a direct child of the armature all
        // the same, which lets `z` order them all together.
        auto* bone = make<Bone>(this, data.parent ? bones_[*data.parent].get() : nullptr, data);
        bones_.emplace_back(bone);
        bonesByName_[data.name] = bone;
        addChild(bone, data.z);
    }
    setContentSize(measure());
}

// Unites the bounds of the skins that have a texture and keeps only the size, not where they lie.
// Without any such skin the size is zero.
Size Armature::measure() const {
    std::optional<Rect> bounds;
    for (const Bone* bone : bones_) {
        const Skin* skin = bone->getSkin();
        if (!skin || !skin->getTexture()) continue;
        bounds = bounds ? bounds->unitedWith(skin->getBoundingBox()) : skin->getBoundingBox();
    }
    return bounds ? bounds->size() : Size{};
}

Bone* Armature::getBone(const std::string& name) const {
    const auto found = bonesByName_.find(name);
    return found == bonesByName_.end() ? nullptr : found->second.get();
}

Node* Armature::getDisplay(const std::string& bone) const {
    const Bone* found = getBone(bone);
    return found ? found->getDisplay() : nullptr;
}

void Armature::play(const std::string& movement) {
    start(movement, findClip(skeleton_->movements, movement));
}

// An index out of range acts as an unknown movement: the name becomes empty and the bones keep
// their pose.
void Armature::playIndex(int index) {
    const auto& movements = skeleton_->movements;
    const Clip* clip = index >= 0 && index < std::ssize(movements) ? &movements[index] : nullptr;
    start(clip ? clip->name : "", clip);
}

void Armature::rewindAndStop() {
    play(movement_);
    player_.stop();
}

// `movement` is taken by value because `rewindAndStop` passes in `movement_` itself, which is
// overwritten here.
void Armature::start(std::string movement, const Clip* clip) {
    movement_ = std::move(movement);
    if (clip) {
        // A clip sets only the bones it has tracks for, so the others would keep the pose of the
        // movement before.
        for (Bone* bone : bones_) bone->setPose({});
    }
    player_.play(clip, clip && clip->loops);
}

void Armature::showPose(const Clip& clip, float time) {
    for (const Track& track : clip.tracks) bones_[track.target]->setPose(track.at(time));
    // A second loop, so that no display is placed while some bones still have the pose of the last
    // frame.
    for (Bone* bone : bones_) bone->placeDisplays();
}

void Armature::report(MovementEvent event) {
    // The name must outlast a callback that plays another movement.
    const std::string movement = movement_;
    callIfSet(movementCallback_, this, event, movement);
}

void Armature::drawTree(const DrawState& state) {
    // Stored before the children are drawn, so that during their drawing it holds this frame's
    // transform and opacity, the latter as a share from 0 to 1.
    displayState_ = {state.transform, static_cast<float>(tintFor(state).a) / kOpaque};
    Node::drawTree(state);
}

}  // namespace pearl
