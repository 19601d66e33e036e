#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/codebase/component/runtimetool/tool_core/LogicData.h"
#include "Classes/codebase/component/runtimetool/tool_core/ToolManager.h"
#include "engine/core/Format.h"
#include "engine/input/Events.h"
#include "engine/skeleton/Armature.h"
#include "tests/support/EngineTest.h"

namespace pearl {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Vec2 kFigurePlace{320, 600};
inline constexpr Vec2 kWorkerPlace{550, 100};
inline constexpr long kOtherFinger = 1;

/// A scene with the tool manager, plain pictures and a small figure, and a record of all that the tools report.
class ToolFixture : public EngineTest {
public:
    static void note(const std::string& word);

protected:
    ToolFixture();
    ~ToolFixture() override;

    static ToolManager* manager() { return ToolManager::getInstance(); }

    /// A tool that works on the figure with that logic, at the point under the finger, and has no other effects.
    Tool* addWorker(const std::string& logic, ToolBean bean, const std::string& defaultEffect = "Default_1");
    /// A tool whose effects and logic only note that they ran.
    Tool* addSpy(const std::string& tag, Vec2 place);
    static void spyOnCallbacks();
    /// The notes and tool events since the last call.
    static std::string heard();

    /// The pixel of that bone's canvas which lies at a point of the world.
    Color painted(const std::string& bone, Vec2 point) const;

    /// Presses until the use has begun.
    void grab(Vec2 point);
    /// Moves the first finger, a frame for each step.
    void slide(Vec2 step, int steps = 1);
    void leapTo(Vec2 point) { slideTo(point, kFrame); }

    Ref<Node> content_;
    Weak<Armature> figure_;
};

}  // namespace pearl
