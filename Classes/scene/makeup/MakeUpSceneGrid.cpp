// The makeover's grid of colours and things to wear.

#include <algorithm>

#include "Classes/scene/common/Creations.h"
#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/util/PZAudioUtil.h"
#include "Classes/util/PZVisibleRect.h"
#include "Classes/util/UtilSet.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace pearl {
namespace {

constexpr Size kGridSize{110, 470};
constexpr Vec2 kGridOffset{20, 0};
constexpr float kGridSpacing = 24;
constexpr Vec2 kSwapSlide{150, 0};
constexpr float kSwapSeconds = 0.3f;
constexpr const char* kSlideSound = "sound/tools/slide_in_2.mp3";

/// Tools of these categories carry their colours on the shelf.
constexpr std::string_view kWithoutGrid[] = {"lip_gross", "rouge", "blusher", "eyelash"};

/// A category in which the player's own pieces come first.
struct OwnJewelry {
    std::string_view category;
    const char* folder;
    const char* bone;
    /// Fits the saved icon on its tile.
    float iconScale;
    /// How far apart the two halves of the picture go: earrings hang closer together on their stand than on a head.
    float spread = 0;
};

constexpr OwnJewelry kOwnJewelry[] = {
    {"headwear", "crown", "crown_1", 0.8f},
    {"earings", "earings", "earings_1", 0.62f, 390},
    {"necklace", "necklace", "necklace_diy_1", 0.75f},
};

template <class Field>
const OwnJewelry* findOwnJewelry(std::string_view value, Field field) {
    const auto* kind = std::ranges::find(kOwnJewelry, value, field);
    return kind == std::end(kOwnJewelry) ? nullptr : kind;
}

Node* onTile(Node* icon, float scale) {
    Sprite* tile = Sprite::createOrEmpty("content/makeup/ownTile.png");
    tile->setName(icon->getName());
    tile->setPassesOpacityOn(true);
    icon->setScale(scale);
    icon->setPosition(tile->getContentSize().center());
    tile->addChild(icon);
    return tile;
}

Image spreadApart(const Image& picture, int gap) {
    Image spread(picture.getWidth() + gap, picture.getHeight());
    for (int row = 0; row < picture.getHeight(); ++row) {
        for (int column = 0; column < picture.getWidth(); ++column) {
            spread.at(column < picture.getWidth() / 2 ? column : column + gap, row) = picture.at(column, row);
        }
    }
    return spread;
}

}  // namespace

void MakeUpScene::initGridAndAdapter() {
    initUI();
    grid_ = GridView::create(kGridSize);
    grid_->setDirection(GridView::Direction::Vertical, 1);
    grid_->setVSpace(kGridSpacing);
    grid_->setOnItemClick([this](GridView* grid, long index) { itemClick(grid, index); });
    adapter_ = ChoiceAdapter::create(grid_, "select_state.png");
    if (Node* itemPanel = findViewByName(getRootNode(), "make_item")) {
        grid_->setPosition(itemPanel->getContentSize().center() + kGridOffset);
        itemPanel->addChild(grid_);
    }
}

void MakeUpScene::showGrid() {
    const auto fits = [this](std::string_view word) { return contains(gridCategory_, word); };
    if (std::ranges::any_of(kWithoutGrid, fits) || !std::exchange(gridClosed_, false)) return;
    grid_->scrollToRightAndBottom(0.1f, true);
    PZAudioUtil::getInstance()->playEffect(kSlideSound);
    slideGrid("in", [this] { grid_->scrollToLeftAndTop(0.5f, true); });
}

void MakeUpScene::hideGrid() {
    if (!std::exchange(gridClosed_, true)) slideGrid("out", [] {});
}

/// A slide that cuts another short takes over its lock on the screen.
void MakeUpScene::slideGrid(const std::string& animation, std::function<void()> then) {
    if (!std::exchange(gridMoving_, true)) UtilSet::getInstance()->lockScreen();
    playAnimation(animation, [this, then = std::move(then)] {
        gridMoving_ = false;
        UtilSet::getInstance()->unlockScreen();
        then();
    });
}

void MakeUpScene::changeGridData(const std::string& name) {
    gridCategory_ = name;
    Log::debug("====MakeUpScene::changeGridDat=1=====");
    if (gridClosed_) return fillGrid();
    if (!gridSwapping_) swapGrid();
}

void MakeUpScene::swapGrid() {
    gridSwapping_ = true;
    PZAudioUtil::getInstance()->playEffect(kSlideSound);
    const auto refill = [this] {
        fillGrid();
        grid_->setContentOffset(0);
    };
    const auto finish = [this] {
        adapter_->refresh();
        gridSwapping_ = false;
        if (adapter_->getCategory() != gridCategory_) swapGrid();
    };
    grid_->run(
        sequence(moveBy(kSwapSeconds, kSwapSlide), call(refill), moveBy(kSwapSeconds, -kSwapSlide), call(finish)));
}

void MakeUpScene::fillGrid() {
    creationPictures_.clear();
    const OwnJewelry* kind = findOwnJewelry(gridCategory_, &OwnJewelry::category);
    if (!kind) return MakeUpLayer::changeGridData(gridCategory_);
    adapter_->setData(loadDIYItemData(kind->folder), gridCategory_);
    adapter_->addDatas(getIconData(gridCategory_));
    // Her own pieces are made anew at each fill, so the worn one must be marked again.
    adapter_->defaultChoose();
}

NodeList MakeUpScene::loadDIYItemData(const std::string& folder) {
    const OwnJewelry* kind = findOwnJewelry(folder, &OwnJewelry::folder);
    if (!kind) return {};
    Creations creations = loadCreations(folder);
    creationPictures_ = std::move(creations.pictures);
    for (Ref<Node>& icon : creations.icons) icon = onTile(icon, kind->iconScale);
    return creations.icons;
}

void MakeUpScene::itemClick(GridView* grid, long index) {
    // Icons on their way out belong to the tool before.
    if (adapter_->getCategory() == gridCategory_) MakeUpLayer::itemClick(grid, index);
}

void MakeUpScene::wearItem(const std::string& name, long index) {
    if (contains(name, "contact_lens")) PZAudioUtil::getInstance()->playEffect("sound/tools/button2.mp3");
    const OwnJewelry* kind = findOwnJewelry(name, &OwnJewelry::category);
    if (!kind || index > std::ssize(creationPictures_)) {
        if (kind) takeOff(kind->bone);
        return MakeUpLayer::wearItem(name, index);
    }

    Bone* bone = model_->getBone(kind->bone);
    const std::optional<Image> picture = Image::load(creationPictures_[index - 1]);
    if (!bone || !picture) return;
    for (Bone* readyMade : getBonesOf(name)) readyMade->changeDisplayWithIndex(Bone::kNoDisplay);

    // The picture spans the whole screen, so on a wider one the piece has come out smaller.
    const float zoom = PZVisibleRect::getRealDesignSize().width / PZVisibleRect::getDesignSize().width;
    bone->setScale(zoom);
    bone->changeDisplayWithIndex(0);
    if (Skin* skin = bone->getSkin()) {
        skin->setTexture(make<Texture>(spreadApart(*picture, static_cast<int>(kind->spread / zoom))));
    }
}

}  // namespace pearl
