#pragma once

#include "tests/support/EngineTest.h"

namespace pearl {

/// A black stage, with two 40-unit squares among the assets: "red.png" and "blue.png".
class SwatchTest : public EngineTest {
protected:
    static constexpr Color kRed{255, 0, 0};
    static constexpr Color kBlue{0, 0, 255};
    static constexpr const char* kFont = "fonts/Marker Felt.ttf";

    SwatchTest() {
        Image(40, 40, kRed).save(newAssetPath("red.png"));
        Image(40, 40, kBlue).save(newAssetPath("blue.png"));
    }

    template <class T>
    T* put(T* node, Vec2 position = {}) {
        node->setPosition(position);
        stage_->addChild(node);
        return node;
    }

    testing::AssertionResult shows(Vec2 point, Color wanted) { return isNear(readPixel(point), wanted, 7); }

    /// Whether there has been just one error since the last look, with both of these in it.
    testing::AssertionResult loggedOnce(const std::string& path, const std::string& complaint = {}) {
        const auto errors = takeErrors();
        const bool once = errors.size() == 1 && contains(errors[0], path) && contains(errors[0], complaint);
        return testing::AssertionResult(once) << testing::PrintToString(errors);
    }

    /// The log names each bad file only once.
    std::string newName(const std::string& extension) { return std::to_string(++names_) + extension; }

    static std::string repeated(const std::string& part, int times) {
        std::string text;
        while (times-- > 0) text += part;
        return text;
    }

private:
    Scene* stage_ = openStage();
    int names_ = 0;
};

}  // namespace pearl
