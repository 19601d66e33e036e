/*
 * Records which files a visit to a scene loads, and uses the record to prepare the next such
 * visit. Between startVisit and endVisit, listeners on the caches and the audio player pass paths
 * to note, and stopNoting moves the result into the kept plans and writes them out as JSON on
 * another thread. In the other direction, prepare asks find for a plan and hands its paths to the
 * same caches. Both directions go through read, which loads the shipped and the kept plans once
 * and must come before any change to the kept ones.
 */
#include "Classes/shell/ScenePlans.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "Classes/shell/GameController.h"
#include "engine/animation/Document.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Armature.h"
#include "engine/storage/Files.h"
#include "engine/ui/LayoutLibrary.h"

namespace pearl {
namespace {

/// The loading screen decodes sounds on the main thread, each costing its frame some milliseconds, so only the first
/// one of a visit is planned: the one that the scene plays as it is built. Later ones come one at a time.
constexpr std::size_t kPlannedSounds = 1;
/// Many times what the plans of every scene with every customer take.
constexpr std::size_t kLargestFile = 4 << 20;

// Pairs each list of a plan with its JSON key, so that reading, writing and filtering share one
// loop. A new list needs a member in Plan and a row here.
constexpr std::pair<std::vector<std::string> ScenePlans::Plan::*, const char*> kLists[] = {
    {&ScenePlans::Plan::layouts, "layouts"},
    {&ScenePlans::Plan::skeletons, "skeletons"},
    {&ScenePlans::Plan::pictures, "pictures"},
    {&ScenePlans::Plan::sounds, "sounds"},
};

/// Stable from run to run, unlike the standard hash.
std::string editionOf(std::string_view bytes) {
    // This is 64-bit FNV-1a: each byte is mixed in by XOR before the multiplication, which wraps
    // around by design. The result has 16 hex digits, padded with zeros.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ULL;
    return formatted("%016llx", static_cast<unsigned long long>(hash));
}

std::string keptFile() {
    return Files::get().getWritablePath() + ScenePlans::kFile;
}

// Each id passed in must have a row in kSceneNames, as the row found is used directly.
const char* nameOf(SceneId id) {
    return std::ranges::find(kSceneNames, id, &std::pair<SceneId, const char*>::first)->second;
}

SceneId sceneOf(const std::string& name, const Field& field) {
    const auto row = std::ranges::find_if(kSceneNames, [&](const auto& scene) { return name == scene.second; });
    if (row == std::end(kSceneNames)) field.reject("is not a scene");
    return row->first;
}

/// A customer is named by her number, from 1 on.
long customerOf(const std::string& name, const Field& field) {
    // The whole name must be a number: "12" gives 12, while "12a" stops before the end, "0" and
    // "-3" are below 1, and an empty or overflowing name sets the error.
    long customer = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, customer);
    if (error != std::errc() || stop != end || customer < 1) field.reject("is not a customer");
    return customer;
}

/// A plan names files among the assets only, so that one kept in the writable folder cannot lead anywhere else.
bool isAmongAssets(std::string_view path) {
    // Compares whole parts between slashes: "a/../b" is refused for its middle part, but "a..b"
    // passes.
    const auto isUp = [](const auto& part) { return std::string_view(part.begin(), part.end()) == ".."; };
    return !path.starts_with('/') && std::ranges::none_of(std::views::split(path, '/'), isUp);
}

std::vector<std::string> pathsOf(const Field& list) {
    std::vector<std::string> paths;
    for (const Field& item : list.items()) {
        if (!item.isText()) item.reject("is not a path");
        if (!isAmongAssets(item.text())) item.reject("is not a path among the assets");
        paths.push_back(item.text());
    }
    return paths;
}

ScenePlans::Plan planOf(const Field& field) {
    ScenePlans::Plan plan;
    for (const auto& [list, key] : kLists) plan.*list = pathsOf(field[key]);
    return plan;
}

std::string quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') quoted += '\\';
        if (static_cast<unsigned char>(letter) < ' ') {
            quoted += formatted("\\u%04x", letter);
        } else {
            quoted += letter;
        }
    }
    return quoted + '"';
}

/// Each list a line.
std::string writePlan(const ScenePlans::Plan& plan) {
    std::string lists;
    for (const auto& [list, key] : kLists) {
        std::string paths;
        for (const std::string& path : plan.*list) paths += (paths.empty() ? "" : ", ") + quoted(path);
        lists += formatted("%s\n   %s: [%s]", lists.empty() ? "" : ",", quoted(key), paths);
    }
    return "{" + lists + "}";
}

}  // namespace

ScenePlans::ScenePlans() = default;

ScenePlans::~ScenePlans() {
    // Lets a write under way finish before the plans go.
    if (writing_.valid()) writing_.wait();
}

void ScenePlans::startVisit(SceneId id, long customer) {
    // Ends a visit that was never ended, so its plan is kept under its own key before noting_ is
    // replaced. The listeners below use noting_ unchecked, so it must be set before they are.
    stopNoting();
    noting_ = Noting{{customer, id}, {}, {}};
    TextureCache::get().setPlaying(true);
    LayoutLibrary::get().setLoadListener([this](const std::string& path) { note(&Plan::layouts, path); });
    ArmatureLibrary::get().setLoadListener([this](const std::string& path) { note(&Plan::skeletons, path); });
    TextureCache::get().setLoadListener([this](const std::string& path) { note(&Plan::pictures, path); });
    AudioPlayer::get().setEffectListener([this](const std::string& path) {
        if (noting_->plan.sounds.size() < kPlannedSounds) note(&Plan::sounds, path);
    });
}

void ScenePlans::endVisit() {
    stopNoting();
    LayoutLibrary::get().releasePrepared();
    ArmatureLibrary::get().releasePrepared();
    TextureCache::get().releasePrepared();
}

void ScenePlans::prepare(SceneId id, long customer) const {
    // Set even when there is no plan to prepare; startVisit turns it on again.
    TextureCache::get().setPlaying(false);
    const std::optional<Plan> plan = find(id, customer);
    if (!plan) return;
    for (const std::string& path : plan->layouts) LayoutLibrary::get().prepare(path);
    for (const std::string& path : plan->skeletons) ArmatureLibrary::get().prepare(path);
    for (const std::string& path : plan->pictures) TextureCache::get().prepare(path);
    for (const std::string& path : plan->sounds) AudioPlayer::get().prepareEffect(path);
}

std::optional<ScenePlans::Plan> ScenePlans::find(SceneId id, long customer) const {
    read();
    // A kept plan wins outright and is not merged with the shipped one, so it also drops files
    // that the last visit did not load.
    if (const auto kept = kept_.find({customer, id}); kept != kept_.end()) return kept->second;
    const auto shipped = shipped_.find(id);
    if (shipped == shipped_.end()) return std::nullopt;

    const auto& own = shipped->second.own;
    const auto hers = own.find(customer);
    // A path is hers if it is listed under her number or under nobody's. With a list of a, b and
    // c, where a belongs to customer 7 and b to customer 8, customer 7 gets a and c, customer 8
    // gets b and c, and customer 9 gets only c.
    const auto forHer = [&](const std::string& path) {
        if (hers != own.end() && hers->second.contains(path)) return true;
        return std::ranges::none_of(own, [&](const auto& others) { return others.second.contains(path); });
    };
    Plan plan;
    for (const auto& [list, key] : kLists) {
        std::ranges::copy_if(shipped->second.plan.*list, std::back_inserter(plan.*list), forHer);
    }
    return plan;
}

std::string ScenePlans::describe() const {
    read();
    std::string customers;
    // Keys sort by customer first, so the rows of one customer are adjacent. The inner loop
    // advances the iterator through them, and the outer loop opens a new group where it stops.
    for (auto row = kept_.begin(); row != kept_.end();) {
        const long customer = row->first.first;
        std::string scenes;
        for (; row != kept_.end() && row->first.first == customer; ++row) {
            scenes += formatted("%s\n  %s: %s", scenes.empty() ? "" : ",", quoted(nameOf(row->first.second)),
                                writePlan(row->second));
        }
        customers += formatted("%s\n \"%ld\": {%s}", customers.empty() ? "" : ",", customer, scenes);
    }
    return formatted("{\"edition\": %s, \"customers\": {%s}}\n", quoted(edition_), customers);
}

/// The plans that come with the game hold, for each scene, its lists, and under `customers` the paths of them that only
/// some customers' visits load, named for each of those customers. The plans kept from visits hold, for each customer,
/// each scene's lists.
void ScenePlans::read() const {
    if (read_) return;
    // Set before the files are tried, so a missing or damaged file is not read again at each call.
    read_ = true;
    if (const auto bytes = Files::get().read(kFile, kLargestFile)) {
        // Filled apart and moved in only when the whole document was read, so a file rejected
        // halfway leaves no partial plans.
        std::map<SceneId, Shipped> shipped;
        const bool whole = readDocument(kFile, *bytes, [&](const Field& root) {
            for (const auto& [name, field] : root["scenes"].required().members()) {
                Shipped& scene = shipped[sceneOf(name, field)];
                scene.plan = planOf(field);
                for (const auto& [number, paths] : field["customers"].members()) {
                    std::set<std::string>& own = scene.own[customerOf(number, paths)];
                    for (std::string& path : pathsOf(paths)) own.insert(std::move(path));
                }
            }
        });
        if (whole) {
            shipped_ = std::move(shipped);
            // Taken from the bytes of the file, so any change to the shipped plans, even in
            // spacing, makes a new edition.
            edition_ = editionOf(*bytes);
        }
    }

    const std::string file = keptFile();
    const auto bytes = Files::get().read(file, kLargestFile);
    if (!bytes) return;
    std::map<Key, Plan> kept;
    std::string edition;
    const bool whole = readDocument(file, *bytes, [&](const Field& root) {
        edition = root["edition"].text();
        for (const auto& [number, scenes] : root["customers"].members()) {
            const long customer = customerOf(number, scenes);
            for (const auto& [name, field] : scenes.members()) kept[{customer, sceneOf(name, field)}] = planOf(field);
        }
    });
    if (!whole) return;
    // The plans ignored here are also lost from the file at the next keep, which writes only what
    // kept_ holds.
    if (edition != edition_) return Log::debug("%s was kept by another edition of the game, and is ignored", file);
    kept_ = std::move(kept);
}

void ScenePlans::stopNoting() {
    LayoutLibrary::get().setLoadListener({});
    ArmatureLibrary::get().setLoadListener({});
    TextureCache::get().setLoadListener({});
    AudioPlayer::get().setEffectListener({});
    if (!noting_) return;
    // Must come before the new plan is stored: a first read replaces kept_ as a whole and would
    // wipe it out.
    read();
    kept_[noting_->key] = std::move(noting_->plan);
    // With noting_ empty, a further call only clears the listeners and writes nothing.
    noting_.reset();
    keep();
}

/// Only assets: what the player has made lies in the writable folder, and changes from one visit to the next.
void ScenePlans::note(std::vector<std::string> Plan::*list, const std::string& path) {
    if (path.empty() || path.starts_with('/')) return;
    // The set is shared by all the lists, so a path is noted once, in the list that met it first,
    // and each list keeps the order of first loading.
    if (noting_->seen.insert(path).second) (noting_->plan.*list).push_back(path);
}

/// Written on another thread, as it waits for the disk.
void ScenePlans::keep() {
    // Two writes to the same file must not overlap, so the caller waits here if the last one is
    // still running.
    if (writing_.valid()) writing_.wait();
    // The captures are evaluated on the calling thread, so the writing thread works on its own
    // text and never touches kept_.
    writing_ = std::async(std::launch::async, [file = keptFile(), bytes = describe()] {
        if (!Files::write(file, bytes)) Log::debug("The plans of the scenes cannot be kept in %s", file);
    });
}

}  // namespace pearl
