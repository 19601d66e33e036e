#pragma once

#include <string>

namespace pearl {

class Tool;

/// The payload of the tool events, read with `event.get<LogicData>()` and valid only during delivery.
struct LogicData {
    Tool* tool = nullptr;
    /// The bone or region worked on.
    std::string name{};
};

inline constexpr char kLogicBeginEvent[] = "logic_begin";
inline constexpr char kLogicMoveEvent[] = "logic_move";
inline constexpr char kLogicDoneEvent[] = "logic_done";
inline constexpr char kLogicClickEvent[] = "logic_click";
inline constexpr char kMaskClickEvent[] = "MaskClickListener";
/// A touch began while an earlier one still had a tool. The payload is that `Tool*`.
inline constexpr char kCancelCurrentToolEvent[] = "cancel_current_tool";

void postLogicEvent(const std::string& event, LogicData data);

}  // namespace pearl
