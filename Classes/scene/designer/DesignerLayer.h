#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/codebase/component/gridview/ItemList.h"
#include "Classes/scene/common/Creations.h"
#include "Classes/shell/StudioLayer.h"

namespace pearl {

class Armature;
class CircularScrollView;
class FileManager;
class ScribblePatternItem;
class UIRotateScrollPan;

/// The pop-up in which the player designs a piece: a frame, a decoration to colour in, and a pattern around it.
/// Its button saves the design, calls back and removes the pop-up. Nothing behind it gets a touch.
class DesignerLayer : public StudioLayer {
public:
    /// All that sets one designer apart from the other.
    struct Description {
        const char* root;
        const char* background;
        const char* armature;
        /// Without a size, the picture is a quarter of the armature's.
        CreationFormat saved;
        const char* countKey;
        void (FileManager::*shareCount)(long);
        bool opensOnLastItems;
    };

    /// Builds the next part of the designer, and says whether a part is left. One that is built a part a frame, off
    /// stage, opens with no long frame.
    bool buildPart();

    /// Called once the design has been saved, just before the designer goes.
    void setCallback(std::function<void()> callback) { doneCallback_ = std::move(callback); }

    /// How many designs have been made, up to the five that are kept.
    int getAddDiyNums() const;
    void setAddDiyNums(long count);

    // Strips count their items from 1, wheels from 0.

    void frameitemClick(CircularScrollView* strip, long index);
    void coloritemClick(CircularScrollView* strip, long index);
    void patternRotatePanCall(UIRotateScrollPan* wheel, int position);
    void decorationRotatePanCall(UIRotateScrollPan* wheel, int position);
    /// Choosing by scrolling: items swell towards the strip's middle, and the one that is there is chosen.
    void frameCircularViewCall();
    void colorCircularViewCall();
    void itemClick(CircularScrollView* strip, long index);

    void onEnterTransitionFinished() override;
    bool onBackKeyDown() override { return !done_; }
    void onButtonClick(Node* sender, TouchEvent event) override;

protected:
    explicit DesignerLayer(const Description& description);

    /// Builds it whole.
    bool init();

private:
    /// In the order in which they are built.
    enum class Part { Layout, Strips, Wheels, Accessory, None };

    /// A wheel, and the number of the picture at each of its positions.
    struct Wheel {
        Ref<UIRotateScrollPan> picker;
        std::vector<int> numbers;
    };

    void initUI();
    void initCircularScrollView();
    void initRotateScrollPan();
    void initAccessory();
    NodeList loadItemData(const std::string& name) const;
    Wheel loadWheel(const std::string& name, int count) const;
    std::string pathOf(const std::string& file) const;

    void chooseFrame(long frame);
    void chooseColor(long position, const std::string& brush);
    void showDecoration(int number);
    CreationFormat savedFormat() const;
    void finish(bool saved);

    const Description& description_;
    std::function<void()> doneCallback_;
    bool done_ = false;
    Part nextPart_ = Part::Layout;

    Ref<CircularScrollView> frameStrip_;
    Ref<CircularScrollView> colorStrip_;
    Wheel patternWheel_;
    Wheel decorationWheel_;
    /// 0 until one is chosen.
    long chosenFrame_ = 0;
    long chosenColor_ = 0;
    std::vector<Color> colors_;

    Ref<Armature> figure_;
    Ref<Sprite> grounding_;
    Ref<Sprite> stencil_;
    Ref<ScribblePatternItem> patternItem_;
    Ref<Sprite> patternSprite_;
};

}  // namespace pearl
