#pragma once

#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pearl {

enum class SceneId;

/// What each scene loads on a visit, so that the loading screen before the next one can prepare it: layouts and
/// skeletons are parsed, sounds decoded, and pictures read, decoded and handed to GL, while the loading screen shows.
/// Some of what a scene loads depends on the customer, so a visit is planned for the customer whom the game serves as
/// it starts. A scene's first visit with a customer is planned from the plans that come with the game: what the scene
/// loads whatever the customer, and what it loads for her. What a visit loads is kept in the writable folder under its
/// scene and customer, and plans the next visit with the same customer, also in later runs of the same edition of the
/// game.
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

    /// From now on what the caches load is noted under `id` and `customer`, in place of their plan. What was prepared
    /// for the visit is kept through it, for what it loads later.
    void startVisit(SceneId id, long customer);
    /// Stops noting, keeps the plan on disk, and lets go of what was prepared.
    void endVisit();
    /// Prepares what a visit to `id` with `customer` is planned to load. A file that has gone since is logged once, and
    /// skipped.
    void prepare(SceneId id, long customer) const;
    /// What the last visit to `id` with `customer` loaded, or else what the plans that come with the game name for her
    /// there; nothing when neither knows of the scene. The plans are read when first needed; a damaged file of plans,
    /// or one that names a path outside the assets, is logged once and ignored.
    std::optional<Plan> find(SceneId id, long customer) const;
    /// The plans of the visits that have ended, as they are kept: JSON, by customer and scene, a list a line.
    std::string describe() const;

private:
    /// A scene's plan that comes with the game: the paths that its visits load, in order, and those among them that
    /// only some customers' visits load, by customer.
    struct Shipped {
        Plan plan;
        std::map<long, std::set<std::string>> own;
    };
    using Key = std::pair<long, SceneId>;
    struct Noting {
        Key key;
        Plan plan;
        std::set<std::string> seen;
    };

    void read() const;
    void stopNoting();
    void note(std::vector<std::string> Plan::*list, const std::string& path);
    void keep();

    mutable bool read_ = false;
    mutable std::map<SceneId, Shipped> shipped_;
    mutable std::map<Key, Plan> kept_;
    /// Tells the plans that come with the game apart, so that plans kept with others are not used.
    mutable std::string edition_;
    std::optional<Noting> noting_;
    std::future<void> writing_;
};

}  // namespace pearl
