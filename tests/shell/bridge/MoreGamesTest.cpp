/*
 * Checks the promotion button against a simulated host: it stays hidden until the host offers
 * pictures, then shows them, counts taps and changes its icon with time. The fixture writes the
 * picture files first, and each test chooses whether the offer or the button comes first. The
 * manager holds a delegate that must not outlast the button.
 */
#include "Classes/hostbridge/moregames/KWTMoreGameButton.h"
#include "tests/support/EngineTest.h"
#include "tests/support/game/TestHost.h"

namespace pearl {
namespace {

// Pure, distinct colours, so that one pixel read from the screen tells which icon is showing.
constexpr Color kIcons[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
/// 18 units from the right and 10 from the bottom.
constexpr Vec2 kPlace{640 - 18 - 51.5f, 10 + 71};

class MoreGamesTest : public EngineTest, public TestHost {
protected:
    MoreGamesTest() {
        for (int i = 0; i < 3; ++i) Image(80, 80, kIcons[i]).save(newAssetPath(formatted("%d.png", i)));
        Image(206, 284, kWhite).save(newAssetPath("button.png"));
        Image(45, 48, kWhite).save(newAssetPath("small.png"));
    }

    KWTMoreGameButton* addButton(bool small) {
        auto* button = KWTMoreGameButton::create(small);
        button->setClickCall([this](KWTMoreGameButton*) { ++clicks_; });
        button->showButton(stage_, false);
        return button;
    }

    Scene* stage_ = openStage();
    int clicks_ = 0;
};

TEST_F(MoreGamesTest, TheButtonComesWithTheHostsPicturesAndCyclesThroughItsIcons) {
    const KWTMoreGameButton* button = addButton(false);
    runFor(1);
    tap(kPlace);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(clicks_, 0);

    tellHosts("offerMoreGames");
    runFor(1);
    // The 206 by 284 picture is shown at half size, 103 by 142. With its centre at x = 640 - 18 -
    // 51.5 = 570.5, its left edge lies at 519.
    EXPECT_TRUE(isNear(button->getBoundingBox().origin(), {519, 10}));
    tap(kPlace);
    // A touch that leaves the button before it ends is no click, so the count stays at the tap's
    // 1.
    drag(kPlace, {100, 100});
    EXPECT_EQ(clicks_, 1);
    // Each wait of 7 moves on by exactly one icon, and the fourth look finds the first one again.
    for (const int icon : {0, 1, 2, 0}) {
        EXPECT_TRUE(isNear(readPixel(kPlace + Vec2{35, 17}), kIcons[icon]));
        runFor(7);
    }
}

TEST_F(MoreGamesTest, TheSmallButtonPopsInAtItsOwnSize) {
    tellHosts("offerMoreGames");
    const KWTMoreGameButton* button = addButton(true);
    runFor(1);
    // Twice the 45 of small.png, where the large button halves its picture. The tolerance allows
    // for the scaling of the entrance, which must have ended by now.
    EXPECT_NEAR(button->getBoundingBox().width, 90, 0.01f);
    EXPECT_EQ(button->getMarginSize(true), (Size{18, 60}));
}

TEST_F(MoreGamesTest, AButtonMayGoBeforeOrAfterItsPicturesArrive) {
    const Weak<KWTMoreGameButton> button = addButton(false);
    tellHosts("offerMoreGames");
    // The offer has been made but no frame has run since, so the button goes while its pictures
    // may still be on their way.
    button->removeFromParent();
    runFrames(2);
    EXPECT_FALSE(button);
    EXPECT_EQ(KWTMoreGameManager::getInstance()->delegate.get(), nullptr);
    // An offer with no button left to take it must pass without harm; getting through the frames
    // below is the check.
    tellHosts("offerMoreGames");
    runFrames(2);
}

TEST_F(MoreGamesTest, OpeningThePageHandsOverItsParameters) {
    const std::map<std::string, std::string> params{{"from", "title"}};
    // Without arguments the page number is 2, and the absent parameters reach Java as an empty
    // map.
    KWTMoreGameManager::getInstance()->show();
    KWTMoreGameManager::getInstance()->show(3, &params);
    runFrames();
    EXPECT_THAT(takeHostCalls(),
                testing::ElementsAre("MoreGamesJni.show(2, {})", "MoreGamesJni.show(3, {from=title})"));
}

}  // namespace
}  // namespace pearl
