/*
 * Runs the design pop-up, from building its parts to storing the finished piece. buildPart makes
 * the layout, strips, wheels and figure in that order, and all must exist before the layer enters
 * the stage. Strip and wheel callbacks translate a position into a picture number, then change the
 * figure's bones, the clipped canvas or the pattern. While the player works, the save is rehearsed
 * now and then. The done button locks the layer, takes the picture, and after a short delay
 * reports back, counts the design and removes the layer.
 */
#include "Classes/scene/designer/DesignerLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/manage/FileManager.h"
#include "Classes/myComponent/ScribblePatternItem.h"
#include "Classes/myComponent/UIRotateScrollPan.h"
#include "Classes/scene/common/Bones.h"
#include "Classes/scene/common/ItemStrip.h"
#include "Classes/util/CSVParse.h"
#include "Classes/util/PZVisibleRect.h"
#include "Classes/util/UtilSet.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "engine/scene/ClippingNode.h"
#include "engine/skeleton/Armature.h"
#include "engine/storage/Settings.h"

namespace pearl {

namespace {

constexpr Vec2 kFigurePosition{320, 580};
constexpr Vec2 kPatternOffset{0, -130};
constexpr Vec2 kColorStripPosition{320, 290};
constexpr int kColorStripZ = 99;
// One above the colour strip, so the button stays on top where the two overlap.
constexpr int kDoneBarZ = 100;
constexpr int kStencilTag = 256;

constexpr float kFrameSpace = 20;
constexpr float kColorSpace = 10;
constexpr float kChosenFrameScale = 1.3f;
constexpr float kChosenColorScale = 1.4f;
constexpr float kOpeningScroll = 1;

/// The colour strip takes turns: a glitter at each odd position, a flat colour at each even one.
constexpr int kColorCount = 20;
// The first glitter's place in the strip serves as the eraser, so chooseColor tests for it before
// it tests for odd positions.
constexpr long kEraserPosition = 1;
constexpr char kBrush[] = "content/DIY/color/color_brush.png";

constexpr int kPatternCount = 17;
constexpr int kDecorationCount = 11;
constexpr float kWheelRadius = 80;
constexpr float kWheelStep = 60;

constexpr float kSavedShareOfFigure = 0.25f;
constexpr float kClosingDelay = 0.2f;

CircularScrollView* createStrip(float width, float space, CircularScrollView::ItemClick onClick) {
    auto* strip = CircularScrollView::create({width, kTrayStripHeight});
    strip->setSpace(space);
    strip->setItemClickBack(std::move(onClick));
    strip->setEnableAdjust(true, width / 2);
    strip->setEnableThrow(false);
    return strip;
}

void enlargeOnly(const CircularScrollView* strip, long index, float scale) {
    // When no item has this index, chosen is null and every item goes back to its normal size.
    const Node* chosen = strip->getItemNode(index);
    for (Node* item : strip->getAllItems()) item->setScale(item == chosen ? scale : 1);
}

/// Returns the number of the item in the middle, or 0 while none is.
long swellTowardsMiddle(const CircularScrollView* strip) {
    constexpr float kSwellReach = 80;
    constexpr float kChoiceReach = 20;
    long inMiddle = 0;
    for (Node* item : strip->getAllItems()) {
        const float distance = std::abs(item->getPosition().x - strip->getViewSize().width / 2);
        // The scale falls evenly from 1.2 in the middle to 1 at a distance of 80, so items do not
        // jump in size as they cross the edge. At 20, the limit for being chosen, it is 1.15.
        item->setScale(distance <= kSwellReach ? 1.2f - 0.0025f * distance : 1);
        if (distance > kChoiceReach) continue;
        item->setZOrder(item->getZOrder() + 1);
        // If two items are within reach, the later one in the list wins.
        inMiddle = item->getTag();
    }
    return inMiddle;
}

/// `side` is 0 for a hub on the holder's left edge and 1 for one on its right.
void mount(UIRotateScrollPan* picker, Node* holder, float side) {
    // Without a holder the picker is never put on stage, but the wheel's reference still keeps it
    // alive.
    if (!holder) return;
    picker->setPosition(holder->getContentSize().at({side, 0.5f}));
    holder->addChild(picker);
    // The icons hang like gondolas, so that a child never has to recognise a kitten upside down.
    picker->scheduleEveryFrame("keep upright", [wheel = picker->getWheel()](float) {
        // The icon's turn cancels that of its parent: with the wheel at 90 the icon is set to -90,
        // which adds up to 0. It runs each frame because the wheel may turn at any time.
        for (Node* icon : wheel->getChildren()) icon->setRotation(-wheel->getRotation());
    });
}

std::vector<Color> readColors(const std::string& path) {
    std::vector<Color> colors;
    const CSVParse* table = CSVParse::create(path);
    // Row 0 is skipped, so the colour of row 1 lands at index 0. A table that could not be opened
    // gives an empty list, and flat colours then leave the brush as it was.
    for (unsigned int row = 1; table && row < table->getRows(); ++row) {
        const auto channel = [&](const char* name) {
            return static_cast<std::uint8_t>(std::strtol(table->getDatas(row, name), nullptr, 10));
        };
        colors.push_back({channel("r"), channel("g"), channel("b"), 255});
    }
    if (table && std::ssize(colors) < kColorCount) Log::badFile(path, "the table has too few colours");
    return colors;
}

}  // namespace

// Only a reference is kept, so the description must outlive the layer. Those passed by the
// designers are constants with static lifetime.
DesignerLayer::DesignerLayer(const Description& description) : description_(description) {}

// Building

bool DesignerLayer::init() {
    // Carries on from whichever part is next, so a layer that was already partly built by
    // buildPart is completed, not built twice.
    while (buildPart()) {
    }
    return true;
}

// The layout must come first, because the strips and wheels look up their holders in it.
bool DesignerLayer::buildPart() {
    switch (nextPart_) {
        case Part::Layout:
            initWithCSBFile("studio/ui/DIY.csb");
            rewindAnimation();
            setBackground(description_.background);
            Events::get().onTouch(this, {.began = [](Touch*) { return true; }});
            initUI();
            break;
        case Part::Strips: initCircularScrollView(); break;
        case Part::Wheels: initRotateScrollPan(); break;
        case Part::Accessory: initAccessory(); break;
        case Part::None: return false;
    }
    nextPart_ = static_cast<Part>(static_cast<int>(nextPart_) + 1);
    // False already on the call that builds the last part. Later calls build nothing and also
    // return false.
    return nextPart_ != Part::None;
}

void DesignerLayer::initUI() {
    Node* doneBar = Layout::load("studio/ui/btn_done.csb");
    if (!doneBar) {
        // The button is the only way out.
        doneBar = Button::create("ui/btn_tick.png");
        doneBar->setName("btn_done");
        PZVisibleRect::setPosition(doneBar, 0, 0, kBorderRight, kBorderTop);
    }
    addToUILayer(doneBar, kDoneBarZ);
    setClickForBtns(doneBar);
}

void DesignerLayer::initCircularScrollView() {
    const float width = getContentSize().width;
    frameStrip_ = createStrip(width, kFrameSpace, std::bind_front(&DesignerLayer::frameitemClick, this));
    showItems(CircularAdapter::create(frameStrip_), "frame", loadItemData("frame"));
    // If the tray is missing from the layout, the strip is filled but not shown, and the reference
    // keeps it valid for later calls.
    if (Node* tray = findViewByName<ImageView>(getRootNode(), "icon_bg")) {
        frameStrip_->setPosition(tray->getContentSize().center());
        tray->addChild(frameStrip_);
    }

    colorStrip_ = createStrip(width, kColorSpace, std::bind_front(&DesignerLayer::coloritemClick, this));
    PZVisibleRect::setPositionAdapted(colorStrip_, kColorStripPosition, kBorderCenter, kBorderBottom);
    addToUILayer(colorStrip_, kColorStripZ);

    // Each icon is tagged with its position in a full strip, so one that is missing shifts no other's meaning.
    auto* adapter = CircularAdapter::create(colorStrip_);
    const NodeList colors = loadItemData("color");
    const NodeList glitters = loadItemData("bling_color");
    NodeList icons;
    // Interleaves the two sets by number: glitter 3 gets 5 and flat colour 3 gets 6. chooseColor
    // undoes this, so both must change together.
    for (Node* icon : glitters) icons.emplace_back(icon)->setTag(2 * icon->getTag() - 1);
    for (Node* icon : colors) icons.emplace_back(icon)->setTag(2 * icon->getTag());
    // The icons were appended set by set. Sorting by tag gives the alternating order, and lets the
    // loop below stop at the first tag past the end.
    std::ranges::sort(icons, {}, [](const Ref<Node>& icon) { return icon->getTag(); });
    for (Node* icon : icons) {
        // The last position is 40, flat colour 20. Glitter 21 would get 41 and is left out.
        if (icon->getTag() > 2 * kColorCount) break;
        adapter->setType(icon->getTag() % 2 ? "bling_color" : "color");
        adapter->addData(icon);
    }
}

void DesignerLayer::initRotateScrollPan() {
    patternWheel_ = loadWheel("pattern", kPatternCount);
    patternWheel_.picker->setRotateEventCallBack(std::bind_front(&DesignerLayer::patternRotatePanCall, this));
    mount(patternWheel_.picker, findViewByName<ImageView>(getRootNode(), "pattern_bg"), 0);

    decorationWheel_ = loadWheel("decoration", kDecorationCount);
    decorationWheel_.picker->setRotateEventCallBack(std::bind_front(&DesignerLayer::decorationRotatePanCall, this));
    // Mirrored, because this wheel sits on the right edge of its holder and the pattern wheel on
    // the left.
    decorationWheel_.picker->setScale(-1, 1);
    mount(decorationWheel_.picker, findViewByName<ImageView>(getRootNode(), "deco_bg"), 1);
}

void DesignerLayer::initAccessory() {
    const char* name = description_.armature;
    figure_ = UtilSet::createArmature(formatted("studio/animation/%s/%s.ExportJson", name, name), name);
    PZVisibleRect::setPositionAdapted(figure_, kFigurePosition);
    addToContentLayer(figure_, 1);
    figure_->playIndex(0);

    const Bone* ground = figure_->getBone("ground");
    // The bone's own picture only marks the spot. The sprite placed there below takes over, as its
    // picture can change with the frame.
    if (ground && ground->getDisplay()) ground->getDisplay()->hide();
    const Vec2 middle = ground ? ground->getWorldPosition() : figure_->getPosition();
    grounding_ = Sprite::createOrEmpty(pathOf("frame/grounding1.png"));
    grounding_->setPosition(middle);
    addToContentLayer(grounding_);

    // The stencil has the same picture and position as the grounding, so paint and pattern show
    // only within the frame's shape.
    auto* clip = ClippingNode::create(Node::create());
    stencil_ = Sprite::createOrEmpty(pathOf("frame/grounding1.png"));
    clip->getStencil()->addChild(stencil_, 0, kStencilTag);
    clip->setPosition(middle);
    addToContentLayer(clip);

    colors_ = readColors(pathOf("color/colorConfig.csv"));
    // Decoration, canvas and pattern all start at number 1, so what is painted matches what the
    // figure shows before any wheel is turned.
    showDecoration(1);
    patternItem_ = ScribblePatternItem::create(1);
    clip->addChild(patternItem_);
    patternSprite_ = Sprite::createOrEmpty(pathOf("pattern/1.png"));
    // Relative to the clip, so the pattern sits 130 below the middle of the frame.
    patternSprite_->setPosition(kPatternOffset);
    clip->addChild(patternSprite_);
}

NodeList DesignerLayer::loadItemData(const std::string& name) const {
    return loadItemIcons(description_.root, name);
}

/// The icons count from 0 and the pictures that they stand for from 1.
DesignerLayer::Wheel DesignerLayer::loadWheel(const std::string& name, int count) const {
    Wheel wheel;
    NodeList icons;
    for (int number = 1; number <= count; ++number) {
        Sprite* icon = Sprite::create(pathOf(formatted("%s/icon/%d.png", name, number - 1)));
        // The number is skipped together with its icon. If icon/4.png is missing, numbers runs 1,
        // 2, 3, 4, 6, and position 4 gives picture 6 instead of 5.
        if (!icon) continue;
        icons.emplace_back(icon);
        wheel.numbers.push_back(number);
    }
    wheel.picker = UIRotateScrollPan::create(icons, kWheelRadius, kWheelStep);
    return wheel;
}

std::string DesignerLayer::pathOf(const std::string& file) const {
    return formatted("%s/%s", description_.root, file);
}

void DesignerLayer::onEnterTransitionFinished() {
    StudioLayer::onEnterTransitionFinished();
    for (CircularScrollView* strip : {frameStrip_.get(), colorStrip_.get()}) {
        description_.opensOnLastItems ? strip->scrollToLast(kOpeningScroll) : strip->scrollToFirst(kOpeningScroll);
    }
    keepSaveReady(this, [this] {
        // Asks for the format on each round, and stops rehearsing once the real save has begun or
        // when there is no size to capture.
        if (const CreationFormat format = savedFormat(); !done_ && format.size != Size{}) {
            rehearseCreation(getContentLayer(), format);
        }
    });
}

// Choosing

void DesignerLayer::frameitemClick(CircularScrollView* strip, long index) {
    enlargeOnly(strip, index, kChosenFrameScale);
    chooseFrame(itemNumberAt(strip, index));
}

void DesignerLayer::coloritemClick(CircularScrollView* strip, long index) {
    enlargeOnly(strip, index, kChosenColorScale);
    chooseColor(itemNumberAt(strip, index), kBrush);
}

void DesignerLayer::frameCircularViewCall() {
    // While no item is near the middle this passes 0, which chooseFrame ignores, so the last frame
    // stays.
    chooseFrame(swellTowardsMiddle(frameStrip_));
}

void DesignerLayer::colorCircularViewCall() {
    chooseColor(swellTowardsMiddle(colorStrip_), pathOf("color/color_brush.png"));
}

void DesignerLayer::itemClick(CircularScrollView*, long index) {
    Log::debug("==== %s : %ld ====", "itemClick", index);
}

void DesignerLayer::chooseFrame(long frame) {
    // Scrolling can report the same frame many times over, and this keeps its pictures from being
    // set again each time.
    if (frame == 0 || frame == chosenFrame_) return;
    chosenFrame_ = frame;
    for (const char* bone : {"frame", "highlight"}) {
        setBonePicture(figure_->getBone(bone), pathOf(formatted("frame/%s%ld.png", bone, frame)));
    }
    const std::string grounding = pathOf(formatted("frame/grounding%ld.png", frame));
    grounding_->setPicture(grounding);
    // Must change along with the grounding, or paint would be cut to the shape of the previous
    // frame.
    stencil_->setPicture(grounding);
}

void DesignerLayer::chooseColor(long position, const std::string& brush) {
    if (position == 0 || position == chosenColor_) return;
    chosenColor_ = position;
    ScribblePatternNode* canvas = patternItem_->getScribblePatternNode();
    // Integer division maps both halves of a pair to one number: position 7, a glitter, and
    // position 8, a flat colour, both give 4.
    const long number = (position + 1) / 2;

    if (position == kEraserPosition) {
        patternItem_->setType(ScribblePatternItem::Type::Brush);
        canvas->useBrush(brush, Scribble::BrushType::Clear);
    } else if (position % 2 == 1) {
        Log::debug("==== bling Index : %ld ====", number);
        patternItem_->setType(ScribblePatternItem::Type::Powder);
        patternItem_->usePowderPenName(itemPicture(description_.root, "bling_color", number));
    } else if (number <= std::ssize(colors_)) {
        Log::debug("==== color Index : %ld ====", number);
        patternItem_->setType(ScribblePatternItem::Type::Brush);
        canvas->useBrush(brush, Scribble::BrushType::Replace);
        // Colours are numbered from 1 and the list from 0. The test above keeps a short table from
        // being read past its end.
        canvas->useTarget(colors_[number - 1]);
    }
}

void DesignerLayer::patternRotatePanCall(UIRotateScrollPan*, int position) {
    patternSprite_->setPicture(itemPicture(description_.root, "pattern", patternWheel_.numbers[position]));
}

void DesignerLayer::decorationRotatePanCall(UIRotateScrollPan*, int position) {
    const int number = decorationWheel_.numbers[position];
    // The canvas and the bone's picture must get the same number, or the player would paint one
    // shape and see another.
    patternItem_->changeDisplayAndPattern(number);
    showDecoration(number);
}

void DesignerLayer::showDecoration(int number) {
    setBonePicture(figure_->getBone("decorate"), itemPicture(description_.root, "decoration", number));
}

// Finishing

void DesignerLayer::onButtonClick(Node*, TouchEvent event) {
    // Only the release of the button counts, and only once. From here on the back key is refused
    // too, so the layer stays until it removes itself.
    if (event != TouchEvent::Ended || done_) return;
    done_ = true;
    const CreationFormat format = savedFormat();
    // A pendant whose figure could not be loaded has no size, and must not take the slot of a real design.
    const SavedCreation saved = format.size != Size{} ? saveCreation(getContentLayer(), format) : SavedCreation({});
    // Asking isWritten waits for the disk, so it is left until after the delay, which gives the
    // files 0.2 s to be written meanwhile. Removal comes last because finish still uses the layer.
    run(sequence(delay(kClosingDelay), call([this, saved] { finish(saved.isWritten()); }), removeSelf()));
}

CreationFormat DesignerLayer::savedFormat() const {
    CreationFormat format = description_.saved;
    // A figure of 400 by 600 gives a picture of 100 by 150. An empty figure leaves the size empty,
    // which callers take as nothing to save.
    if (format.size == Size{}) format.size = figure_->getContentSize() * kSavedShareOfFigure;
    return format;
}

void DesignerLayer::finish(bool saved) {
    if (!doneCallback_) return;
    // Called even when the save failed, so the caller always learns that the designer is closing.
    // It runs before the count is raised and therefore still sees the old one.
    doneCallback_();
    if (!saved) return;
    setAddDiyNums(getAddDiyNums() + 1);
    (FileManager::getInstance()->*description_.shareCount)(getAddDiyNums());
}

int DesignerLayer::getAddDiyNums() const {
    // The count is stored as a float, and a value outside 0 to the number of slots is brought back
    // into that range.
    const float stored = Settings::get().getFloat(description_.countKey);
    return static_cast<int>(std::clamp<float>(stored, 0, FileManager::kSlots));
}

void DesignerLayer::setAddDiyNums(long count) {
    Settings::get().setFloat(description_.countKey, static_cast<float>(std::min<long>(count, FileManager::kSlots)));
}

}  // namespace pearl
