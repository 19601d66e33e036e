/*
 * Plays the checkout from the first box to the departure for the wrapping scene. Each test calls
 * open() before it uses `scene`, then moves on with scanBoxes and payByPhone in that order,
 * because the hand holds out the phone once the boxes are scanned. Tests that depend on the layout
 * repeat for every size in kScreens. Results are read from positions, textures, sound counts and
 * the departures noted by the base class.
 */
#include "Classes/scene/cashier/CashierScene.h"

#include "Classes/shell/GameData.h"
#include "engine/render/TextureCache.h"
#include "tests/shopfloor/DeparturesTest.h"
#include "tests/support/play/Cashier.h"

namespace pearl {
namespace {

using testing::ElementsAre;

class CashierTest : public DeparturesTest {
protected:
    void open(Size screen = kPhone) { scene = launchAlone<CashierScene>(SceneId::Cashier, screen); }
    std::string price() const { return scene->find<Text>("number")->getText(); }
    static bool handShows(const std::string& picture) {
        const Skin* hand = findRunning<Armature>()->getBone("body_6")->getSkin();
        return hand->getTexture() == TextureCache::get().load("content/cashier/" + picture);
    }
    // Polls until the hint's opacity leaves zero or the time runs out, so false means that it
    // stayed invisible for the whole span. The node is dereferenced unchecked and must therefore
    // be found even while fully transparent.
    bool hintShowsWithin(float seconds) {
        return runUntil([] { return findShown("drag_hint")->getOpacity() > 0; }, seconds);
    }

    Weak<CashierScene> scene;
};

class CashierOnScreenTest : public CashierTest, public testing::WithParamInterface<Size> {};
INSTANTIATE_TEST_SUITE_P(, CashierOnScreenTest, testing::ValuesIn(kScreens), screenName);

TEST_P(CashierOnScreenTest, ThreeBoxesAreScannedPaidForAndCarriedToTheWrapping) {
    open(GetParam());
    playCashier(*this);
    EXPECT_THAT(departures_, ElementsAre(SceneId::Wrapping));
    EXPECT_EQ(countHostCalls("sendScreenEvent(dravel2.0_noncore_cashier)"), 1);
    for (const char* sound : {"bigstars", "printer", "move_object"}) EXPECT_EQ(countSounds(sound), 3) << sound;
    for (const char* sound : {"cashier_guide", "thermometer_normal", "cool", "cashier_end"}) {
        EXPECT_EQ(countSounds(sound), 1) << sound;
    }
}

TEST_P(CashierOnScreenTest, TheBarStaysPutAndTheBagLandsInHerArmsAtTheEndOfTheRoom) {
    open(GetParam());
    // Measured before the first scan as the reference for both later checks: the bar must move
    // neither with the boxes nor with the room.
    const Vec2 next = findShown("btn_next")->getWorldPosition();
    scanBoxes(*this);
    EXPECT_TRUE(isNear(findShown("btn_next")->getWorldPosition(), next));
    payByPhone(*this);
    EXPECT_TRUE(handShows("hand_paid.png"));
    EXPECT_TRUE(scene->onBackKeyDown());

    ASSERT_TRUE(runUntil([&] { return scene->isBlocked(); }));
    EXPECT_FALSE(scene->onBackKeyDown());
    EXPECT_FALSE(findShown("box_tiara"));
    EXPECT_TRUE(isNear(findShown("btn_next")->getWorldPosition(), next));
    const Rect room = scene->getBackground()->getWorldBounds();
    EXPECT_NEAR(room.x + room.width, GetParam().width, 0.01f);
    const Vec2 waist = findRunning<Armature>()->getBone("waist")->getWorldPosition();
    EXPECT_LT(findShown("bag")->getWorldPosition().distanceTo(waist), 100);
}

TEST_F(CashierTest, EachScanAddsToThePriceForTheFirstCustomerWhoeverWasChosen) {
    GameData::getInstance()->setModelId(3);
    open();
    EXPECT_EQ(findRunning<Armature>()->getName(), "Cashier_model_1");
    EXPECT_EQ(price(), "0.00");
    for (int box = 0; box < 3; ++box) {
        // std::stoi stops at the decimal point, so "0.00" reads as 0 and the sums are whole. With
        // 10 to 40 added each time, three boxes come to between 30 and 120.
        const int before = std::stoi(price());
        scanBox(*this, box);
        EXPECT_THAT(std::stoi(price()) - before, testing::AllOf(testing::Ge(10), testing::Le(40)));
    }
}

TEST_F(CashierTest, OnlyTheRingRoundTheLightScansAndItDoesSoUnderTheFinger) {
    open();
    const FindPosSprite* box = awaitBox(*this, 0);
    const Vec2 light = scene->find("scanner_light")->getWorldPosition();
    // One distance lies outside the ring and one inside it, so a scan has to happen between 38 and
    // 62 from the light. Moving there within one frame keeps the finger from crossing the ring on
    // the way.
    for (const float distance : {62.0f, 38.0f}) {
        press(box->getWorldPosition());
        EXPECT_TRUE(findShown("scanner_light"));
        slideTo(light + Vec2{distance, 0}, kFrame);
        release();
        EXPECT_TRUE(box->isEnabled()) << distance;
        EXPECT_FALSE(findShown("scanner_light"));
    }
    // The finger ends 200 away and is not lifted, so the single scan must come while it passes the
    // light.
    press(box->getWorldPosition());
    slideTo(light + Vec2{200, 0});
    runFor(1);
    EXPECT_EQ(countSounds("printer"), 1);
}

TEST_F(CashierTest, TheDragHintRestsWhileABoxIsHeldAndAfterAScan) {
    open();
    press(awaitBox(*this, 0)->getWorldPosition());
    // Eight seconds exceed the 5.1 that are enough after the release, so a hint that ignored the
    // held box would show up here.
    EXPECT_FALSE(hintShowsWithin(8));
    release();
    EXPECT_TRUE(hintShowsWithin(5.1f));
    scanBox(*this, 0);
    EXPECT_FALSE(hintShowsWithin(11));
}

TEST_F(CashierTest, TheBagIsClosedOverItsTissue) {
    const Image tissue = Image::load("content/cashier/bag_3.png").value();
    // The left peak of the tissue, which stands above the rim of the closed bag.
    constexpr Vec2 kPeak{25, 340};
    const auto shownAtPeak = [this, kPeak] { return readPixel(findShown("bag")->toWorld(kPeak)); };
    open();
    scanBoxes(*this);
    payByPhone(*this);
    runFor(1.5f);
    EXPECT_TRUE(isNear(shownAtPeak(), pixelAt(tissue, kPeak))) << "the open bag is in view";
    ASSERT_TRUE(runUntil([this] { return countSounds("cashier_end") == 1; }));
    EXPECT_FALSE(isNear(shownAtPeak(), pixelAt(tissue, kPeak), 20));
}

TEST_F(CashierTest, ThePhoneIsTakenOnceAndOnlyByATapOnIt) {
    open();
    scanBoxes(*this);
    EXPECT_TRUE(handShows("hand_phone.png"));
    for (const Vec2 miss : {Vec2{-36, 0}, {36, 0}, {0, -36}, {0, 36}}) tap(phoneInHand() + miss);
    drag(phoneInHand(), phoneInHand() + Vec2{80, 0});
    EXPECT_FALSE(findShown("held_phone"));

    const std::size_t children = scene->getUILayer()->getChildren().size();
    // These corners are about 39.6 from the centre, further than the misses at 36, so the touch
    // area must be a box and not a circle. Both fingers are down before either lifts, yet one
    // phone is taken.
    press(phoneInHand() + Vec2{28, 28}, 0);
    press(phoneInHand() - Vec2{28, 28}, 1);
    release(0);
    release(1);
    EXPECT_EQ(scene->getUILayer()->getChildren().size(), children + 1) << "one phone, and one hint for another";
    EXPECT_TRUE(handShows("hand_empty.png"));

    const Vec2 phone = findShown("held_phone")->getWorldPosition();
    drag(phone, phone + Vec2{-30, -30});
    runFor(4);
    EXPECT_TRUE(findShown("held_phone")) << "the terminal is further away";
}

TEST_F(CashierTest, WithoutItsCustomerAndItsRoomTheTillStillEnds) {
    cutAssetShort("studio/animation/cashier/Cashier_model_1/Cashier_model_1.ExportJson");
    removeAsset("content/bg/cashier_bg.jpg");
    open();
    scanBoxes(*this);
    EXPECT_TRUE(runUntil([&] { return !departures_.empty(); }));
    // One error for each damaged asset, and none that follows from them.
    EXPECT_EQ(takeErrors().size(), 2u);
}

TEST_F(CashierTest, TheNextButtonSkipsTheTillEvenWithoutItsLayout) {
    removeAsset("studio/ui/cashier.csb");
    open();
    const Vec2 start = awaitBox(*this, 0)->getWorldPosition();
    drag(start, start + Vec2{0, 168});
    tapNext();
    waitForArrival();
    EXPECT_THAT(departures_, ElementsAre(SceneId::Wrapping));
    expectError("cashier.csb");
}

}  // namespace
}  // namespace pearl
