#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/skeleton/Bone.h"

namespace pearl {

struct Skeleton;

enum class MovementEvent { Started, Completed, LoopCompleted };

/// The skeleton files that have been read (docs/assets.md).
class ArmatureLibrary final {
public:
    static ArmatureLibrary& get();

    /// False, and logged, when the file is missing or damaged.
    bool load(const std::string& path);
    /// The same from a file's content.
    bool read(const std::string& path, std::string_view bytes);
    /// Armatures made from the file keep what they need.
    void unload(const std::string& path);
    /// The one loaded last under that name; null when there is none.
    std::shared_ptr<const Skeleton> find(const std::string& name) const;

    /// Reads and parses the file on another thread. Until `releasePrepared`, each `load` of it takes that instead of
    /// the file, and a file that is missing or damaged is logged once.
    void prepare(const std::string& path);
    void releasePrepared();
    /// Told of each `load`.
    void setLoadListener(std::function<void(const std::string& path)> listener) { loadListener_ = std::move(listener); }

private:
    struct File {
        std::string path;
        std::shared_ptr<const Skeleton> skeleton;
    };

    std::function<void(const std::string&)> loadListener_;
    std::vector<File> files_;
    std::map<std::string, std::shared_future<std::shared_ptr<const Skeleton>>> prepared_;
};

/// A figure of bones, placed and scaled about the skeleton's origin. Its pose is valid as soon as it is created or
/// told to play, and its content size is that of its resting pose.
class Armature final : public Node {
public:
    using MovementCallback = std::function<void(Armature*, MovementEvent, const std::string& movement)>;
    using FrameEventCallback = std::function<void(const std::string& event)>;

    /// Null when no loaded file has an armature of that name.
    static Armature* create(const std::string& name);
    /// With no bones and no movements, for a scene that goes on without its figure.
    static Armature* createEmpty();

    explicit Armature(std::shared_ptr<const Skeleton> skeleton);

    /// Null when there is none.
    Bone* getBone(const std::string& name) const;
    const std::map<std::string, Ref<Bone>>& getBones() const { return bonesByName_; }
    /// What that bone shows; null when it shows nothing or there is no such bone.
    Node* getDisplay(const std::string& bone) const;

    /// Plays the movement from its start, looping if the file says so. One that the armature lacks completes at the
    /// next frame, so that whoever waits for it goes on.
    void play(const std::string& movement);
    void playIndex(int index);
    /// Goes back to the first pose of the movement and stays there.
    void rewindAndStop();
    /// The movement played last; "" at first.
    const std::string& getMovement() const { return movement_; }
    bool isPlaying() const { return player_.isPlaying(); }

    /// Either may play another movement, replace itself or remove the armature.
    void setMovementCallback(MovementCallback callback) { movementCallback_ = std::move(callback); }
    void setFrameEventCallback(FrameEventCallback callback) { frameEventCallback_ = std::move(callback); }

private:
    friend class Bone;

    void drawTree(const DrawState& state) override;
    Size measure() const;
    void start(std::string movement, const Clip* clip);
    void showPose(const Clip& clip, float time);
    void report(MovementEvent event);

    std::shared_ptr<const Skeleton> skeleton_;
    /// In the file's order.
    std::vector<Ref<Bone>> bones_;
    std::map<std::string, Ref<Bone>> bonesByName_;
    ClipPlayer player_;
    std::string movement_;
    MovementCallback movementCallback_;
    FrameEventCallback frameEventCallback_;
    /// What the displays inherit while the armature is being drawn.
    DrawState displayState_;
};

}  // namespace pearl
