/*
 * Turns the errors a driver has collected into test failures, and compares and prints engine
 * values for the assertions. Both error checks empty the driver's list through takeErrors, so an
 * error that a test has expected does not fail it again at the end. The stream operators give the
 * values readable text in failure messages, and in the names of tests run per screen size.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>

namespace pearl {
namespace {

template <class Value>
testing::AssertionResult verdict(bool near, Value actual, Value expected) {
    return testing::AssertionResult(near) << actual << (near ? " is near " : " is not near ") << expected;
}

}  // namespace

void EngineTest::TearDown() {
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

void EngineTest::expectError(std::string_view part) {
    // One matcher means exactly one error: none fails, and so do two, even if both hold the text.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(std::string(part))));
}

testing::AssertionResult isNear(Color actual, Color expected, int tolerance) {
    const int widestGap = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                    std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    return verdict(widestGap <= tolerance, actual, expected);
}

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance) {
    const Vec2 gap = actual - expected;
    // Each axis is held to the tolerance on its own, so a gap of 0.008 on both passes at 0.01
    // though the distance is above it.
    return verdict(std::abs(gap.x) <= tolerance && std::abs(gap.y) <= tolerance, actual, expected);
}

std::string screenName(const testing::TestParamInfo<Size>& screen) {
    // Prints through the operator for Size below, so kPhone becomes "640x960".
    return testing::PrintToString(screen.param);
}

std::ostream& operator<<(std::ostream& stream, Color color) {
    return stream << formatted("#%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
}

std::ostream& operator<<(std::ostream& stream, Vec2 point) {
    return stream << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& stream, Size size) {
    return stream << size.width << 'x' << size.height;
}

std::ostream& operator<<(std::ostream& stream, const Rect& rect) {
    return stream << rect.size() << " at " << rect.origin();
}

}  // namespace pearl
