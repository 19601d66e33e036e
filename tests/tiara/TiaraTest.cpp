/*
 * Drives a tiara's armature through polishing, cleaning and mending, one call per stroke, and
 * reads back which picture and opacity each bone has. A stroke returns true once its job is
 * finished, so the stroke counts here fix both the pace and the end of each job.
 */
#include "Classes/scene/tiara/Tiara.h"

#include "Classes/util/UtilSet.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

class TiaraLayers : public EngineTest {
protected:
    void SetUp() override {
        openStage();
        armature = UtilSet::createArmature("studio/animation/crown/crown1/crown1.ExportJson", "crown1");
        tiara.emplace(armature, "content/crown/crown1");
    }

    int opacityOf(const std::string& bone) const { return armature->getDisplay(bone)->getOpacity(); }
    // Comparing textures works because the cache gives the same texture for the same path.
    bool shows(const std::string& bone, const std::string& picture) const {
        return armature->getBone(bone)->getSkin()->getTexture() ==
               TextureCache::get().load("content/crown/crown1/" + picture + ".png");
    }

    Ref<Armature> armature;
    std::optional<Tiara> tiara;
};

TEST_F(TiaraLayers, PolishingShowsANewStageEveryTwentyFiveStrokes) {
    const struct {
        int lastStroke;
        const char* tarnish;
        const char* chippings;
    } stages[] = {{24, "process0", "chippings1"},
                  {49, "process1", "chippings1"},
                  {74, "process2", "chippings2"},
                  {99, "process3", "chippings3"}};
    int stroke = 0;
    for (const auto& stage : stages) {
        while (stroke < stage.lastStroke) {
            // The trace also does the counting: without its increment the inner loop would not
            // end.
            SCOPED_TRACE(++stroke);
            ASSERT_FALSE(tiara->polish());
            ASSERT_TRUE(shows("process", stage.tarnish) && shows("chipping", stage.chippings));
            // The chipping skin has its picture from stroke 1 but stays transparent until stroke
            // 25.
            ASSERT_EQ(opacityOf("chipping"), stroke < 25 ? 0 : 255);
            ASSERT_EQ(opacityOf("crown"), 0);
        }
    }
    for (; stroke < 130; ++stroke) ASSERT_TRUE(tiara->polish());
    EXPECT_EQ(opacityOf("process"), 0);
    EXPECT_EQ(opacityOf("crown"), 255);
    EXPECT_TRUE(shows("chipping", "chippings4"));
}

TEST_F(TiaraLayers, CleaningEndsWithTheStrokeAfterTheDirtHasFaded) {
    while (!tiara->polish()) continue;
    // At 3 a stroke, 84 strokes bring 255 down to 3.
    for (int stroke = 1; stroke <= 84; ++stroke) ASSERT_FALSE(tiara->clean()) << stroke;
    EXPECT_EQ(opacityOf("dirt"), 3);
    EXPECT_TRUE(tiara->clean());
    EXPECT_EQ(opacityOf("dirt") + opacityOf("chipping"), 0);
}

TEST_F(TiaraLayers, OnlyTheCrackUnderTheToolGlowsAndEveryCrackMustClose) {
    tiara->mend("crack1");
    tiara->mend("crack2");
    EXPECT_TRUE(shows("crack1", "crack1") && shows("crack2", "crack2a"));
    EXPECT_EQ(opacityOf("crack2"), 252);
    EXPECT_EQ(opacityOf("crack3"), 255);
    // A stroke that hits no crack puts out the glow left on crack2.
    tiara->mend("no_rect");
    EXPECT_TRUE(shows("crack2", "crack2"));

    for (int stroke = 0; stroke < 100; ++stroke) ASSERT_FALSE(tiara->mend("crack1") || tiara->mend("crack2"));
    for (int stroke = 0; stroke < 84; ++stroke) ASSERT_FALSE(tiara->mend("crack3"));
    EXPECT_FALSE(tiara->mend("no_rect"));
    // Completion is reported by a stroke on a crack, even one mended long ago, not by the miss
    // before it.
    EXPECT_TRUE(tiara->mend("crack1"));
}

}  // namespace
}  // namespace pearl
