#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pearl {

enum class SceneId;

/// What each scene loaded on its last visit, so that the loading screen before the next one can prepare it: pictures
/// are read, decoded and handed to GL, and skeletons parsed, while the loading screen shows.
class ScenePlans final {
public:
    struct Plan {
        std::vector<std::string> pictures;
        std::vector<std::string> skeletons;
    };

    /// From now on what the caches load is noted under `id`, in place of what its last visit loaded. What was prepared
    /// for it is kept through the visit, for what it loads later.
    void startVisit(SceneId id);
    /// Stops noting, and lets go of what was prepared.
    void endVisit();
    /// Prepares what `id` loaded on its last visit; nothing before its first.
    void prepare(SceneId id) const;
    /// Null before the scene's first visit.
    const Plan* find(SceneId id) const;

private:
    struct Noting {
        SceneId id;
        Plan plan;
        std::set<std::string> seen;
    };

    void stopNoting();
    void note(std::vector<std::string> Plan::*list, const std::string& path);

    std::map<SceneId, Plan> plans_;
    std::optional<Noting> noting_;
};

}  // namespace pearl
