/*
 * Plays the jewellery designers by touch and judges them by screen pixels, armature skins, saved
 * pictures, settings and log lines. Most tests open a designer over a plain layer that counts what
 * gets past it, then choose colours and frames, scribble and finish. Three start in the necklace
 * workshop instead and reach the designer by its button, to see how a new design arrives in the
 * strip. Assets are damaged before the designer opens, so that opening has to cope with them.
 */
#include "Classes/manage/FileManager.h"
#include "Classes/myComponent/CircularScrollView.h"
#include "Classes/myComponent/ScribblePatternItem.h"
#include "Classes/scene/designer/DIYEaringLayer.h"
#include "Classes/scene/designer/DIYLayer.h"
#include "engine/input/Events.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/skeleton/Armature.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/play/Designer.h"
#include "tests/support/play/Workshop.h"

namespace pearl {
namespace {

// Colour item 2 paints with the first of these and item 4 with the second; item 1 is the eraser
// and item 3 is glitter.
constexpr Color kFirstColor{255, 111, 174, 255};
constexpr Color kSecondColor{76, 195, 245, 255};
constexpr Color kThirdColor{255, 217, 62, 255};
/// Places on the first decoration, from its middle: two regions side by side.
constexpr Vec2 kUpperWing{32, 18};
constexpr Vec2 kLowerWing{24, -26};

// Holds a designer that was opened on its own, with counters for what it lets through and how
// often it reports back. Tests that launch a workshop leave these members unused and find the
// designer in the running scene.
class Designer : public GameTest {
protected:
    /// Over a screen that counts whatever reaches it.
    template <class T = DIYLayer>
    void open(Size screen = kPhone) {
        launch(screen);
        auto* behind = make<WBLayer>();
        // The comparison is true from the first count on, so one expression both counts the event
        // and claims it as handled.
        behind->setBackFunc([this] { return ++reachedBehind > 0; });
        Events::get().onTouch(behind, {.began = [this](Touch*) { return ++reachedBehind > 0; }});
        Director::get().replaceScene(Scene::create(behind));
        // The new scene gets its frames before the designer is created and laid over it.
        runFrames(2);
        designer = T::create();
        designer->setCallback([this] { ++callbacks; });
        behind->addToUILayer(designer, 200);
        // The designer gets this time to arrive before a test touches it; the test that opens it
        // from the workshop's button waits as long.
        runFor(1.2f);
    }

    // Offsets count from the middle of the design with y upwards, so the same place holds on each
    // screen size.
    Color colorAt(Vec2 place) { return readPixel(designMiddle() + place); }
    // Compares textures by address, which works because the cache hands out one texture for a
    // path. The bone must exist and have a skin, as neither is checked.
    static bool shows(const std::string& bone, const std::string& picture) {
        return findRunning<Armature>()->getBone(bone)->getSkin()->getTexture() == TextureCache::get().load(picture);
    }
    // Searches the node and everything below it. Only the texture is compared, so visibility and
    // position play no part.
    static bool isOnScreen(const Node* node, const std::string& picture) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        return (sprite && sprite->getTexture() == TextureCache::get().load(picture)) ||
               std::ranges::any_of(node->getChildren(), [&](Node* child) { return isOnScreen(child, picture); });
    }

    // Weak, so the test does not keep the designer alive and can see it become null once it has
    // closed.
    Weak<DesignerLayer> designer;
    // Counts touches and back presses together; a test that expects 0 rules out both.
    int reachedBehind = 0;
    int callbacks = 0;
};

// One run of the shared test: which of the two designers to open, and on what screen.
struct Twin {
    bool earring;
    Size screen;
};

class EachDesigner : public Designer, public testing::WithParamInterface<Twin> {};

TEST_P(EachDesigner, SavesTheWholePaintedPieceOnTransparency) {
    const auto [earring, screen] = GetParam();
    // Both branches return nothing, so the conditional serves only to pick the template argument
    // at run time.
    earring ? open<DIYEaringLayer>(screen) : open<DIYLayer>(screen);
    playDesigner(*this, earring ? "earring-designer" : "pendant-designer");

    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(reachedBehind, 0);
    // The two kinds are counted apart: an earring design gives 1 here and leaves the pendants'
    // count at 0, and the other way round.
    EXPECT_EQ(Settings::get().getFloat("earDiyNums"), earring ? 1 : 0);
    EXPECT_EQ(FileManager::getInstance()->getEarDiyNums(), earring ? 1 : 0);
    EXPECT_EQ(FileManager::getInstance()->getAddDiyNums(), earring ? 0 : 1);
    // The picture and its icon go through the same checks, so both must have the same size for a
    // given designer.
    for (const char* file : {"1.png", "icon/1.png"}) {
        SCOPED_TRACE(file);
        const auto saved =
            Image::load(Files::get().getWritablePath() + (earring ? "earingDIY/" : "necklaceDIY/") + file);
        ASSERT_TRUE(saved);
        ASSERT_EQ(saved->getSize(), (earring ? Size{140, 126} : Size{144, 140}));
        for (const Color color : {kSecondColor, kThirdColor}) {
            // A tolerance of 20 and a minimum of 150 pixels allow for blended edges, yet a few
            // stray dots do not pass for paint.
            EXPECT_GT(std::ranges::count_if(saved->getPixels(), [&](Color c) -> bool { return isNear(c, color, 20); }),
                      150);
        }
        const int right = saved->getWidth() - 1;
        const int bottom = saved->getHeight() - 1;
        // A sum of two alphas is 0 only when both are, so each step checks two opposite edges. A
        // piece that was cut off by the border would leave paint there.
        for (int x = 0; x <= right; ++x) ASSERT_EQ(saved->at(x, 0).a + saved->at(x, bottom).a, 0);
        for (int y = 0; y <= bottom; ++y) ASSERT_EQ(saved->at(0, y).a + saved->at(right, y).a, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, EachDesigner,
                         testing::Values(Twin{false, kPhone}, Twin{true, kTablet}, Twin{false, kTallPhone}));

TEST_F(Designer, ColourKeepsToItsRegionAndTheEraserTakesOffPaintAndGlitter) {
    open();
    const Color bareUpper = colorAt(kUpperWing);
    const Color bareLower = colorAt(kLowerWing);
    // Reads 17 by 17 = 289 pixels around the upper wing, all from one screen picture. Glitter is
    // uneven, so a single pixel might miss it.
    const auto wingPatch = [this] {
        const Image screen = readScreen();
        std::vector<Color> patch;
        for (float y = -8; y <= 8; ++y) {
            for (float x = -8; x <= 8; ++x) patch.push_back(pixelAt(screen, designMiddle() + kUpperWing + Vec2{x, y}));
        }
        return patch;
    };
    // Must be taken before the first stroke, as it is the measure for what the eraser leaves.
    const std::vector<Color> barePatch = wingPatch();

    chooseDesignColor(*this, 3);
    EXPECT_TRUE(hasLogged("bling Index : 2 "));
    scribbleOnDesign(*this, {});
    EXPECT_FALSE(wingPatch() == barePatch);
    chooseDesignColor(*this, 1);
    // The patch has to match exactly, without tolerance, so even a faint remnant of glitter fails.
    scribbleOnDesign(*this, kUpperWing);
    EXPECT_TRUE(wingPatch() == barePatch);

    chooseDesignColor(*this, 2);
    scribbleOnDesign(*this, kUpperWing);
    EXPECT_TRUE(isNear(colorAt(kUpperWing), kFirstColor));
    // The stroke is aimed at the upper wing, and the region next to it has to keep its bare
    // colour.
    EXPECT_TRUE(isNear(colorAt(kLowerWing), bareLower));

    chooseDesignColor(*this, 1);
    scribbleOnDesign(*this, kUpperWing);
    EXPECT_TRUE(isNear(colorAt(kUpperWing), bareUpper));
}

TEST_F(Designer, PaintShowsOnlyInsideTheChosenFrame) {
    open();
    const Vec2 outsideEveryFrame{-150, -150};
    // Inside the round frame beside the point of the heart, and in a lobe of the heart beyond the round frame.
    const Vec2 outsideTheHeart{-100, -125};
    const Vec2 inALobe{-120, 120};
    const Color backdrop = colorAt(outsideEveryFrame);
    chooseDesignColor(*this, 4);
    scribbleOnDesign(*this, {0, 100});
    EXPECT_TRUE(isNear(colorAt(outsideEveryFrame), backdrop));

    // Nothing is scribbled after this change. The colour seen in the lobe was therefore laid down
    // under the round frame, which hid it, and the new frame only uncovers it.
    chooseDesignFrame(*this, 2);
    // The highlight belongs to its frame, so both bones must change together.
    EXPECT_TRUE(shows("frame", "content/DIY/frame/frame2.png") &&
                shows("highlight", "content/DIY/frame/highlight2.png"));
    EXPECT_FALSE(isNear(colorAt(outsideTheHeart), kSecondColor, 30));
    EXPECT_TRUE(isNear(colorAt(inALobe), kSecondColor, 30));
    EXPECT_TRUE(isNear(colorAt({0, -100}), kSecondColor));
}

// An item whose icon cannot be loaded is left out, and the others must keep their own numbers
// instead of being numbered anew by their position.
TEST_F(Designer, MissingIconsAndColoursShiftNothing) {
    for (const char* icon : {"frame/icon/1", "bling_color/icon/2", "pattern/icon/1", "decoration/icon/1"}) {
        cutAssetShort(formatted("content/DIY/%s.png", icon));
    }
    // Channels keep their low eight bits and trailing letters are ignored: 256 becomes 0, 200
    // stays, and 300x becomes 300 - 256 = 44.
    putAsset("content/DIY/color/colorConfig.csv", "r,g,b\n1,2,3\n256,200,300x\n");
    open();
    EXPECT_EQ(takeErrors().size(), 5u);

    // With the second glitter left out, item 3 is the second colour and item 5 the third, for
    // which the table has no row.
    chooseDesignColor(*this, 3);
    chooseDesignColor(*this, 5);
    scribbleOnDesign(*this, kUpperWing);
    EXPECT_TRUE(isNear(colorAt(kUpperWing), {0, 200, 44, 255})) << "the table has no third colour, so the second stays";

    // Frame 1 has no icon, so the first item in the strip is frame 2.
    chooseDesignFrame(*this, 1);
    EXPECT_TRUE(shows("frame", "content/DIY/frame/frame2.png"));
    // The wheel starts at 2 because 1 is left out, and one turn brings 3.
    turnDesignWheel(*this, "deco_bg", 1);
    EXPECT_TRUE(shows("decorate", "content/DIY/decoration/3.png"));
    EXPECT_EQ(findRunning<ScribblePatternItem>()->getNumber(), 3);
    turnDesignWheel(*this, "pattern_bg", 1);
    EXPECT_TRUE(isOnScreen(designer, "content/DIY/pattern/3.png"));
}

TEST_F(Designer, ScrollingCanChooseTheItemsInTheMiddle) {
    open<DIYEaringLayer>();
    // The scroll views' callbacks are called directly, without a touch, and pick whatever lies in
    // the middle at that moment.
    designer->frameCircularViewCall();
    designer->colorCircularViewCall();
    EXPECT_TRUE(shows("frame", "content/DIYEaring/frame/frame8.png"));
    EXPECT_TRUE(hasLogged("color Index : 20 "));
}

TEST_F(Designer, HoldsEveryTouchAndTheBackKeyUntilDoneAndFinishesOnce) {
    // The count starts at 5 and has to be 5 still after another finished design.
    Settings::get().setFloat("DiyNums", 5);
    open();
    chooseDesignColor(*this, 3);
    // Three places spread over the screen, followed by the back key; none of them may get through
    // to the layer behind.
    for (const Vec2 place : {Vec2{60, 900}, Vec2{320, 190}, Vec2{40, 580}}) tap(place);
    pressBack();
    EXPECT_EQ(reachedBehind, 0);

    tapWidget("btn_done");
    tapWidget("btn_done");
    // Once done has been tapped, the back key belongs to the screen behind again, even before the
    // designer has gone.
    pressBack();
    EXPECT_EQ(reachedBehind, 1);
    runFor(0.3f);
    EXPECT_FALSE(designer);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(loadCreations("necklaceDIY").pictures.size(), 1u);
    EXPECT_EQ(Settings::get().getFloat("DiyNums"), 5);
}

TEST_F(Designer, WithoutACallbackItSavesButDoesNotCount) {
    open();
    // With an empty callback the picture is still saved, but the count stays at 0.
    designer->setCallback({});
    finishDesign(*this);
    EXPECT_EQ(loadCreations("necklaceDIY").pictures.size(), 1u);
    EXPECT_EQ(Settings::get().getFloat("DiyNums"), 0);
}

TEST_F(Designer, DesignsComeFirstInTheirStripsAndAreWorn) {
    // Counts the bones that visibly wear design 1 at full opacity. Call it only after the design
    // is saved, since it loads the file.
    const auto countWorn = [](const std::string& folder) {
        const Texture* design = TextureCache::get().load(Files::get().getWritablePath() + folder + "/1.png");
        return std::ranges::count_if(findRunning<Armature>()->getBones(), [design](const auto& named) {
            const Skin* skin = named.second->getSkin();
            return skin && skin->getTexture() == design && skin->isVisible() && skin->getOpacity() == 255;
        });
    };
    const auto designAndWear = [this](const std::string& stage) {
        tapWidget("diy_bg");
        playDesigner(*this, stage);
        runFor(1);
        tapItem(*this, 1);
        snapshot(stage + "-worn");
    };

    launchInto(SceneId::Necklace);
    nextStep(*this);
    designAndWear("pendant-designer");
    EXPECT_EQ(countWorn("necklaceDIY"), 1);

    GameController::getInstance()->enterEaringScene();
    waitForArrival();
    nextStep(*this);
    tapItem(*this, 1);
    nextStep(*this);
    designAndWear("earring-designer");
    // One design dresses both ears, hence two bones.
    EXPECT_EQ(countWorn("earingDIY"), 2);
}

TEST_F(Designer, TheNewDesignShowsAndSparklesInTheSlotThatTheRingGaveIt) {
    launchInto(SceneId::Necklace);
    RenderTexture* earlier = RenderTexture::create({100, 100});
    // Fills the ring and goes on by two, over slots 1 and 2, so the next design lands in slot 3,
    // where an older one already lies.
    for (int save = 0; save < FileManager::kSlots + 2; ++save) {
        ASSERT_TRUE(FileManager::getInstance()->saveFile(earlier, "necklaceDIY", 1));
    }
    nextStep(*this);
    tapWidget("diy_bg");
    waitFor<DesignerLayer>();
    runFor(1.2f);
    finishDesign(*this);

    std::vector<const Texture*> sparkling;
    // A lambda cannot name itself, so it is passed to itself. The return type is spelled out
    // because the recursive call comes before one could be deduced.
    const auto look = [&sparkling](const auto& self, const Node* node) -> void {
        const auto* icon = dynamic_cast<const Sprite*>(node);
        if (icon && node->getName() == "DIYItem" && std::ranges::any_of(node->getChildren(), [](const Node* child) {
                return dynamic_cast<const ParticleSystem*>(child);
            })) {
            sparkling.push_back(icon->getTexture());
        }
        for (const Node* child : node->getChildren()) self(self, child);
    };
    look(look, Director::get().getRunningScene());
    const std::string icon = Files::get().getWritablePath() + "necklaceDIY/icon/3.png";
    // Just one icon may sparkle, and it must be the one in slot 3.
    ASSERT_THAT(sparkling, testing::ElementsAre(TextureCache::get().load(icon)));
    // The earlier design's icon in that slot was of another size.
    EXPECT_EQ(sparkling[0]->getSize(), Image::load(icon)->getSize());
}

/// The designer is built ahead while its button shows: tapped at once, or once more after a design, it is whole.
TEST_F(Designer, OpensWholeHoweverSoonItIsTapped) {
    const auto countNodes = [](const auto& self, const Node* node) -> std::size_t {
        std::size_t count = 1;
        for (const Node* child : node->getChildren()) count += self(self, child);
        return count;
    };
    launchInto(SceneId::Necklace);
    tapNext();
    std::vector<std::size_t> counts;
    for (const float wait : {0.0f, 1.0f, 1.0f}) {
        runFor(wait);
        tapWidget("diy_bg");
        // Counted as soon as the designer appears, before it has had time to add anything late.
        counts.push_back(countNodes(countNodes, waitFor<DesignerLayer>()));
        runFor(1.2f);
        finishDesign(*this);
    }
    // A designer built directly serves as the measure. It has no parent, so the reference keeps it
    // alive.
    const Ref<DesignerLayer> whole = DIYLayer::create();
    EXPECT_THAT(counts, testing::Each(countNodes(countNodes, whole.get())));
}

class DamagedDesigner : public Designer, public testing::WithParamInterface<const char*> {};

// Each run cuts one asset short before opening. The designer must still paint, save and call back,
// and must report the path.
TEST_P(DamagedDesigner, CanStillBePaintedAndLeft) {
    const std::string path = GetParam();
    cutAssetShort(path);
    open();
    chooseDesignColor(*this, 2);
    scribbleOnDesign(*this, kUpperWing);
    finishDesign(*this);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Settings::get().getFloat("DiyNums"), loadCreations("necklaceDIY").pictures.size());
    expectError(path);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedDesigner,
                         testing::Values("studio/ui/DIY.csb", "studio/ui/btn_done.csb",
                                         "studio/animation/diy_necklace/diy_necklace.ExportJson",
                                         "content/DIY/frame/grounding1.png", "content/DIY/decoration/1.png",
                                         "content/DIY/decoration/1a.png", "content/DIY/color/colorConfig.csv"));

}  // namespace
}  // namespace pearl
