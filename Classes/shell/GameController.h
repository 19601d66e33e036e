#pragma once

#include <functional>
#include <map>
#include <utility>

#include "Classes/shell/ScenePlans.h"
#include "Classes/shell/SingleTon.h"

namespace pearl {

class Scene;

enum class SceneId { Home, Map, Reception, Crown, Necklace, Earing, MakeUp, Cashier, Wrapping, Debug };

/// Each scene's name in the files that the game keeps, and in the benchmark's figures.
inline constexpr std::pair<SceneId, const char*> kSceneNames[] = {
    {SceneId::Home, "title"},      {SceneId::Map, "map"},           {SceneId::Reception, "reception"},
    {SceneId::Crown, "tiara"},     {SceneId::Necklace, "necklace"}, {SceneId::Earing, "earrings"},
    {SceneId::MakeUp, "makeover"}, {SceneId::Cashier, "cashier"},   {SceneId::Wrapping, "wrapping"},
    {SceneId::Debug, "debug"},
};

/// How to build each scene. The scenes lie above the shell, which knows them only through this.
using SceneTable = std::map<SceneId, std::function<Scene*()>>;

/// The ways from scene to scene, each through the loading screen. While one is under way the others do nothing, so a
/// scene that is leaving cannot leave again.
class GameController final : public SingleTon<GameController> {
public:
    void setScenes(SceneTable scenes) { scenes_ = std::move(scenes); }
    /// A new scene of that kind, and nothing else; null when the table has none.
    Scene* buildScene(SceneId id) const;

    /// A scene that the table lacks is logged, and the present one stays.
    void enter(SceneId id);
    void enterMainScene() { enter(SceneId::Home); }
    void enterMapScene() { enter(SceneId::Map); }
    void enterReceptionScene() { enter(SceneId::Reception); }
    void enterCrownScene() { enter(SceneId::Crown); }
    void enterNecklaceScene() { enter(SceneId::Necklace); }
    void enterEaringScene() { enter(SceneId::Earing); }
    void enterMakeUpScene() { enter(SceneId::MakeUp); }
    void enterCashierScene() { enter(SceneId::Cashier); }
    void enterWrappingScene() { enter(SceneId::Wrapping); }
    /// The first of tiara, necklace and earrings that has not been entered since the title; then the makeover.
    void enterNextJewelryScene();

    /// Reports the end of the visit to the host, and ends the game.
    void exitGame();

    /// What the scenes loaded on their last visits, which the loading screen prepares.
    const ScenePlans& getPlans() const { return plans_; }
    /// For the title that follows the splash, which no loading screen comes before: what its visit is planned to load
    /// is prepared while the splash shows, and the visit starts when it is built.
    void prepareVisit(SceneId id) const { plans_.prepare(id, servedCustomer()); }
    void startVisit(SceneId id) { plans_.startVisit(id, servedCustomer()); }

private:
    friend class SingleTon<GameController>;

    GameController() = default;

    /// The one chosen at the reception, and until then the last one served: the title and the map load the same for
    /// every customer, and the reception only a portrait of the one it chooses.
    static long servedCustomer();

    SceneTable scenes_;
    ScenePlans plans_;
};

}  // namespace pearl
