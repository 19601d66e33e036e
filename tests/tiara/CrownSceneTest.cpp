/*
 * Tests the tiara workshop by playing it with touches and looking at what shows, sounds and is
 * saved. The fixture launches the scene with empty named scenes behind it, so that leaving can be
 * told by a name on the screen. One group of tests makes whole tiaras on several screens, another
 * removes an asset and expects the workshop to lead on, and the rest bring the workshop to one
 * step with workUpTo and try a single rule there.
 */
#include "Classes/scene/tiara/CrownScene.h"

#include "Classes/codebase/component/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/myComponent/DecorationListView.h"
#include "Classes/scene/common/Creations.h"
#include "Classes/scene/tiara/SelectCrownLayer.h"
#include "Classes/shell/GameData.h"
#include "engine/input/Events.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "tests/support/play/Tiara.h"

namespace pearl {
namespace {

// Steps count from 1: the first three rub with a tool, the fourth paints and the fifth sets the
// jewels.
constexpr int kPaintStep = 4;
constexpr int kJewelStep = 5;

class TiaraWorkshop : public GameTest {
protected:
    /// The scenes that it leads to are empty ones that bear their names.
    void open(Size screen = kPhone) {
        scene = launchInto<CrownScene>(SceneId::Crown, screen);
        // Makes a factory for an empty scene with that name. It keeps only the pointer, which
        // suits the string literals passed here.
        const auto named = [](const char* name) {
            return [name] {
                Scene* next = Scene::create();
                next->setName(name);
                return next;
            };
        };
        GameController::getInstance()->setScenes(
            {{SceneId::Map, named("map")}, {SceneId::Necklace, named("necklace")}});
    }

    void expectArrivalAt(const char* name) {
        EXPECT_TRUE(runUntil([name] { return findShown(name); })) << name;
    }

    void doStep(int step) {
        constexpr const char* kTools[] = {"duster", "brush", "iron"};
        if (step == kJewelStep) return setTiaraJewels(*this);
        if (step == kPaintStep) return paintTiara(*this, "gold");
        workOnTiara(*this, kTools[step - 1]);
    }

    // Stops short of lastStep: workUpTo(3) finishes steps 1 and 2 and leaves the third step's
    // tools out, untouched.
    void workUpTo(int lastStep) {
        pickTiara(*this, 1);
        for (int step = 1; step < lastStep; ++step) {
            doStep(step);
            turnTiaraPage(*this);
        }
    }

    static bool hasTools() { return findRunning<ToolPageControl>() && findRunning<ToolPageControl>()->getPageCount(); }
    static Skin* slot(int number) { return findTiara()->getBone(formatted("Layer%d", number))->getSkin(); }
    // Compares texture pointers, relying on the cache to give the same texture for the same path.
    // The opacity counts too, because an empty socket has opacity 0.
    static bool holds(int number, int jewel) {
        return slot(number)->getOpacity() == 255 &&
               slot(number)->getTexture() == TextureCache::get().load(formatted("content/crown/jewel/%d.png", jewel));
    }

    // Turns empty once the scene is destroyed, which lets a test check that nothing still holds
    // it.
    Weak<CrownScene> scene;
};

struct Visit {
    int tiara;
    const char* paint;
    Size screen;
};

class WholeTiara : public TiaraWorkshop, public testing::WithParamInterface<Visit> {};

int countPixels(const Image& image, bool (*matches)(Color)) {
    return static_cast<int>(std::ranges::count_if(image.getPixels(), matches));
}

// Takes {230, 180, 60} but not the copper below, whose blue of 146 is too high.
bool isGold(Color c) {
    return c.a == 255 && c.r > 200 && c.g > 140 && c.b < 100;
}
// Asks for a bluish grey such as {180, 190, 200}. Copper fails, having less blue than red.
bool isSilver(Color c) {
    return c.a == 255 && c.r > 140 && c.b > c.r + 10 && c.g < c.r + 20;
}
bool isAquamarine(Color c) {
    return c.a == 255 && c.b > 180 && c.g > c.r + 50;
}
// Only a little of this colour may be left on a painted tiara.
bool isCopper(Color c) {
    return c.a == 255 && isNear(c, {243, 172, 146, 255}, 8);
}

TEST_P(WholeTiara, IsMadeByTouchesAndSavedWithItsPaintAndJewels) {
    const auto [tiara, paint, screen] = GetParam();
    open(screen);
    playTiara(*this, tiara, paint);

    expectArrivalAt("necklace");
    // The workshop must be gone, not merely covered by the next scene.
    EXPECT_FALSE(scene);
    EXPECT_EQ(GameData::getInstance()->getCrownID(), tiara);
    EXPECT_EQ(countHostCalls("sendScreenEvent(dravel2.0_minigame_tiaramake)"), 1);
    for (const char* line : {"guide", "choose", "polish_done", "color", "diamond", "shinning"}) {
        EXPECT_EQ(countSounds(formatted("tiara_%s.mp3", line)), 1) << line;
    }
    EXPECT_EQ(countSounds("slide_in"), 1) << "the tools and the bar come in once the tiara is chosen";
    EXPECT_THAT(AudioPlayer::get().getLoopingEffects(), testing::IsEmpty());

    ASSERT_EQ(loadCreations("crown").pictures.size(), 1u);
    for (const auto& [file, size] : {std::pair{"1.png", Size{249, 157}}, {"icon/1.png", {124, 78}}}) {
        SCOPED_TRACE(file);
        const auto saved = Image::load(Files::get().getWritablePath() + "crown/" + file);
        ASSERT_TRUE(saved);
        ASSERT_EQ(saved->getSize(), size);
        const float area = size.width * size.height;
        // The limits grow with the picture. At 249 by 157 more than 1954 pixels must have the
        // paint's colour, more than 97 must be aquamarine and fewer than 98 may be copper.
        EXPECT_GT(countPixels(*saved, paint == std::string("gold") ? isGold : isSilver), area / 20);
        EXPECT_GT(countPixels(*saved, isAquamarine), area / 400);
        EXPECT_LT(countPixels(*saved, isCopper), area / 400);
        // Alphas are not negative, so a sum of 0 means that both edge pixels are clear. A tiara
        // cut off by the picture's border would fail here.
        for (int x = 0; x < size.width; ++x) ASSERT_EQ(saved->at(x, 0).a + saved->at(x, size.height - 1).a, 0);
        for (int y = 0; y < size.height; ++y) ASSERT_EQ(saved->at(0, y).a + saved->at(size.width - 1, y).a, 0);
    }
}

// Goes once through the four tiaras, with the paints taking turns and a different screen each
// time.
INSTANTIATE_TEST_SUITE_P(Each, WholeTiara,
                         testing::Values(Visit{1, "gold", kPhone}, Visit{2, "silver", kTablet},
                                         Visit{3, "gold", kTallPhone}, Visit{4, "silver", {1080, 1920}}));

TEST_F(TiaraWorkshop, PickerKeepsTouchesToItselfAndReportsTheLastTiaraTapped) {
    open();
    int touchesBehind = 0;
    Events::get().onTouch(scene->getContentLayer(), {.began = [&](Touch*) { return ++touchesBehind > 0; }});
    // The first tap comes before the picker is up and reaches the content behind. The second must
    // be kept by the picker, so the count stays at 1.
    tap(Vec2{20, 20});
    waitFor<SelectCrownLayer>();
    tap(Vec2{20, 20});
    EXPECT_EQ(touchesBehind, 1);

    // Both taps are made without waiting in between, and the later one must win.
    tapWidget("crown2");
    tapWidget("crown3");
    waitFor<ToolPageControl>();
    EXPECT_EQ(GameData::getInstance()->getCrownID(), 3);
    EXPECT_FALSE(findRunning<SelectCrownLayer>());
}

TEST_F(TiaraWorkshop, ClosingThePickerLeadsToTheMap) {
    open();
    tapWidget("btn_close");
    expectArrivalAt("map");
}

TEST_F(TiaraWorkshop, BackKeyClosesThePickerWhateverIsTappedNext) {
    open();
    waitFor<SelectCrownLayer>();
    pressBack();
    // The tap comes while the picker is already closing, and must not turn the way to the map into
    // a choice.
    tapWidget("crown1");
    expectArrivalAt("map");
}

TEST_F(TiaraWorkshop, ToolHeldWhileThePageTurnsDoesNotEndTheNextStep) {
    open();
    pickTiara(*this, 1);
    workOnTiara(*this, "duster");
    // Finger 1 holds the old tool while the next button is tapped, then moves it over the tiara
    // for two seconds. Neither that nor letting go may finish the new step.
    takeTiaraTool(*this, "duster", 1);
    tapNext();
    slideTo(findTiara()->getPosition() + Vec2{100, 0}, 2, 1);
    release(1);
    EXPECT_FALSE(findShown("btn_next"));

    for (const char* tool : {"brush", "iron"}) {
        workOnTiara(*this, tool);
        turnTiaraPage(*this);
    }
    paintTiara(*this, "silver");
    // The same with a paint held into the jewel step, where its sound must not go on looping
    // either.
    takeTiaraTool(*this, "gold", 1);
    turnTiaraPage(*this);
    release(1);
    EXPECT_FALSE(findShown("btn_next"));
    EXPECT_THAT(AudioPlayer::get().getLoopingEffects(), testing::IsEmpty());
}

TEST_F(TiaraWorkshop, TheCracksGlowOnlyWhileTheIronIsOnThem) {
    open();
    workUpTo(3);
    const auto glowing = [] {
        int count = 0;
        for (int crack = 1; crack <= 3; ++crack) {
            const Texture* shown = findTiara()->getBone(formatted("crack%d", crack))->getSkin()->getTexture();
            // A glowing crack wears the picture with an "a" after its number, such as crack1a.png
            // for the first.
            count += shown == TextureCache::get().load(formatted("content/crown/crown1/crack%da.png", crack));
        }
        return count;
    };
    takeTiaraTool(*this, "iron");
    // Passes left and then right across the cracks. Just one may glow at the end, so those already
    // passed must have gone out.
    for (const float x : {-250.0f, 300.0f}) slideTo(findTiara()->getPosition() + Vec2{x, -80}, 0.6f);
    EXPECT_EQ(glowing(), 1);
    release();
    runFor(0.5f);
    EXPECT_EQ(glowing(), 0);
    EXPECT_FALSE(findShown("btn_next"));
}

TEST_F(TiaraWorkshop, EraserTakesPaintOffAndIsNoPaintItself) {
    open();
    workUpTo(kPaintStep);
    // A spot of the tiara that is painted over, and whose colour tells whether paint is on it.
    const Vec2 band = findTiara()->getPosition() + Vec2{0, -76};
    const auto erase = [&] {
        takeTiaraTool(*this, "eraser");
        slideTo(band + Vec2{30, 20});
        release();
        runFor(1);
    };
    const Color bare = readPixel(band);
    // Erasing a bare tiara must not count as painting, so no next button may show.
    erase();
    EXPECT_FALSE(findShown("btn_next"));
    paintTiara(*this, "gold");
    // The wide tolerance of 20 makes sure that the paint is clearly seen. The check after erasing
    // uses the default one.
    EXPECT_FALSE(isNear(readPixel(band), bare, 20));
    erase();
    EXPECT_TRUE(isNear(readPixel(band), bare));
}

TEST_F(TiaraWorkshop, JewelsLandOnlyInSocketsAndAllMustBeFilled) {
    // Without this icon the strip closes up, and its second item is jewel 3.
    removeAsset("content/crown/jewel/icon/2.png");
    open();
    workUpTo(kJewelStep);
    expectError("jewel/icon/2.png");
    const auto countPraise = [this] {
        // Counts the sounds other than the ding of a landing jewel. They are forgotten just below,
        // so that earlier steps do not count.
        return std::ranges::count_if(getSounds(), [](const auto& sound) { return !contains(sound.path, "ding"); });
    };
    forgetSounds();

    dropJewel(*this, 1, slot(1)->getWorldPosition() - Vec2{45, 0});
    EXPECT_EQ(slot(1)->getOpacity(), 0) << "a small socket has a small drop area";
    for (const int number : {1, 2, 3, 4}) dropJewel(*this, 1, slot(number)->getWorldPosition());
    // Lands 45 away from the socket and still counts, unlike the same distance at the first one.
    // It replaces jewel 1, and makes the fifth ding after the four drops above.
    dropJewel(*this, 2, slot(3)->getWorldPosition() + Vec2{0, 45});
    EXPECT_TRUE(holds(2, 1));
    EXPECT_TRUE(holds(3, 3)) << "the second icon is that of jewel 3";
    EXPECT_EQ(countSounds("ding"), 5);
    EXPECT_EQ(countPraise(), 1);
    EXPECT_FALSE(findShown("btn_next"));

    // Five quick drops were praised once. After this pause a drop is praised again, though it only
    // refills a socket, so the fifth is still empty.
    runFor(3.5f);
    dropJewel(*this, 1, slot(4)->getWorldPosition());
    EXPECT_EQ(countPraise(), 2);
    dropJewel(*this, 1, slot(5)->getWorldPosition());
    const Vec2 next = scene->getBar()->getNextButton()->getWorldPosition();
    // The position was read beforehand, so the second tap lands on the same spot whatever the
    // first one did. The tiara must still be saved once only.
    tap(next);
    tap(next);
    expectArrivalAt("necklace");
    EXPECT_EQ(loadCreations("crown").pictures.size(), 1u);
}

class DamagedTiara : public TiaraWorkshop, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedTiara, SkipsWhatCannotBeDoneAndStillLeadsOn) {
    removeAsset(GetParam());
    open();
    pickTiara(*this, 1);
    // Ends early when the scene has gone or is blocked, as it is then on its way out.
    for (int step = 1; step <= kJewelStep && scene && !scene->isBlocked(); ++step) {
        // A next button that already shows means there is nothing to do in this step. Without any
        // tools, the jewels are set straight away.
        if (!findShown("btn_next")) doStep(hasTools() ? step : kJewelStep);
        turnTiaraPage(*this);
    }
    expectArrivalAt("necklace");
    const std::string path = GetParam();
    // Looks for the file's name with its slash, so "content/crown/crown1/dirt.png" must give an
    // error with "/dirt.png" in it.
    expectError(path.substr(path.rfind('/')));
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedTiara,
                         testing::Values("studio/ui/Tiara_2.csb", "studio/ui/wrapping.csb",
                                         "studio/animation/crown/crown1/crown1.ExportJson",
                                         "content/crown/tool/ToolConfig.csv", "content/crown/crown1/process0.png",
                                         "content/crown/crown1/chippings1.png", "content/crown/crown1/dirt.png",
                                         "content/crown/crown1/crack2.png", "content/crown/crown1/gold.png",
                                         "content/crown/notice.png"));

TEST_F(TiaraWorkshop, PickerWithoutItsLayoutLeadsToTheMap) {
    // Here the file is there but incomplete, whereas the tests above remove theirs altogether.
    cutAssetShort("studio/ui/Tiara.csb");
    open();
    expectArrivalAt("map");
    expectError("Tiara.csb");
}

}  // namespace
}  // namespace pearl
