/*
 * Brings customers to the desk, picks a workshop from the brochure and checks where the game goes.
 * The helpers follow the order of play: meetCustomer, openBrochure, then chooseFromBrochure, while
 * playReception covers a whole visit. The current customer is kept in GameData and read through
 * modelId(). Other tests disturb this order with early taps, second fingers and damaged assets.
 */
#include "Classes/scene/reception/ReceptionScene.h"

#include "Classes/shell/GameData.h"
#include "tests/shopfloor/DeparturesTest.h"
#include "tests/support/play/Reception.h"

namespace pearl {
namespace {

using testing::ElementsAre;

class ReceptionTest : public DeparturesTest {
protected:
    ReceptionScene* openReception(Size screen = kPhone) {
        return launchAlone<ReceptionScene>(SceneId::Reception, screen);
    }
    static long modelId() { return GameData::getInstance()->getModelId(); }
};

class ReceptionOnScreenTest : public ReceptionTest, public testing::WithParamInterface<Size> {};
INSTANTIATE_TEST_SUITE_P(, ReceptionOnScreenTest, testing::ValuesIn(kScreens), screenName);

TEST_P(ReceptionOnScreenTest, EachCustomerGreetsAndEachPanelOpensItsWorkshop) {
    const std::tuple<int, const char*, SceneId> visits[] = {
        {2, "ebrith", SceneId::Crown}, {3, "mirabet", SceneId::Earing}, {4, "lusinde", SceneId::Necklace}};
    openReception(GetParam());
    EXPECT_EQ(countHostCalls("sendScreenEvent(dravel2.0_noncore_reception_charactorchoosing)"), 1);
    for (const auto& [customer, voice, workshop] : visits) {
        playReception(*this, customer, workshop);
        EXPECT_EQ(modelId(), customer);
        EXPECT_THAT(std::exchange(departures_, {}), ElementsAre(workshop));
        for (const char* sound : {"orvella", voice, "tap_pointout", "brochure_comein", "brochure_after_choose"}) {
            EXPECT_EQ(countSounds(sound), 1) << sound;
        }
        // Sounds add up over the visits; without this the second visit would find the shared ones,
        // such as "orvella", counted twice.
        forgetSounds();
        goBackTo(SceneId::Reception);
    }
}

TEST_F(ReceptionTest, TheMonitorShowsWhoeverStandsAtTheDesk) {
    openReception();
    meetCustomer(*this);
    const auto* monitor = findRunning<ProgressPicture>();
    tapWidget("model_3");
    // The monitor has to run empty before it fills for the next customer. The same node is read
    // for both of them.
    EXPECT_TRUE(runUntil([monitor] { return monitor->getPercent() == 0; }, 2.5f)) << "the one who leaves is not shown";
    meetCustomer(*this);
    EXPECT_EQ(monitor->getPercent(), 100);
    EXPECT_EQ(monitor->getTexture(), Sprite::create("reception/model_3.png")->getTexture());
    EXPECT_TRUE(isNear(monitor->getWorldPosition(), {516, 492}));
}

TEST_F(ReceptionTest, ACustomerCountsOnlyOnceSheHasArrivedAndHerCardOnceTheMonitorIsFull) {
    const ReceptionScene* scene = openReception();
    ASSERT_TRUE(runUntil([&] { return !scene->isBusy(); }));
    // The customer already at the desk, a card tapped before the monitor is full and the back key
    // must each leave the scene idle.
    tapWidget("model_1");
    tap(cardOnDesk());
    pressBack();
    EXPECT_FALSE(scene->isBusy());

    // The monitor is still filling.
    tapWidget("model_2");
    tapWidget("model_3");
    // While model_2 comes in, the id remains 1 and the card's selection stays hidden in every
    // frame. The tap on model_3 fell into that change and is dropped, so the id ends at 2.
    while (scene->isBusy()) {
        ASSERT_EQ(modelId(), 1);
        ASSERT_FALSE(scene->getSelectSkin()->isVisible());
        runFrames();
    }
    EXPECT_EQ(modelId(), 2);
}

TEST_F(ReceptionTest, StrayFingersChooseNothing) {
    const ReceptionScene* scene = openReception();
    meetCustomer(*this);
    // Finger 1 goes down for one customer and lifts for the next, which must not open the
    // brochure.
    press(cardOnDesk(), 1);
    tapWidget("model_2");
    release(1);
    meetCustomer(*this);
    EXPECT_EQ(countSounds("tap_pointout"), 0);

    press(cardOnDesk(), 1);
    openBrochure(*this);
    release(1);
    // With the brochure open, the customers behind it do not react, and a drag from one panel to
    // another selects neither.
    tap(findShown("model_3"));
    drag(panelOfBrochure(SceneId::Crown), panelOfBrochure(SceneId::Earing));
    EXPECT_FALSE(scene->isBusy() || scene->isBlocked());

    // Two fingers lift from the same panel, but the choice is made once: one sound and one
    // departure.
    press(panelOfBrochure(SceneId::Necklace), 1);
    tap(panelOfBrochure(SceneId::Necklace));
    release(1);
    waitForArrival();
    EXPECT_THAT(departures_, ElementsAre(SceneId::Necklace));
    EXPECT_EQ(countSounds("brochure_after_choose"), 1);
}

class DamagedReceptionTest : public ReceptionTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, DamagedReceptionTest,
                         testing::Values("studio/ui/reception.csb", "studio/animation/reception/Reception.ExportJson",
                                         "studio/animation/reception/Reception_model_1.ExportJson",
                                         "content/reception/model_1.png", "content/reception/select.png"));

TEST_P(DamagedReceptionTest, StillLeadsToAWorkshop) {
    cutAssetShort(GetParam());
    openReception();
    meetCustomer(*this);
    openBrochure(*this);
    chooseFromBrochure(*this, SceneId::Crown);
    EXPECT_THAT(departures_, ElementsAre(SceneId::Crown));
    expectError(std::filesystem::path(GetParam()).filename().string());
}

TEST_F(ReceptionTest, WithoutTheCardTheBarStillLeadsOut) {
    removeAsset("studio/animation/reception/Reception_card.ExportJson");
    openReception();
    runFor(5);
    tap(cardOnDesk());
    // Without the card no brochure opens, which leaves the bar as the way on.
    tapInBar("btn_map");
    waitForArrival();
    EXPECT_THAT(departures_, ElementsAre(SceneId::Map));
    expectError("Reception_card");
}

}  // namespace
}  // namespace pearl
