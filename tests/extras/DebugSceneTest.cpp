/*
 * Taps nine rows of the debug menu, one per test, and checks that the scene opened has the class
 * named on the row, that only a jewelry scene sets its own flag, and that the menu takes no second
 * choice after the first.
 */
#include "Classes/scene/debug/DebugScene.h"

#include <typeinfo>

#include "Classes/shell/GameData.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "tests/support/game/GameTest.h"

namespace pearl {
namespace {

class DebugSceneTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(DebugSceneTest, ARowPushesTheSceneThatItNamesAndOnlyTheFirstChoiceCounts) {
    const int row = GetParam();
    const Weak<DebugScene> debug = launchInto<DebugScene>(SceneId::Debug);
    const std::string title = dynamic_cast<Label&>(*findRunning<Menu>()->getChildByTag(row)).getText();
    const Vec2 place{320, 910 - 50 * static_cast<float>(row)};

    tap(place);
    runFor(1);
    // The class name is a part of the implementation's type name, so a substring is looked for.
    const Node* opened = Director::get().getRunningScene()->getChildren().front();
    EXPECT_THAT(typeid(*opened).name(), testing::HasSubstr(title));
    const GameData::JewelryFlags flags{title == "CrownScene", title == "NecklaceScene", title == "EaringScene"};
    EXPECT_EQ(GameData::getInstance()->getJewelrySceneFlag(), flags);

    Director::get().popScene();
    runFrames();
    tap(place);
    runFor(1);
    EXPECT_EQ(findRunning<DebugScene>(), debug.get());
}

INSTANTIATE_TEST_SUITE_P(, DebugSceneTest, testing::Range(0, 9));

}  // namespace
}  // namespace pearl
