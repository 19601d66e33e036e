/*
 * Lists scenes as text rows and opens the one that is tapped. The table drives both halves: init
 * makes a label for each row and tags it with the row's index, and menuCallback uses that tag to
 * find the row again. A choice sets the row's workshop flag, if it has one, and then fades into
 * the scene.
 */
#include "Classes/scene/debug/DebugScene.h"

#include <optional>

#include "Classes/shell/GameController.h"
#include "Classes/shell/GameData.h"
#include "Classes/shell/SceneController.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"

namespace pearl {
namespace {

constexpr float kRowHeight = 50;

struct _Controller {
    const char* title;
    SceneId scene;
    /// The flag that the game's own navigation would set.
    std::optional<GameData::Jewelry> workshop{};
};

constexpr _Controller MainControllerTitle[] = {
    {"HomeScene", SceneId::Home},
    {"MapScene", SceneId::Map},
    {"ReceptionScene", SceneId::Reception},
    {"CrownScene", SceneId::Crown, GameData::kTiara},
    {"NecklaceScene", SceneId::Necklace, GameData::kNecklace},
    {"EaringScene", SceneId::Earing, GameData::kEarrings},
    {"MakeUpScene", SceneId::MakeUp},
    {"CashierScene", SceneId::Cashier},
    {"WrapingScene", SceneId::Wrapping},
};

}  // namespace

bool DebugScene::init() {
    GameData::getInstance()->setupDressDataMap();
    Menu* menu = Menu::create();
    Vec2 place = getContentSize().at({0.5f, 1});
    int index = 0;
    for (const _Controller& row : MainControllerTitle) {
        Label* label = Label::create(row.title, "fonts/Marker Felt.ttf", kRowHeight);
        // Moving down before placing puts the first row 50 below the top edge, the second 100
        // below, and so on.
        place.y -= kRowHeight;
        label->setPosition(place);
        label->setTag(index++);
        menu->addItem(label, [this](Node* item) { menuCallback(item); });
    }
    addChild(menu);
    return true;
}

void DebugScene::menuCallback(Node* item) {
    // Marks the choice and tests the old value in one step, so a second tap during the fade pushes
    // no second scene.
    if (std::exchange(chosen_, true)) return;
    const _Controller& row = MainControllerTitle[item->getTag()];
    // Set before buildScene, so that the flag is already there while the scene is being built.
    if (row.workshop) GameData::getInstance()->setJewelrySceneFlag(*row.workshop, true);
    Director::get().pushScene(fadeInto(GameController::getInstance()->buildScene(row.scene)));
}

}  // namespace pearl
