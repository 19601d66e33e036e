/*
 * Wraps UtilSet::createArmature and falls back to Armature::createEmpty when that returns null.
 */
#include "Classes/shell/Figure.h"

#include "Classes/util/UtilSet.h"

namespace pearl {

Armature* loadFigure(const std::string& file, const std::string& name) {
    Armature* figure = UtilSet::createArmature(file, name);
    return figure ? figure : Armature::createEmpty();
}

}  // namespace pearl
