/*
 * Hands the shared designer its earring settings: a fixed picture size of 140 by 126, taken with a
 * vertical offset, and strips that open on their last items.
 */
#include "Classes/scene/designer/DIYEaringLayer.h"

#include "Classes/manage/FileManager.h"

namespace pearl {

namespace {

constexpr DesignerLayer::Description kEarring{
    .root = DIYEaringLayer::getRootPath(),
    .background = "content/bg/earing_bg2.jpg",
    .armature = "diy_earring",
    .saved = {.folder = "earingDIY", .size = {140, 126}, .offset = {0, -20}},
    .countKey = "earDiyNums",
    .shareCount = &FileManager::setEarDiyNums,
    .opensOnLastItems = true,
};

}  // namespace

DIYEaringLayer::DIYEaringLayer() : DesignerLayer(kEarring) {}

}  // namespace pearl
