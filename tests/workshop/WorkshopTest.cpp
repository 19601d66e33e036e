/*
 * Plays the necklace and earring workshops by touch and checks what the model wears, where beads
 * lie, what the strip shows and what is saved. The fixture runs each of its tests on several
 * screen sizes and turns scene state into plain lists, such as bead numbers or design slots, that
 * the tests compare whole. Saved designs are prepared before the step that shows them, because the
 * strip is filled on arriving there. The later tests need one screen only and check arrival,
 * sounds and the frames presented while a designer rests.
 */
#include "tests/support/play/Workshop.h"

#include "Classes/manage/FileManager.h"
#include "Classes/scene/workshop/EaringScene.h"
#include "Classes/scene/workshop/NecklaceScene.h"
#include "Classes/shell/GameData.h"
#include "engine/core/Format.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/Files.h"
#include "tests/support/play/Designer.h"
#include "tests/support/play/Makeover.h"

namespace pearl {
namespace {

using testing::ElementsAre;
using enum BeadRow::Side;

class WorkshopTest : public GameTest, public testing::WithParamInterface<Size> {
protected:
    // The necklace goes from chain to pendant to beads, so two steps lead from the start to the
    // beads.
    NecklaceScene* openBeadStep() {
        auto* scene = launchInto<NecklaceScene>(SceneId::Necklace, GetParam());
        nextStep(*this);
        nextStep(*this);
        return scene;
    }

    /// The beads' numbers from the bottom up. Each must lie in its place.
    static std::vector<int> beadsOf(const NecklaceScene* scene, BeadRow::Side side) {
        std::vector<int> numbers;
        for (const Sprite* bead : scene->getBeads(side).getBeads()) {
            // The count so far is the index of this bead: the first lies at 10 degrees, the second
            // at 22 and the eighth at 10 + 12 * 7 = 94. The left side takes the same angles
            // negated.
            const float degrees = 10 + 12 * static_cast<float>(numbers.size());
            EXPECT_TRUE(isNear(bead->getPosition(), onNecklace(side == Left ? -degrees : degrees), 0.1f));
            numbers.push_back(bead->getTag());
        }
        return numbers;
    }

    // A skin that has faded out fully does not count as worn, even if it still holds the picture.
    static bool wears(const WorkshopScene* scene, const char* bone, const std::string& picture) {
        const Skin* skin = scene->getArmature()->getBone(bone)->getSkin();
        return skin->getOpacity() > 0 && skin->getTexture() == Sprite::create(picture)->getTexture();
    }

    static std::string saved(const std::string& file) { return Files::get().getWritablePath() + file; }

    /// The items of the strip that sparkle as new.
    static std::vector<const Node*> sparkling(const WorkshopScene* scene) {
        const auto isBurst = [](const Node* child) { return dynamic_cast<const ParticleSystem*>(child) != nullptr; };
        std::vector<const Node*> items;
        // Items count from 1, and a null node marks the end of the strip.
        for (long index = 1; const Node* item = scene->getStrip()->getItemNode(index); ++index) {
            if (std::ranges::any_of(item->getChildren(), isBurst)) items.push_back(item);
        }
        return items;
    }

    /// The slot of each item's design; 0 for an item that is no design.
    static std::vector<int> slotsOf(const std::vector<const Node*>& items) {
        std::vector<int> slots;
        for (const Node* item : items) {
            const Texture* shown = static_cast<const Sprite*>(item)->getTexture();
            int slot = FileManager::kSlots;
            // Goes down from the last slot and stops at the match; without one it runs out at 0,
            // the value for an item that is no design.
            for (; slot > 0; --slot) {
                const std::string icon = saved(formatted("necklaceDIY/icon/%d.png", slot));
                // The first test keeps load from being called for icons that are not in the cache,
                // such as those of empty slots or damaged files.
                if (TextureCache::get().isLoaded(icon) && TextureCache::get().load(icon) == shown) break;
            }
            slots.push_back(slot);
        }
        return slots;
    }

    /// Where the saved picture is not transparent, in shares of its size from the top left.
    static Rect extentOf(const std::string& file) {
        // A missing or unreadable picture throws here and so fails the test.
        const Image picture = Image::load(saved(file)).value();
        std::optional<Rect> extent;
        for (int row = 0; row < picture.getHeight(); ++row) {
            for (int column = 0; column < picture.getWidth(); ++column) {
                // Dividing by size - 1 makes the first row or column exactly 0 and the last
                // exactly 1. Rows run downwards, so the rectangle's top() is the lowest painted
                // row.
                const Vec2 share{column / (picture.getSize().width - 1), row / (picture.getSize().height - 1)};
                const Rect dot = Rect::from(share, {});
                // An alpha of 40 or less counts as empty, which keeps faint edges from widening
                // the extent.
                if (picture.at(column, row).a > 40) extent = extent.value_or(dot).unitedWith(dot);
            }
        }
        return extent.value();
    }
};

TEST_P(WorkshopTest, BeadsAreSetInsertedMovedAndTakenOff) {
    const NecklaceScene* scene = openBeadStep();
    // Taps fill the left side first, giving 1, 2, 3 from the bottom up.
    for (const long bead : {1, 2, 3}) tapItem(*this, bead);
    // Dropped at 28 degrees on the left, bead 4 takes the second place and moves 2 and 3 up: 1, 4,
    // 2, 3.
    pullItem(*this, 4, onNecklace(-28));
    // Dropped at 70 degrees on the empty right side, bead 5 still comes to lie in the first place,
    // at 10.
    pullItem(*this, 5, onNecklace(70));
    // This drop is too far from the necklace, so no second 5 appears.
    pullItem(*this, 5, onNecklace(0) + Vec2{0, 200});
    EXPECT_THAT(beadsOf(scene, Left), ElementsAre(1, 4, 2, 3));
    EXPECT_THAT(beadsOf(scene, Right), ElementsAre(5));

    // Lifts the bead at the given angle, holds it over the target for a moment and lets go, then
    // waits for the row to settle.
    const auto move = [&](float degrees, Vec2 target) {
        press(onNecklace(degrees));
        slideTo(target);
        runFor(0.3f);
        release();
        runFor(1);
    };
    // Bead 4 crosses over to the right and goes in below 5, which leaves 1, 2, 3 on the left.
    move(-22, onNecklace(4));
    // Bead 1 is dropped away from the necklace and so taken off; 2 slides down into its place.
    move(-10, {320, 200});
    // A mere tap on bead 2 must leave it where it is.
    tap(onNecklace(-10));
    runFor(1);
    EXPECT_THAT(beadsOf(scene, Left), ElementsAre(2, 3));
    EXPECT_THAT(beadsOf(scene, Right), ElementsAre(4, 5));
    // Four beads and one other child: a bead that was taken off or refused may not linger in the
    // layer.
    EXPECT_EQ(scene->getContentLayer()->getChildren().size(), 1 + 4U);
}

TEST_P(WorkshopTest, ASideTakesEightBeadsAlsoFromTwoFingers) {
    const NecklaceScene* scene = openBeadStep();
    for (int bead = 0; bead < 8; ++bead) tapItem(*this, 1);
    // The left side is full, so bead 2 is turned away and all the beads there stay 1.
    pullItem(*this, 2, onNecklace(-30));
    EXPECT_THAT(beadsOf(scene, Left), testing::Each(1));

    // While one finger holds a bead off the row, the other fills the gap with bead 2. The held
    // bead then finds no room on the left, which ends with seven of 1 and one of 2.
    press(onNecklace(-22), 1);
    tapItem(*this, 2);
    release(1);
    // One tap more than a side can hold, so the right side must stop at eight by itself.
    for (int bead = 0; bead < 9; ++bead) tapItem(*this, 3);
    EXPECT_THAT(beadsOf(scene, Left), ElementsAre(1, 1, 1, 1, 1, 1, 1, 2));
    EXPECT_EQ(beadsOf(scene, Right).size(), 8U);

    // Lets sounds from the earlier taps run out before the list is cleared, so that only the last,
    // refused tap is judged.
    runFor(5);
    forgetSounds();
    tapItem(*this, 3);
    EXPECT_EQ(countSounds("sound/model/"), 0);
}

TEST_P(WorkshopTest, APulledItemCountsOnlyWhereItBelongs) {
    const auto* necklace = launchInto<NecklaceScene>(SceneId::Necklace, GetParam());
    // The same place serves twice: a chain dropped here is refused, while a pendant is accepted.
    const Vec2 belowTheChain = onNecklace(0) - Vec2{0, 150};
    pullItem(*this, 2, belowTheChain);
    EXPECT_TRUE(wears(necklace, "chain", "content/necklace/chain/1.png"));
    pullItem(*this, 2, onNecklace(45));
    EXPECT_TRUE(wears(necklace, "chain", "content/necklace/chain/2.png"));
    nextStep(*this);
    pullItem(*this, 3, belowTheChain);
    EXPECT_TRUE(wears(necklace, "pendant", "content/necklace/pendant/3.png"));

    GameController::getInstance()->enterEaringScene();
    const auto* earrings = waitFor<EaringScene>();
    nextStep(*this);
    pullItem(*this, 2, onNecklace(0));
    // The middle of the neck belongs to neither ear, so the ornament stays invisible.
    EXPECT_EQ(earrings->getArmature()->getDisplay("deco1_left")->getOpacity(), 0);
    // Either ear takes the ornament, for both.
    for (const auto& [item, ear] : {std::pair{3L, onNecklace(-40)}, {4L, onNecklace(40)}}) {
        pullItem(*this, item, ear);
        for (const char* bone : {"deco1_left", "deco1_right"})
            EXPECT_TRUE(wears(earrings, bone, formatted("content/earing/deco1/%ld.png", item))) << bone << " " << item;
    }
}

TEST_P(WorkshopTest, ADesignThatCannotBeLoadedShiftsNoOther) {
    const auto* scene = launchInto<NecklaceScene>(SceneId::Necklace, GetParam());
    for (int design = 0; design < 3; ++design) {
        FileManager::getInstance()->saveFile(RenderTexture::create({100, 100}), "necklaceDIY", 1);
    }
    // Written after the saves, which would otherwise replace it, and before the step that loads
    // the icons.
    Files::write(saved("necklaceDIY/icon/2.png"), "damaged");
    nextStep(*this);
    expectError("icon/2.png");

    // Designs 1 and 3 remain, so item 2 is design 3 and item 3 is the first of the ordinary
    // pendants.
    tapItem(*this, 2);
    EXPECT_TRUE(wears(scene, "pendant", saved("necklaceDIY/3.png")));
    tapItem(*this, 3);
    EXPECT_TRUE(wears(scene, "pendant", "content/necklace/pendant/1.png"));
}

TEST_P(WorkshopTest, TheNewestDesignSparklesWhateverDesignsBeforeItAreLeftOut) {
    const auto* scene = launchInto<NecklaceScene>(SceneId::Necklace, GetParam());
    for (const Color color : {Color{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}}) {
        RenderTexture* design = RenderTexture::create({100, 100});
        design->clear(color);
        FileManager::getInstance()->saveFile(design, "necklaceDIY", 1);
    }
    // Without design 1 the strip starts with 2, 3, 4. Slot 3 is now the second item, so sparkling
    // by position would pick slot 4.
    Files::write(saved("necklaceDIY/icon/1.png"), "damaged");
    // As if slot 3 had been saved over last.
    FileManager::getInstance()->setInex(3);
    nextStep(*this);
    expectError("icon/1.png");
    snapshot("strip-stored");
    EXPECT_THAT(slotsOf(sparkling(scene)), ElementsAre(3));

    tapWidget("diy_bg");
    playDesigner(*this);
    runFor(0.3f);
    snapshot("strip-designed");
    const std::vector<const Node*> newest = sparkling(scene);
    // Four slots are taken, so the new design goes to slot 5 and the sparkle moves there from slot
    // 3.
    EXPECT_THAT(slotsOf(newest), ElementsAre(5));
    // The strip must also have scrolled to where the new item can be seen.
    for (const Node* item : newest) EXPECT_TRUE(scene->getStrip()->getViewRect().contains(item->getWorldPosition()));
}

TEST_P(WorkshopTest, TheStepAfterTheDesignsDressesWithItsOwnItems) {
    const auto* scene = launchInto<EaringScene>(SceneId::Earing, GetParam());
    RenderTexture* design = RenderTexture::create({100, 100});
    design->clear({0, 0, 255});
    FileManager::getInstance()->saveFile(design, "earingDIY", 1);
    // Three steps lead past the third, which shows the designs, to the fourth. Item 1 there must
    // be the ordinary pendant and not the saved design.
    for (int step = 1; step < 4; ++step) nextStep(*this);
    tapItem(*this, 1);
    for (const char* bone : {"pendant_left", "pendant_right"})
        EXPECT_TRUE(wears(scene, bone, "content/earing/pendant/1.png")) << bone;
}

TEST_P(WorkshopTest, BothPiecesAreSavedWholeAndWornInTheMakeover) {
    GameData::getInstance()->setJewelrySceneFlag(GameData::kTiara, true);
    launchInto(SceneId::Necklace, GetParam());
    playNecklace(*this);
    playEarrings(*this);
    for (const char* file : {"necklace/1.png", "earings/1.png"}) {
        const Rect extent = extentOf(file);
        // All four sides need clear space, or the piece was cut off; the left and right sides need
        // at least a twentieth of the width.
        EXPECT_TRUE(extent.x > 0.05f && extent.y > 0 && extent.right() < 0.95f && extent.top() < 1) << file << extent;
        EXPECT_GT(extent.height, 0.75f) << file;
    }

    MakeoverPlayer makeover(*this);
    // The model is held still, so that the two screen pictures differ by the jewellery and not by
    // a movement.
    makeover.getScene()->getModel()->rewindAndStop();
    makeover.turnTo(12);
    const Image bare = readScreen();
    makeover.putOnJewelry(1);
    makeover.tapTool("headwear");
    const Image adorned = readScreen();
    snapshot("worn");
    const auto hasChanged = [&](Vec2 place) {
        return !isNear(pixelAt(bare, makeover.onFace(place)), pixelAt(adorned, makeover.onFace(place)), 8);
    };
    // The places at -106 and 106 mirror each other, so an earring missing on one side is noticed.
    for (const Vec2 place : {Vec2{-106, 50}, {106, 50}, {-106, 74}, {0, 195}}) EXPECT_TRUE(hasChanged(place)) << place;
    // These places lie between the pieces and must look as before, which catches jewellery that is
    // too large or out of place.
    for (const Vec2 place : {Vec2{-80, 60}, {80, 60}, {0, 150}}) EXPECT_FALSE(hasChanged(place)) << place;
}

INSTANTIATE_TEST_SUITE_P(, WorkshopTest, testing::ValuesIn(kScreens), screenName);

using WorkshopArrivalTest = GameTest;

TEST_F(WorkshopArrivalTest, TheEarringStripStandsHigherInEveryOtherStepOnly) {
    const auto* scene = launchInto<EaringScene>(SceneId::Earing);
    const float first = scene->getStrip()->getWorldPosition().y;
    std::vector<float> rises;
    for (int step = 2; step <= 4; ++step) {
        nextStep(*this);
        rises.push_back(scene->getStrip()->getWorldPosition().y - first);
    }
    // Heights are relative to the first step: steps 2 and 4 stand 25 higher and step 3 is level
    // with it again.
    EXPECT_THAT(rises, testing::Pointwise(testing::FloatNear(0.01f), {25.0f, 0.0f, 25.0f}));
}

TEST_F(WorkshopArrivalTest, EachWorkshopIsCountedUnderItsOwnNameGreetsAndPopsAtAChoice) {
    const struct {
        SceneId id;
        const char* screen;
        const char* guide;
        int slides;
    } workshops[] = {{SceneId::Necklace, "dravel2.0_noncore_necklacedesign", "necklace_guide", 1},
                     {SceneId::Earing, "dravel2.0_noncore_earringdesign", "earrings_guide", 0}};
    launch();
    GameData::getInstance()->setupDressDataMap();
    for (const auto& [id, screen, guide, slides] : workshops) {
        // Sounds are forgotten for each workshop, as both play some of the same ones. Host calls
        // are not, but each screen name is looked for only in its own round.
        forgetSounds();
        GameController::getInstance()->enter(id);
        waitForArrival();
        EXPECT_EQ(countHostCalls(formatted("sendScreenEvent(%s)", screen)), 1) << screen;
        EXPECT_EQ(countSounds(guide), 1) << guide;
        EXPECT_EQ(countSounds("slide_in"), slides) << screen;
        tapItem(*this, 2);
        EXPECT_EQ(countSounds("popping"), 1) << screen;
    }
}

using DesignerAtRestTest = GameTest;

/// What moves in a workshop, such as the hint on the designer's button and the earrings' sparkles, lies beneath the
/// designer while it is open, and must not have the frames of a designer at rest drawn and presented.
TEST_F(DesignerAtRestTest, PresentsNoFrameAndLeavesTheWorkshopAsItWas) {
    const struct {
        SceneId id;
        int stepsToTheDesigns;
    } workshops[] = {{SceneId::Necklace, 1}, {SceneId::Earing, 2}};
    launch();
    GameData::getInstance()->setupDressDataMap();
    int presented = 0;
    // Adds up what each frame run returns, so the count stays unchanged as long as no frame is
    // presented.
    setFrameRunner([&presented] { presented += Director::get().runFrame(); }, true);
    for (const auto& [id, steps] : workshops) {
        GameController::getInstance()->enter(id);
        waitForArrival();
        for (int step = 0; step < steps; ++step) nextStep(*this);
        tapWidget("diy_bg");
        // Uses the frame, both wheels and the colours once, so that each of them has to come to
        // rest again.
        chooseDesignFrame(*this, 2);
        turnDesignWheel(*this, "pattern_bg", 1);
        turnDesignWheel(*this, "deco_bg", 1);
        chooseDesignColor(*this, 4);
        runFor(2);
        // The first two seconds let the movements end and do not count; in the next two not one
        // frame may be presented.
        presented = 0;
        runFor(2);
        EXPECT_EQ(presented, 0) << static_cast<int>(id);

        finishDesign(*this);
        const auto* workshop = findRunning<WorkshopScene>();
        // The workshop's layers and buttons must be showing again after the designer has closed.
        for (const Node* tier : {workshop->getBgLayer(), workshop->getContentLayer()}) EXPECT_TRUE(tier->isVisible());
        for (const char* widget : {"diy_bg", "btn_next", "btn_Unfold"}) EXPECT_TRUE(findShown(widget)) << widget;
    }
}

}  // namespace
}  // namespace pearl
