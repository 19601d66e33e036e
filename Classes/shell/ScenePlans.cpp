#include "Classes/shell/ScenePlans.h"

#include <algorithm>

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

using Plans = std::map<SceneId, ScenePlans::Plan>;

/// The loading screen decodes sounds on the main thread, each costing its frame some milliseconds, so only the first
/// one of a visit is planned: the one that the scene plays as it is built. Later ones come one at a time.
constexpr std::size_t kPlannedSounds = 1;

constexpr std::pair<std::vector<std::string> ScenePlans::Plan::*, const char*> kLists[] = {
    {&ScenePlans::Plan::layouts, "layouts"},
    {&ScenePlans::Plan::skeletons, "skeletons"},
    {&ScenePlans::Plan::pictures, "pictures"},
    {&ScenePlans::Plan::sounds, "sounds"},
};

/// Stable from run to run, unlike the standard hash.
std::string editionOf(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ULL;
    return formatted("%016llx", static_cast<unsigned long long>(hash));
}

std::string keptFile() {
    return Files::get().getWritablePath() + ScenePlans::kFile;
}

/// Adds the plans of the file to `plans`, in place of those of the same scenes, and gives the edition that it names.
/// Nothing, and logged, when the file is damaged.
std::optional<std::string> readPlans(const std::string& path, std::string_view bytes, Plans& plans) {
    Plans read;
    std::string edition;
    const bool whole = readDocument(path, bytes, [&](const Field& root) {
        edition = root["edition"].text();
        for (const auto& [name, field] : root["scenes"].required().members()) {
            const auto row = std::ranges::find_if(kSceneNames, [&](const auto& scene) { return name == scene.second; });
            if (row == std::end(kSceneNames)) field.reject("is not a scene");
            ScenePlans::Plan& plan = read[row->first];
            for (const auto& [list, key] : kLists) {
                for (const Field& item : field[key].items()) {
                    if (!item.isText()) item.reject("is not a path");
                    (plan.*list).push_back(item.text());
                }
            }
        }
    });
    if (!whole) return std::nullopt;
    for (auto& [id, plan] : read) plans[id] = std::move(plan);
    return edition;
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

/// A scene a line, each list a line.
std::string writePlans(const Plans& plans, const std::string& edition) {
    std::string scenes;
    for (const auto& [id, plan] : plans) {
        const auto row = std::ranges::find(kSceneNames, id, &std::pair<SceneId, const char*>::first);
        std::string lists;
        for (const auto& [list, key] : kLists) {
            std::string paths;
            for (const std::string& path : plan.*list) paths += (paths.empty() ? "" : ", ") + quoted(path);
            lists += formatted("%s\n  %s: [%s]", lists.empty() ? "" : ",", quoted(key), paths);
        }
        scenes += formatted("%s\n %s: {%s}", scenes.empty() ? "" : ",", quoted(row->second), lists);
    }
    return formatted("{\"edition\": %s, \"scenes\": {%s}}\n", quoted(edition), scenes);
}

}  // namespace

ScenePlans::ScenePlans() = default;

ScenePlans::~ScenePlans() {
    if (writing_.valid()) writing_.wait();
}

void ScenePlans::startVisit(SceneId id) {
    stopNoting();
    noting_ = Noting{id, {}, {}};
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

void ScenePlans::prepare(SceneId id) const {
    TextureCache::get().setPlaying(false);
    const Plan* plan = find(id);
    if (!plan) return;
    for (const std::string& path : plan->layouts) LayoutLibrary::get().prepare(path);
    for (const std::string& path : plan->skeletons) ArmatureLibrary::get().prepare(path);
    for (const std::string& path : plan->pictures) TextureCache::get().prepare(path);
    for (const std::string& path : plan->sounds) AudioPlayer::get().prepareEffect(path);
}

const ScenePlans::Plan* ScenePlans::find(SceneId id) const {
    const auto plan = plans().find(id);
    return plan == plans().end() ? nullptr : &plan->second;
}

std::string ScenePlans::describe() const {
    return writePlans(plans(), edition_);
}

const std::map<SceneId, ScenePlans::Plan>& ScenePlans::plans() const {
    if (plans_) return *plans_;
    plans_.emplace();
    if (const auto shipped = Files::get().read(kFile); shipped && readPlans(kFile, *shipped, *plans_)) {
        edition_ = editionOf(*shipped);
    }
    const std::string file = keptFile();
    const auto bytes = Files::get().read(file);
    Plans kept;
    const std::optional<std::string> edition = bytes ? readPlans(file, *bytes, kept) : std::nullopt;
    if (edition && *edition != edition_) {
        Log::debug("%s was kept by another edition of the game, and is ignored", file);
    } else {
        for (auto& [id, plan] : kept) (*plans_)[id] = std::move(plan);
    }
    return *plans_;
}

void ScenePlans::stopNoting() {
    LayoutLibrary::get().setLoadListener({});
    ArmatureLibrary::get().setLoadListener({});
    TextureCache::get().setLoadListener({});
    AudioPlayer::get().setEffectListener({});
    if (!noting_) return;
    plans();
    (*plans_)[noting_->id] = std::move(noting_->plan);
    noting_.reset();
    keep();
}

/// Only assets: what the player has made lies in the writable folder, and changes from one visit to the next.
void ScenePlans::note(std::vector<std::string> Plan::*list, const std::string& path) {
    if (path.empty() || path.starts_with('/')) return;
    if (noting_->seen.insert(path).second) (noting_->plan.*list).push_back(path);
}

/// Written on another thread, as it waits for the disk.
void ScenePlans::keep() {
    if (writing_.valid()) writing_.wait();
    writing_ = std::async(std::launch::async, [file = keptFile(), bytes = describe()] {
        if (!Files::write(file, bytes)) Log::debug("The plans of the scenes cannot be kept in %s", file);
    });
}

}  // namespace pearl
