/*
 * Plays the makeover scene through its player and checks the result mostly by comparing pixels of
 * two looks at the customer. A test opens the scene first, which also sets the player and the
 * scene pointer the helpers depend on. Areas of the face are given as offsets that the player
 * turns into screen points, so the same numbers serve on screens of different sizes. The later
 * tests replay awkward timings, such as a tap while a tool is on its way back, and the last ones
 * play whole makeovers up to the cashier.
 */
#include "tests/support/play/Makeover.h"

#include "Classes/manage/FileManager.h"
#include "Classes/scene/SceneTable.h"
#include "Classes/shell/GameData.h"
#include "Classes/util/UtilSet.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/Files.h"
#include "tests/support/PngFiles.h"

namespace pearl {
namespace {

using testing::ElementsAre;

// Pure colours, so that one exactly compared pixel tells which saved piece is being worn.
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class MakeoverTest : public GameTest {
protected:
    // Has to come before any use of player or scene. The player is built only after the launch, as
    // it takes hold of the running scene.
    void open(Size screen = kPhone) {
        launchInto(SceneId::MakeUp, screen);
        player.emplace(*this);
        scene = player->getScene();
    }

    /// The screen with the customer in her first pose, so that two looks can be compared.
    Image look() {
        // The model stays stopped afterwards. A test that wants it moving again has to start it,
        // as the full playthrough does.
        scene->getModel()->rewindAndStop();
        return readScreen();
    }

    /// How many pixels differ in the part of the face between those corners.
    int countChanges(const Image& before, const Image& after, Vec2 topLeft, Vec2 bottomRight) {
        // Offsets on the face grow downwards, but screen points grow upwards, so the corners are
        // regrouped. For {-90, -60} to {0, -28} the low corner comes from {-90, -28} and the high
        // one from {0, -60}.
        const Vec2 low = player->onFace({topLeft.x, bottomRight.y});
        const Vec2 high = player->onFace({bottomRight.x, topLeft.y});
        int changes = 0;
        for (int y = static_cast<int>(low.y); y < high.y; ++y) {
            for (int x = static_cast<int>(low.x); x < high.x; ++x) {
                const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
                // A tolerance of 8 keeps slight differences in shade from counting as a change.
                changes += !isNear(pixelAt(before, point), pixelAt(after, point), 8);
            }
        }
        return changes;
    }

    /// How many pixels differ within that rectangle of the screen.
    static int countChanges(const Image& before, const Image& after, Rect area) {
        int changes = 0;
        for (float y = area.y; y < area.top(); ++y) {
            for (float x = area.x; x < area.right(); ++x)
                changes += !isNear(pixelAt(before, {x, y}), pixelAt(after, {x, y}), 8);
        }
        return changes;
    }

    // Repeated saves into a folder fill its slots in turn from 1, which the tests below rely on
    // when they name files by number. The assertion inside ends only this helper, not the calling
    // test.
    static void saveOwn(const char* folder, Size size, Color color) {
        RenderTexture* picture = RenderTexture::create(size);
        picture->clear(color);
        ASSERT_TRUE(FileManager::getInstance()->saveFile(picture, folder, 0.5f));
    }

    bool shows(const char* bone) const { return scene->getModel()->getDisplay(bone) != nullptr; }
    bool isScreenLocked() const { return Director::get().getRunningScene()->getChildByTag(UtilSet::kScreenLockTag); }

    std::optional<MakeoverPlayer> player;
    MakeUpScene* scene = nullptr;
};

TEST_F(MakeoverTest, EveryPaintingToolColoursItsPartOfTheFaceAndTheRemoverWipesItOff) {
    open(kTablet);
    // A row gives the page, the tool names with how many are numbered from 1, the place to rub,
    // and the upper and lower bound of the area that may change.
    const struct {
        int page;
        const char* tools;
        int count;
        Vec2 place;
        float top, bottom;
    } pages[] = {
        {2, "eyebrow_pencil", 1, MakeoverPlayer::kBrow, -60, -28},
        {3, "eye_liner", 1, MakeoverPlayer::kLid, -36, 28},
        {4, "eye_shadow_%d", 1, MakeoverPlayer::kLid, -42, 36},
        {4, "bling_eye_shadow_%d", 1, MakeoverPlayer::kLid, -42, 36},
        {6, "eyelash_%d", 9, MakeoverPlayer::kLid, -44, 20},
        {7, "blusher_1_%d", 4, MakeoverPlayer::kCheek, 32, 82},
        {8, "blusher_2_%d", 4, MakeoverPlayer::kCheek, 32, 82},
        {9, "rouge_%d", 8, MakeoverPlayer::kLips, 58, 96},
        {10, "lip_gross_%d", 8, MakeoverPlayer::kLips, 58, 96},
    };
    // Every later look is compared with this one, so the remover has to bring back the bare face
    // before the next tool is tried.
    const Image bare = look();
    for (const auto& page : pages) {
        player->turnTo(page.page);
        for (int number = 1; number <= page.count; ++number) {
            const std::string tag = formatted(page.tools, number);
            SCOPED_TRACE(tag);
            player->rub(player->getTool(tag), page.place);
            const Image painted = look();
            // The halves are counted apart, so paint on only one side of the face fails.
            EXPECT_GT(countChanges(bare, painted, {-90, page.top}, {0, page.bottom}), 150);
            EXPECT_GT(countChanges(bare, painted, {0, page.top}, {90, page.bottom}), 150);
            // Nothing may change above or below the part. For the eyebrow pencil that means from
            // -100 to -60 and from -28 to 110.
            EXPECT_EQ(countChanges(bare, painted, {-90, -100}, {90, page.top}), 0);
            EXPECT_EQ(countChanges(bare, painted, {-70, page.bottom}, {70, 110}), 0);

            // Three rubs at different heights, since one would not have to reach the whole painted
            // area.
            for (const float lower : {-14.0f, 0.0f, 20.0f})
                player->rub(scene->getRemover(), page.place + Vec2{0, lower});
            EXPECT_EQ(countChanges(bare, look(), {-70, -100}, {90, 110}), 0);
        }
    }
    // A rubbing sound that was started but not stopped would still be looping here.
    EXPECT_THAT(AudioPlayer::get().getLoopingEffects(), testing::IsEmpty());
}

TEST_F(MakeoverTest, AMascaraRecoloursAllNineLashesAndIsPraisedOnce) {
    open();
    const Image bare = look();
    player->turnTo(5);
    // The remover's right edge lies left of the screen, so on this page it is out of reach.
    EXPECT_LT(scene->getRemover()->getWorldBounds().right(), 0);
    // Drops what was heard on the way here, so that the counts below belong to this one use.
    forgetSounds();
    player->rub(player->getTool("mascara_3"), MakeoverPlayer::kEye);

    EXPECT_GT(countChanges(bare, look(), {-100, -40}, {100, 45}), 300);
    EXPECT_EQ(GameData::getInstance()->getDressDataByName("mascara"), 3);
    EXPECT_EQ(countSounds("sound/model/"), 1);
    EXPECT_EQ(countSounds("cap.mp3"), 1) << "its cap comes off as it is taken";
    EXPECT_THAT(AudioPlayer::get().getLoopingEffects(), testing::IsEmpty());
    // The first and the last lash stand for all nine. The textures are compared themselves, so
    // this relies on the same file giving the same texture.
    for (const int lash : {1, 9}) {
        EXPECT_EQ(player->getTool(formatted("eyelash_%d", lash))->getUseSprite()->getTexture(),
                  Sprite::create(formatted("makeup/eyelash_%d/tool/3.png", lash))->getTexture());
    }

    // The third mascara is blue, and so are the lashes put on after it.
    player->turnTo(6);
    // Taken after the mascara, so that only what the lash adds is counted below.
    const Image mascaraed = look();
    player->rub(player->getTool("eyelash_1"), MakeoverPlayer::kLid);
    const Image lashed = look();
    const Vec2 low = player->onFace({-90, 20});
    const Vec2 high = player->onFace({90, -44});
    int blueChanges = 0;
    for (float y = low.y; y < high.y; ++y) {
        for (float x = low.x; x < high.x; ++x) {
            const Color now = pixelAt(lashed, {x, y});
            // A pixel counts if it changed and is clearly blue. (40, 90, 120) passes, with blue 80
            // above red and 30 above green; (80, 90, 120) does not, being only 40 above red.
            blueChanges += !isNear(now, pixelAt(mascaraed, {x, y}), 8) && now.b > now.r + 60 && now.b > now.g + 20;
        }
    }
    EXPECT_GT(blueChanges, 300);
}

TEST_F(MakeoverTest, OwnPiecesComeFirstAndTakeThePlaceOfReadyMadeOnes) {
    open();
    for (const Color color : {kRed, kGreen, kBlue}) saveOwn("crown", {249, 157}, color);
    saveOwn("necklace", {147, 108}, kRed);
    saveOwn("earings", {491, 246}, kTransparent);
    // Has to follow the saves, which would otherwise write a good icon over it. The red crown then
    // drops out of the grid, so green and blue move up to places 1 and 2.
    Files::write(Files::get().getWritablePath() + "crown/icon/1.png", "damaged");

    // Place 3 lies beyond the own pieces in each grid. With one own necklace it is the second
    // ready-made one, hence the 2 stored below.
    player->putOnJewelry(3);
    expectError("crown/icon/1.png");
    EXPECT_TRUE(shows("earings_2") && shows("necklace_1") && shows("headwear_1"));
    EXPECT_EQ(GameData::getInstance()->getDressDataByName("necklace"), 2);

    player->putOnJewelry(1);
    // An own piece has to empty the places of the ready-made ones, or both would be worn at once.
    EXPECT_FALSE(shows("earings_2") || shows("necklace_1") || shows("headwear_1"));
    EXPECT_TRUE(shows("earings_1"));
    // The necklace shows its only saved colour. The crown is green, not red, because the first one
    // was passed over.
    EXPECT_EQ(readPixel(player->onFace({0, 160})), kRed);
    EXPECT_EQ(readPixel(player->onFace({0, -150})), kGreen);

    // The exchange works the other way round too: a ready-made headwear takes off the own crown.
    player->choose(10);
    EXPECT_TRUE(shows("headwear_1") && !shows("crown_1"));
}

TEST_F(MakeoverTest, AnOwnPieceThatClaimsAHugeSizeIsLeftOffWithOneLogLineAndTheOthersAreWorn) {
    open();
    // At 4 bytes a pixel, a side of 1,000,000 needs 4,000,000,000,000 bytes, more than 32 bits can
    // count. A side of 20,000 needs 1,600,000,000, which fits into 32 bits but is still far too
    // much for a crown.
    const struct {
        int slot;
        int claimedSide;
    } claims[] = {{1, 1'000'000}, {2, 20'000}};
    for (const Color color : {kRed, kGreen, kBlue}) saveOwn("crown", {249, 157}, color);
    for (const auto& [slot, side] : claims) {
        // Only the large picture is replaced. The icon from the save stays good, so the piece is
        // still offered and can be chosen.
        Files::write(formatted("%scrown/%d.png", Files::get().getWritablePath(), slot),
                     rgbaPng(side, side, 8, compressedRows(1, 1)));
    }
    player->turnTo(12);
    player->tapTool("headwear");
    for (const auto& [slot, side] : claims) {
        player->choose(slot);
        // Takes the error of this choice before the next one is made, so each slot answers for its
        // own line.
        expectError(formatted("crown/%d.png", slot));
        EXPECT_FALSE(shows("crown_1")) << slot;
    }
    // The untouched third crown shows that the two refusals before it left the grid and the model
    // in working order.
    player->choose(3);
    EXPECT_TRUE(shows("crown_1"));
    EXPECT_EQ(readPixel(player->onFace({0, -150})), kBlue);
}

class MakeoverOnEachScreen : public MakeoverTest, public testing::WithParamInterface<Size> {
protected:
    /// The places in the grid whose items are marked as chosen.
    std::vector<long> marked() const {
        std::vector<long> places;
        // Places count from 1, and the first one without an item ends the loop.
        for (long place = 1; const Node* item = scene->getGrid()->getItemNode(place); ++place) {
            const Node* mark = item->getChildByTag(ChoiceAdapter::kMarkTag);
            if (mark && mark->isVisible()) places.push_back(place);
        }
        return places;
    }
};

TEST_P(MakeoverOnEachScreen, TheWornPieceIsMarkedWhenItsGridOpensAgain) {
    open(GetParam());
    saveOwn("necklace", {147, 108}, kRed);
    saveOwn("necklace", {147, 108}, kBlue);
    player->turnTo(11);
    // Her own pieces, then ready-made ones.
    for (const long worn : {2, 3, 1}) {
        // The order goes from an own piece to a ready-made one and back to an own one, so the mark
        // has to move across the border both ways. With two own necklaces, place 3 is the first
        // ready-made one.
        SCOPED_TRACE(worn);
        player->tapTool("necklace");
        player->choose(worn);
        EXPECT_THAT(marked(), ElementsAre(worn));
        // The first tap closes the grid and the second opens it again, so the mark has to be
        // restored and not merely left in place.
        player->tapTool("necklace");
        player->tapTool("necklace");
        EXPECT_THAT(marked(), ElementsAre(worn));
        snapshot(formatted("reopened-%ld", worn));
        // Leaving the page closes the grid. Otherwise the first tap of the next round would close
        // it instead of opening it.
        player->turnTo(12);
        player->turnTo(11);
    }
}

INSTANTIATE_TEST_SUITE_P(, MakeoverOnEachScreen, testing::ValuesIn(kScreens), screenName);

TEST_F(MakeoverTest, TheGridEndsOnTheToolTakenLastWhenThatComesDuringASwap) {
    open();
    player->turnTo(12);
    player->tapTool("hair");
    player->choose(3);
    // The two waits bring the second tap at an early and at a later moment of the swap.
    for (const float wait : {0.1f, 0.45f}) {
        tap(player->getTool("headwear"));
        runFor(wait);
        player->tapTool("hair");
        EXPECT_EQ(scene->getAdapter()->getCategory(), "hair");
        // The hair chosen at the start must still be marked after the grid has gone to the other
        // tool and back.
        EXPECT_TRUE(scene->getGrid()->getItemNode(3)->getChildByTag(ChoiceAdapter::kMarkTag)->isVisible());
        // The grid must have come to rest inside the screen, not beyond its right edge.
        EXPECT_LT(scene->getGrid()->getWorldBounds().right(), kPhone.width);
    }
}

TEST_F(MakeoverTest, APageTurnWhileTheGridOpensLeavesItUsable) {
    open();
    tap(player->getTool("contact_lens"));
    // An assertion that ends the test, because without the lock the page would not be turning
    // during the opening.
    ASSERT_TRUE(isScreenLocked());
    // The shelf is scrolled directly, as the locked screen is not open to a swipe.
    scene->getShelf()->scrollToPage(2, true);
    runFor(2);
    EXPECT_FALSE(isScreenLocked() || scene->isGridOpen());

    // Opens and closes the grid once more, which shows that the interrupted opening left no lock
    // and no wrong state behind.
    player->tapTool("eyebrow_pencil");
    EXPECT_TRUE(scene->isGridOpen());
    EXPECT_EQ(scene->getAdapter()->getCount(), 8);
    player->tapTool("eyebrow_pencil");
    EXPECT_FALSE(isScreenLocked() || scene->isGridOpen());
}

TEST_F(MakeoverTest, APencilGoesHomeUprightWhenAnotherFingerHasJustPickedItsColour) {
    open();
    player->turnTo(2);
    player->tapTool("eyebrow_pencil");
    const Tool* pencil = player->getTool("eyebrow_pencil");
    // Finger 1 holds the pencil throughout, so the tap on a colour comes from another finger while
    // the pencil is still in the air.
    press(pencil->getWorldBounds().center(), 1);
    slideTo(getFinger(1) + Vec2{0, 200}, 0.5f, 1);
    tap(scene->getGrid()->getItemNode(2));
    release(1);
    runFor(1);
    // Both the turn and the position are checked, as the pencil could come home tilted or stop
    // short.
    EXPECT_NEAR(pencil->getUseSprite()->getRotation(), 0, 0.01f);
    EXPECT_TRUE(isNear(pencil->getUseSprite()->getPosition(), pencil->getOriginUse()));
}

TEST_F(MakeoverTest, AToolThatASwipeBeganOnAnswersTheFirstTapAfterIt) {
    open(kTallPhone);
    player->turnTo(2);
    const Vec2 pencil = player->getTool("eyebrow_pencil")->getWorldBounds().center();
    // Forty to the left is too short to turn the page. The shelf springs back, so the point taken
    // before the swipe is on the pencil again.
    drag(pencil, pencil + Vec2{-40, 0}, 0.2f);
    runFor(0.3f);
    ASSERT_EQ(scene->getShelf()->getCurPageIndex(), 2);
    tap(pencil);
    runFor(1.2f);
    snapshot("makeover-tapped-after-a-swipe");
    EXPECT_TRUE(scene->isGridOpen());
    EXPECT_EQ(scene->getAdapter()->getCategory(), "brow");
}

TEST_F(MakeoverTest, AMascaraOrAGlossTappedAsItComesBackIsNotLeftPale) {
    open(kTablet);
    for (const auto& [page, tag] : {std::pair{5, "mascara_2"}, {10, "lip_gross_2"}}) {
        player->turnTo(page);
        const Tool* tool = player->getTool(tag);
        const Rect bounds = tool->getWorldBounds();
        const Image atRest = look();
        // Locked for 0.3 s after its use, and then fading back in for as long.
        for (const float wait : {0.1f, 0.35f, 0.45f, 0.55f}) {
            // So 0.1 falls into the lock, and 0.35, 0.45 and 0.55 fall into the fade, which runs
            // from 0.3 to 0.6 s.
            SCOPED_TRACE(testing::Message() << tag << " tapped " << wait << " s after use");
            drag(bounds.center(), bounds.center() + Vec2{0, 250});
            runFor(wait);
            tap(bounds.center());
            runFor(1.2f);
            snapshot(formatted("makeover-%s-tapped-after-%.2f", tag, wait));
            // The opacity shows that the fade was finished, and the pixels that the tool also
            // looks and lies as it did at rest.
            EXPECT_EQ(tool->getSelectSprite()->getOpacity(), kOpaque);
            EXPECT_EQ(countChanges(atRest, look(), bounds), 0);
        }
    }
}

TEST_F(MakeoverTest, AColourPickedWhileAPencilGoesBackDoesNotStopItHalfway) {
    open();
    player->turnTo(2);
    player->tapTool("eyebrow_pencil");
    const Tool* pencil = player->getTool("eyebrow_pencil");
    const Image atRest = look();
    // The drag ends with the finger lifted, so the pencil is already going home when the colour is
    // tapped 0.1 s later.
    drag(pencil->getWorldBounds().center(), player->onFace(MakeoverPlayer::kBrow));
    runFor(0.1f);
    tap(scene->getGrid()->getItemNode(2));
    runFor(1.2f);
    snapshot("makeover-colour-picked-as-the-pencil-goes-back");
    EXPECT_NEAR(pencil->getUseSprite()->getRotation(), 0, 0.01f);
    EXPECT_TRUE(isNear(pencil->getUseSprite()->getPosition(), pencil->getOriginUse()));
    // Compares the place where the pencil rests, which would show a wrong angle or a leftover
    // shift.
    EXPECT_EQ(countChanges(atRest, look(), pencil->getUseSprite()->getWorldBounds()), 0);
}

TEST_F(MakeoverTest, WhatIsPaintedCanBeTakenAsPictures) {
    open();
    player->turnTo(9);
    player->rub(player->getTool("rouge_1"), MakeoverPlayer::kLips);
    const auto hasPaint = [](Sprite* sprite) {
        RenderTexture* copy = RenderTexture::create(sprite->getContentSize());
        // With the anchor in the corner the whole sprite falls inside a texture of its own size.
        sprite->setAnchor({});
        copy->paint(sprite);
        const Image pixels = copy->readPixels();
        return std::ranges::any_of(pixels.getPixels(), [](Color pixel) { return pixel.a > 0; });
    };

    // The leftover entry makes the count below depend on the map being cleared first.
    MakeUpLayer::SpriteMap pictures{{"stale", nullptr}};
    scene->saveMakeUpInMap(pictures, true);
    EXPECT_EQ(pictures.size(), 7U);
    EXPECT_TRUE(hasPaint(pictures.at("lip_gross_1")));
    // A part that was not painted is still in the map, but its picture is fully transparent. Face
    // painting has an entry without any texture.
    EXPECT_FALSE(hasPaint(pictures.at("blusher_1")));
    EXPECT_FALSE(pictures.at("facepainting_1")->getTexture());
    EXPECT_TRUE(hasPaint(scene->saveMakeUpSprite(0, 256)));
}

class MakeoverOfEachCustomer : public MakeoverTest, public testing::WithParamInterface<int> {};

TEST_P(MakeoverOfEachCustomer, IsPlayedThroughAndLeftForTheCashierOnce) {
    const int customer = GetParam();
    // Set before the launch, so that the scene is built with this customer.
    GameData::getInstance()->setModelId(customer);
    // Spreads the customers over the screens. With three of them, customers 1 to 4 would get the
    // indexes 1, 2, 0 and 1.
    open(kScreens[customer % std::size(kScreens)]);
    EXPECT_EQ(countHostCalls("dravel2.0_core_makeup"), 1);
    EXPECT_EQ(countSounds("make_leadinline"), 1);
    EXPECT_EQ(countSounds("slide_in.mp3"), 1) << "the bar";

    const Image bare = look();
    // The look before has stopped the model, so it is set moving again and the make-up goes onto a
    // living face.
    scene->getModel()->playIndex(0);
    player->putOnMakeUp(customer);
    EXPECT_GT(countChanges(bare, look(), {30, 10}, {66, 34}), 300) << "the lenses";
    // Gives the customers the places 1, 3, 5 and 7, so that different jewelry gets worn.
    player->putOnJewelry(2 * customer - 1);

    const Image ownHair = look();
    player->tapTool("hair");
    player->choose(4 + customer);
    EXPECT_GT(countChanges(ownHair, look(), {-140, -140}, {140, 100}), 5000);
    snapshot("makeover-hair");

    int cashiers = 0;
    SceneTable scenes = allScenes();
    // An empty scene that counts how often it is built stands in for the cashier. The counter is
    // captured by reference and must outlive the table's use.
    scenes[SceneId::Cashier] = [&cashiers] { return ++cashiers, Scene::create(); };
    GameController::getInstance()->setScenes(scenes);
    // Three ways of leaving follow each other closely, and only one of them may open the cashier.
    tap(player->getTool("next"));
    pressBack();
    player->leave();
    EXPECT_EQ(cashiers, 1);
}

// The upper end is left out, so this runs for customers 1 to 4.
INSTANTIATE_TEST_SUITE_P(, MakeoverOfEachCustomer, testing::Range(1, 5));

}  // namespace
}  // namespace pearl
