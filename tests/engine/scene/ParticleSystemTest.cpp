/*
 * Builds small particle files as text, reads them into systems on the stage and checks them by
 * pixels, particle counts and log lines. Time passes only through `runFor`, so the expected places
 * and counts follow from the speed, rate and life written in each file. Weak references show when
 * a system has left the stage and been destroyed.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Random.h"
#include "tests/engine/SwatchTest.h"

namespace pearl {
namespace {

// Values are passed as text so that a test can also write malformed ones, such as "12 knots".
// `more` goes in unchanged before the closing tags.
std::string plist(std::initializer_list<std::pair<const char*, const char*>> numbers, const std::string& more = {}) {
    std::string text = "<plist><dict><key>picture</key><string>red.png</string>";
    for (const auto& [key, value] : numbers) text += formatted("<key>%s</key><real>%s</real>", key, value);
    return text + more + "</dict></plist>";
}

class ParticleSystemTest : public SwatchTest {
protected:
    ParticleSystem* start(const std::string& bytes) {
        return put(ParticleSystem::read("test.plist", bytes), {100, 100});
    }
};

TEST_F(ParticleSystemTest, AParticleFliesStaysBehindItsEmitterAndFades) {
    ParticleSystem* system = start(plist({{"burst", "1"}, {"life", "3"}, {"angle", "90"}, {"speed", "100"}}));
    runFor(0.5f);
    // Moving the emitter must not carry the particle along: after one second it is at 100 + 1 *
    // 100 = 200 above the old place. After 2.5 of its 3 seconds it is at 350, at about half
    // strength.
    system->setPosition({400, 400});
    runFor(0.5f);
    EXPECT_TRUE(shows({100, 200}, kRed));
    EXPECT_TRUE(shows({120, 200}, kBlack));
    runFor(1.5f);
    EXPECT_TRUE(shows({100, 350}, {130, 0, 0}));
}

TEST_F(ParticleSystemTest, EmitsForItsDurationAndLeavesWithItsLastParticle) {
    Random::seed(1);
    const long untouched = Random::next();
    Random::seed(1);

    const std::string bytes = plist({{"burst", "5"}, {"rate", "20"}, {"duration", "1"}, {"life", "2"}});
    const Weak<ParticleSystem> leaving = start(bytes), staying = start(bytes);
    leaving->setRemovesWhenFinished(true);
    runFor(1.5f);
    // The burst of 5 and 20 more in one second make 25, give or take one for frame timing. The
    // last is born near 1 s and lives until about 3 s, so the system is still there at 2.5 s and
    // gone at 3.5 s.
    EXPECT_NEAR(leaving->getParticleCount(), 25, 1);
    runFor(1);
    EXPECT_TRUE(leaving);
    runFor(1);
    EXPECT_FALSE(leaving);
    EXPECT_TRUE(staying);
    // Two systems have run since the seeding, yet the shared generator gives its first number:
    // particles must not draw from it.
    EXPECT_EQ(Random::next(), untouched);
}

TEST_F(ParticleSystemTest, AnEndlessOneRestsWhileHiddenAndNeverOutgrowsItsLimit) {
    ParticleSystem* system = start(plist({{"rate", "10000"}, {"duration", "-1"}, {"life", "100"}, {"startSize", "1"}}));
    system->hide();
    runFor(1);
    EXPECT_EQ(system->getParticleCount(), 0);
    system->show();
    // One second at this rate asks for 10000 particles and none dies within it, so only the limit
    // holds the count down.
    runFor(1);
    EXPECT_EQ(system->getParticleCount(), ParticleRecipe::kMaxParticles);
}

TEST_F(ParticleSystemTest, ADamagedFileGivesOneLogLineAndNoSystem) {
    const std::pair<std::string, const char*> cases[] = {
        {plist({}).substr(0, 40), "not valid XML"},
        {repeated("<plist>", 100'000) + repeated("</plist>", 100'000), "no picture"},
        {plist({{"life", "nan"}}), "life"},
        {plist({{"burst", "1e9"}}), "burst"},
        {plist({{"speed", "12 knots"}}), "speed"},
        {plist({{"sped", "12"}}), "sped"},
        {plist({}, "<key>rate</key>"), "rate"},
        {plist({}, "<key>colors</key><array/>"), "colors"},
    };
    for (const auto& [bytes, complaint] : cases) {
        // A new name for each case ties the log line to that case alone.
        const std::string path = newName(".plist");
        EXPECT_EQ(ParticleSystem::read(path, bytes), nullptr) << complaint;
        EXPECT_TRUE(loggedOnce(path, complaint));
    }
    const char* withoutPicture = "<plist><dict><key>picture</key><string>absent.png</string></dict></plist>";
    EXPECT_EQ(ParticleSystem::read("whole.plist", withoutPicture), nullptr);
    EXPECT_TRUE(loggedOnce("absent.png"));
}

}  // namespace
}  // namespace pearl
