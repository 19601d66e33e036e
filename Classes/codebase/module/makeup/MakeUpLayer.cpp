/*
 * Runs a makeover screen by linking the tool manager, the grid of items and the model. The
 * manager's reports arrive through callbacks set in onEnter; taking a tool makes it current and
 * fills the grid with its category's icons. A click in the grid then either sets the colour of the
 * tool's paint logic or dresses the model's bones. The painted bones can be saved as one picture
 * or one by one. Subclasses supply the model, the grid and the adapter.
 */
#include "Classes/codebase/module/makeup/MakeUpLayer.h"

#include <bit>

#include "Classes/codebase/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/codebase/component/runtimetool/tool_core/ToolTable.h"
#include "Classes/codebase/component/runtimetool/tool_effect/logic/PaintLogics.h"
#include "Classes/codebase/component/scribble/ScribbleArmatureNode.h"
#include "Classes/util/NumberedIcons.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

// The range is tested before the cast because converting a negative float to unsigned is
// undefined. 512 has a single bit set and passes; 600 does not.
bool isPowerOfTwo(float length) {
    return length >= 1 && std::has_single_bit(static_cast<unsigned int>(length));
}

void showPicture(Bone* bone, const std::string& picture) {
    // Display 0 is selected first, so that a bone hidden by changeClothes shows again. A bone with
    // a skin only swaps its picture; one without gets a new sprite in that place.
    bone->changeDisplayWithIndex(0);
    if (Skin* skin = bone->getSkin()) {
        skin->setPicture(picture);
    } else if (Sprite* sprite = Sprite::create(picture)) {
        bone->setDisplay(0, sprite);
        bone->changeDisplayWithIndex(0);
    }
}

}  // namespace

bool MakeUpLayer::initWithNoFile() {
    initModel();
    replaceModel();
    initSaveBoneNames(saveBoneNames);
    initGridAndAdapter();
    return true;
}

bool MakeUpLayer::changeClothes(const std::string& name, long index) {
    if (!model_) {
        Log::debug("没有初始化MakeUp界面的模特...");
        return false;
    }
    // For the name "hair" and index 3 this is content/makeup/hair/3. The first bone then takes
    // 3_1.png or, if that is missing, 3.png; the second takes 3_2.png.
    const std::string item = formatted("%s/%s/%ld", getMakeUpRootPath(), name, index);
    const std::vector<Bone*> bones = getBonesOf(name);
    for (std::size_t k = 1; k <= bones.size(); ++k) {
        std::string picture = formatted("%s_%d.png", item, k);
        if (k == 1 && !Files::get().exists(picture)) picture = item + ".png";
        if (Files::get().exists(picture)) {
            showPicture(bones[k - 1], picture);
        } else if (k == 1) {
            // Only the first bone is hidden when it has no picture; a later one stays as it is.
            bones.front()->changeDisplayWithIndex(Bone::kNoDisplay);
        }
    }
    // Comes after the swap, when the textures of the item taken off may no longer be in use.
    TextureCache::get().dropUnused();
    return !bones.empty();
}

void MakeUpLayer::changeBoneSkin(const std::string& boneName, const std::string& image) {
    if (!model_) return Log::debug("模特未初始化...");
    if (Bone* bone = model_->getBone(boneName)) showPicture(bone, image);
}

void MakeUpLayer::setMakeUpSizeAndScale(const Size& size, float scale) {
    makeUpSize = size;
    makeUpScale = scale;
}

Sprite* MakeUpLayer::saveMakeUpSprite(float x, float y) {
    verify(isPowerOfTwo(makeUpSize.width) && isPowerOfTwo(makeUpSize.height),
           "Mipmap texture only works in POT textures");
    // Moves the origin to the middle of the picture's width. With a size of 512 by 512, x = 10 and
    // y = 20, the shift is 266 and 20. The size must have been set before.
    const DrawState shifted{.transform = {.tx = makeUpSize.width / 2 + x, .ty = y}};
    RenderTexture* picture = RenderTexture::create(makeUpSize);
    picture->paint([&] {
        // The order of the names is the order of painting, so later bones cover earlier ones.
        for (const std::string& name : saveBoneNames) {
            if (Node* display = model_ ? model_->getDisplay(name) : nullptr) display->visit(shifted);
        }
    });
    picture->getTexture()->generateMipmaps();
    return Sprite::create(picture->getSprite()->getFrame());
}

Sprite* MakeUpLayer::getMakeUpSprite(const std::string& boneName) {
    if (!model_) Log::debug("makeup model 未初始化...");
    // The cast gives null for a missing display as well as for one of another type, and both end
    // in an empty sprite. saveMakeUpInMap relies on getting a sprite, not null.
    const auto* canvas = dynamic_cast<ScribbleArmatureNode*>(model_ ? model_->getDisplay(boneName) : nullptr);
    return Sprite::create(canvas ? canvas->getCanvas()->getSprite()->getFrame() : SpriteFrame());
}

void MakeUpLayer::saveMakeUpInMap(SpriteMap& map, bool mipmap) {
    map.clear();
    for (const std::string& name : saveBoneNames) {
        Sprite* sprite = getMakeUpSprite(name);
        if (mipmap && sprite->getTexture()) sprite->getTexture()->generateMipmaps();
        map[name] = sprite;
    }
}

void MakeUpLayer::onEnter() {
    StudioLayer::onEnter();
    // The manager outlives this layer.
    const Weak<MakeUpLayer> self = this;
    // Wraps a method so that a report arriving after the layer is gone does nothing. Calls through
    // the member pointer stay virtual, so overrides in subclasses are reached.
    const auto forwarding = [self](void (MakeUpLayer::*operation)(Tool*)) {
        return [self, operation](Tool* tool) {
            if (self) (self.get()->*operation)(tool);
        };
    };
    ToolManager* manager = ToolManager::getInstance();
    manager->setToolBeginCallback(forwarding(&MakeUpLayer::toolBegin));
    manager->setToolMoveCallback(forwarding(&MakeUpLayer::toolMove));
    manager->setToolEndCallback(forwarding(&MakeUpLayer::toolEnd));
    manager->setToolClickCallback(forwarding(&MakeUpLayer::toolClick));
    manager->setToolNotUseCallback(forwarding(&MakeUpLayer::toolCanNotUse));
    manager->setTouchToolCallback([self](Tool* tool) { return !self || self->touchTool(tool); });
}

ToolPageControl* MakeUpLayer::loadTools(const std::string& table, float height, float marginBottom) {
    ToolPageControl* shelf = ToolPageControl::create(height);
    shelf->setMarginBottom(marginBottom);
    shelf->setPageChaneCallback([this](long page) { pageChange(page); });
    // The tools are given the model, so it has to exist before the shelf is loaded.
    loadToolTable(table, shelf, model_, [this](Tool* tool) { toolAdded(tool); });
    return shelf;
}

void MakeUpLayer::pageChange(long) {
    // Forgetting the tool matters: offerItemsOf skips the tool that is already current, and the
    // grid would stay hidden when it is taken again.
    currentTool = nullptr;
    hideGrid();
}

void MakeUpLayer::toolBegin(Tool* tool) {
    if (!touchTool(tool)) return ToolManager::getInstance()->toolExitUse();
    if (tool) offerItemsOf(tool);
}

void MakeUpLayer::toolClick(Tool* tool) {
    if (!tool) return;
    // A click on another tool opens its items; one on the current tool puts it away.
    if (tool != currentTool) return offerItemsOf(tool);
    hideGrid();
    currentTool = nullptr;
}

void MakeUpLayer::itemClick(GridView*, long index) {
    if (!currentTool) return;
    if (auto* painter = currentTool->getLogic<Logic_MakeUp>()) {
        painter->updateIndex(getItemNumber(index));
        ToolManager* manager = ToolManager::getInstance();
        // A hop would pull the tool from under another finger, and its lock keep it from being put back.
        if (manager->getCurrentTool() != currentTool || !manager->isExecuteMove()) {
            manager->executeEffect(currentTool, currentTool->getClickState(), manager->getClickNames(), true);
        }
    } else {
        // The raw position is passed on because wearItem turns it into the picture's number
        // itself.
        wearItem(currentTool->getToolBean().targetPath, index);
    }
    // The mark goes by the position in the grid, not by the picture's number.
    adapter_->setChoose(index);
}

long MakeUpLayer::getItemNumber(long index) const {
    // Positions count from 1 and the list from 0. With items tagged 1, 3 and 4, position 2 gives
    // 3. A position outside the list comes back unchanged.
    return index >= 1 && index <= adapter_->getCount() ? adapter_->getItems()[index - 1]->getTag() : index;
}

void MakeUpLayer::changeGridData(const std::string& name) {
    const NodeList icons = getIconData(name);
    if (!hasAdapter()) return;
    // setData must come first, since defaultChoose looks up the category set there.
    adapter_->setData(icons, name);
    adapter_->defaultChoose();
}

bool MakeUpLayer::hasAdapter() const {
    return verify(adapter_ != nullptr, "数据适配器Apdapter未初始化", "changeGridData");
}

std::string MakeUpLayer::getIconPath(const std::string& name) const {
    return formatted("%s/%s/icon", getMakeUpRootPath(), name);
}

NodeList MakeUpLayer::getIconData(const std::string& name) {
    // The test guards the map lookup, which throws for an unknown name. An override of one has to
    // fit the other.
    return isIconLoaded(name) ? getIconDataInMap(name) : loadIconData(name);
}

NodeList MakeUpLayer::loadIconData(const std::string& name) {
    NodeList icons = loadNumberedIcons(getIconPath(name), "icon count = %d");
    iconCache.try_emplace(name, icons);
    return icons;
}

std::vector<Bone*> MakeUpLayer::getBonesOf(const std::string& name) const {
    // Stops at the first gap: with name_1, name_2 and name_4 only two bones are found. The model
    // must exist.
    std::vector<Bone*> bones;
    while (Bone* bone = model_->getBone(formatted("%s_%d", name, bones.size() + 1))) bones.push_back(bone);
    return bones;
}

void MakeUpLayer::offerItemsOf(Tool* tool) {
    const std::string& category = tool->getToolBean().targetPath;
    if (category.empty()) return hideGrid();
    // Makes the tool current and compares it with the one before in one step; the same tool again
    // leaves the grid untouched.
    if (std::exchange(currentTool, tool) == tool) return;
    changeGridData(category);
    showGrid();
}

}  // namespace pearl
