/*
 * Hands the shared designer its pendant settings: the empty picture size makes it measure the
 * loaded figure instead, and the strips open on their first items.
 */
#include "Classes/scene/designer/DIYLayer.h"

#include "Classes/manage/FileManager.h"

namespace pearl {

namespace {

constexpr DesignerLayer::Description kPendant{
    .root = DIYLayer::getRootPath(),
    .background = "content/bg/necklace_bg2.jpg",
    .armature = "diy_necklace",
    .saved = {.folder = "necklaceDIY", .size = {}, .iconPosition = {0, -33}},
    .countKey = "DiyNums",
    .shareCount = &FileManager::setAddDiyNums,
    .opensOnLastItems = false,
};

}  // namespace

DIYLayer::DIYLayer() : DesignerLayer(kPendant) {}

}  // namespace pearl
