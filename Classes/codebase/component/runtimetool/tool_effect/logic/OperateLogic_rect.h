#pragma once

#include <map>
#include <optional>
#include <string>

#include "Classes/codebase/component/runtimetool/tool_core/OperateLogic.h"

namespace pearl {

inline constexpr char kNoRect[] = "no_rect";

/// The base of logics that react where the tool crosses a bone whose name contains `boneName`. The regions are the
/// unscaled rectangles of those bones' displays, taken when the record is read.
class OperateLogic_rect : public OperateLogic {
public:
    PEARL_RUNTIME_CLASS(OperateLogic_rect);

    void dataRefresh() override;
    /// The first region, in the order of their names, that holds the point; else `kNoRect`.
    std::string isInRect(Vec2 point) const;

protected:
    using Regions = std::map<std::string, Rect>;

    Regions findRegions(const std::string& namePart) const;
    /// The region that holds the point, if the armature has its bone.
    std::optional<std::string> findRegion(Vec2 point) const;

    Regions regions_;
};

}  // namespace pearl
