#include <cstdlib>
#include <span>

#include "Classes/scene/designer/DesignerLayer.h"
#include "Classes/scene/map/MapScene.h"
#include "Classes/scene/title/HomeScene.h"
#include "engine/platform/View.h"
#include "engine/render/Renderer.h"
#include "tests/support/play/Designer.h"
#include "tests/support/play/Map.h"
#include "tests/support/play/Title.h"
#include "tests/support/play/Tour.h"
#include "tests/support/play/Workshop.h"

namespace pearl {
namespace {

/// A frame drawn only when it shows something new, over what the screen kept, must come out as the same frame drawn
/// whole.
class Redraw : public GameTest, public testing::WithParamInterface<Size> {
protected:
    /// From now on every frame is drawn, over what the screen kept, if it differs from the last one drawn, and every
    /// `every`th one is checked.
    void checkFrames(int every) {
        ASSERT_TRUE(Renderer::get().keepsScreen());
        setFrameRunner([this, every] {
            Director& director = Director::get();
            if (++frames_ % every != 0) {
                director.runFrame();
                return;
            }
            director.runFrame(false);
            // Software GL draws a picture a shade otherwise the first time, so the frame is drawn once before it is
            // drawn both ways.
            Renderer& renderer = Renderer::get();
            renderer.drawAside([&director] { director.drawScreen(); });
            redrawn_ += director.drawScreen();
            checkFrame(renderer.drawAside([&director] { director.drawScreen(); }));
        });
    }

    void checkFrame(const Image& whole) {
        ++checked_;
        Renderer& renderer = Renderer::get();
        Director& director = Director::get();
        renderer.beginScreen(director.getView()->getViewport(), director.getVisibleSize());
        const Image shown = renderer.readPixels();
        renderer.endPass();
        const std::span<const Color> one = shown.getPixels();
        const std::span<const Color> other = whole.getPixels();
        ASSERT_EQ(one.size(), other.size());
        std::size_t differing = 0;
        for (std::size_t index = 0; index < one.size(); ++index) differing += one[index] != other[index];
        if (differing == 0) return;
        ADD_FAILURE() << "frame " << frames_ << ": " << differing << " pixels differ";
        if (const char* folder = std::getenv("PEARL_REDRAW_FAULTS")) {
            shown.save(formatted("%s/%d-shown.png", folder, frames_));
            whole.save(formatted("%s/%d-whole.png", folder, frames_));
        }
    }

    int frames_ = 0;
    int redrawn_ = 0;
    int checked_ = 0;
};

/// The splash, fades, skeletons, painting, particles, strips that scroll and are pulled from, clipping, masks, the bar
/// and the dialog: the tour's way through the game.
TEST_P(Redraw, TheTour) {
    launch(GetParam());
    checkFrames(11);
    watchSplash(*this);
    playTitle(*this);
    watchMapZoomIn(*this);
    playRound(*this, 2);
    waitFor<MapScene>();
    runFor(2);
    tapInBar("btn_music");
    tapInBar("btn_home");
    waitFor<HomeScene>();
    pressBack();
    runFor(1);
    answerDialog(false);
    EXPECT_GT(checked_, 500);
    EXPECT_LT(redrawn_, checked_);
}

/// Painting into a canvas, wheels and a bead that is pulled, frame by frame.
TEST_P(Redraw, TheNecklaceAndItsDesigner) {
    launchInto(SceneId::Necklace, GetParam());
    checkFrames(1);
    nextStep(*this);
    tapWidget("diy_bg");
    waitFor<DesignerLayer>();
    chooseDesignFrame(*this, 2);
    turnDesignWheel(*this, "pattern_bg", 1);
    chooseDesignColor(*this, 4);
    press(designMiddle());
    for (const Vec2 to : {Vec2{-120, 60}, Vec2{100, 40}, Vec2{-40, -80}}) slideTo(designMiddle() + to, 0.1f);
    release();
    finishDesign(*this);
    nextStep(*this);
    pullItem(*this, 2, onNecklace(80));
    EXPECT_GT(checked_, 300);
    EXPECT_LT(redrawn_, checked_);
}

INSTANTIATE_TEST_SUITE_P(, Redraw, testing::ValuesIn(kScreens), screenName);

}  // namespace
}  // namespace pearl
