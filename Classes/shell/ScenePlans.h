#pragma once

#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pearl {

enum class SceneId;

/// What each scene loads on a visit, so that the loading screen before the next one can prepare it: layouts and
/// skeletons are parsed, sounds decoded, and pictures read, decoded and handed to GL, while the loading screen shows. A
/// scene's first visit is planned from the plans that come with the game; what a visit loads is kept in the writable
/// folder, and plans the next visit, also in later runs of the same edition of the game.
class ScenePlans final {
public:
    struct Plan {
        std::vector<std::string> layouts;
        std::vector<std::string> skeletons;
        std::vector<std::string> pictures;
        std::vector<std::string> sounds;
    };

    /// The plans that come with the game, among the assets, and those kept from visits, in the writable folder.
    static constexpr const char* kFile = "scene_plans.json";

    ScenePlans();
    ~ScenePlans();

    /// From now on what the caches load is noted under `id`, in place of its plan. What was prepared for it is kept
    /// through the visit, for what it loads later.
    void startVisit(SceneId id);
    /// Stops noting, keeps the plan on disk, and lets go of what was prepared.
    void endVisit();
    /// Prepares what `id` is planned to load. A file that has gone since is logged once, and skipped.
    void prepare(SceneId id) const;
    /// Null when nothing is known of the scene. The plans are read when first needed; a damaged file of plans is
    /// logged once and ignored.
    const Plan* find(SceneId id) const;
    /// The plans of the visits that have ended, as they are kept: JSON, a scene a line.
    std::string describe() const;

private:
    struct Noting {
        SceneId id;
        Plan plan;
        std::set<std::string> seen;
    };

    const std::map<SceneId, Plan>& plans() const;
    void stopNoting();
    void note(std::vector<std::string> Plan::*list, const std::string& path);
    void keep();

    mutable std::optional<std::map<SceneId, Plan>> plans_;
    /// Tells the plans that come with the game apart, so that plans kept with others are not used.
    mutable std::string edition_;
    std::optional<Noting> noting_;
    std::future<void> writing_;
};

}  // namespace pearl
