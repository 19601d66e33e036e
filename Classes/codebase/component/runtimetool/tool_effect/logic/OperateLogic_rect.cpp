/*
 * Turns a record's bone name into rectangles and finds the one that holds a point. dataRefresh
 * takes the rectangles and the lookups read only that snapshot, so a bone that moves later keeps
 * its old region until the next refresh.
 */
#include "Classes/codebase/component/runtimetool/tool_effect/logic/OperateLogic_rect.h"

#include "engine/core/Format.h"
#include "engine/skeleton/Armature.h"

namespace pearl {

PEARL_REGISTER(OperateLogic_rect);

void OperateLogic_rect::dataRefresh() {
    OperateLogic::dataRefresh();
    regions_ = findRegions(record().boneName);
}

std::string OperateLogic_rect::isInRect(Vec2 point) const {
    for (const auto& [name, region] : regions_) {
        if (region.contains(point)) return name;
    }
    return kNoRect;
}

OperateLogic_rect::Regions OperateLogic_rect::findRegions(const std::string& namePart) const {
    Regions regions;
    if (!getArmature()) return regions;
    for (const auto& [name, bone] : getArmature()->getBones()) {
        // The part "eye" matches both "eye_l" and "eye_r". A bone without a display gets no
        // region.
        if (contains(name, namePart) && bone->getDisplay()) regions[name] = bone->getDisplay()->getUnscaledWorldRect();
    }
    return regions;
}

std::optional<std::string> OperateLogic_rect::findRegion(Vec2 point) const {
    std::string name = isInRect(point);
    if (name == kNoRect || !findBone(name)) return std::nullopt;
    return name;
}

}  // namespace pearl
