#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "tests/support/Driver.h"

namespace pearl {

/// A test with a driver. It fails on every logged error and GL error that it has not taken or expected.
class EngineTest : public testing::Test, public Driver {
protected:
    void TearDown() override;

    /// Expects that exactly one error has been logged since the last look, and that it holds `part`.
    void expectError(std::string_view part);
};

/// Whether no channel or coordinate differs by more than the tolerance.
testing::AssertionResult isNear(Color actual, Color expected, int tolerance = 3);
testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f);

/// Names a test of `testing::ValuesIn(kScreens)`.
std::string screenName(const testing::TestParamInfo<Size>& screen);

std::ostream& operator<<(std::ostream& stream, Color color);
std::ostream& operator<<(std::ostream& stream, Vec2 point);
std::ostream& operator<<(std::ostream& stream, Size size);
std::ostream& operator<<(std::ostream& stream, const Rect& rect);

}  // namespace pearl
