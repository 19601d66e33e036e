#pragma once

#include <string>
#include <vector>

#include "Classes/myComponent/CircularAdapter.h"
#include "Classes/myComponent/DecorationListView.h"
#include "Classes/scene/designer/DesignerLayer.h"
#include "Classes/shell/CommonUICallback.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Armature.h"

namespace pearl {

/// What the necklace and the earring workshop share: a piece of jewellery that is built in steps from a strip of items,
/// one kind to a step, and a designer whose designs come first in the strip of one step.
class WorkshopScene : public StudioLayer, public CommonUICallback {
public:
    struct Description {
        const char* root;
        const char* layout;
        const char* background;
        const char* armatureFile;
        const char* armatureName;
        /// Of the strip's middle, from the lower edge of the layout's "stripe".
        float stripY;
        /// The kind of item of each step.
        std::vector<std::string> categories;
        /// The kind among which the player's designs are.
        const char* designCategory;
        const char* designFolder;
        /// The designer's frame icons, numbered by "%d".
        const char* hintIcons;
        const char* guide;
        const char* screenName;
    };

    std::string getRootPath() const { return description_.root; }
    DecorationListView* getStrip() const { return strip_; }
    Armature* getArmature() const { return armature_; }

    void onButtonClick(Node* sender, TouchEvent event) override;
    void onEnter() override;

protected:
    explicit WorkshopScene(Description description) : description_(std::move(description)) {}

    /// Builds all that the two have in common.
    void initWorkshop();
    /// Counted from 1; one more than there are categories while the scene is leaving.
    int getStep() const { return step_; }
    const std::string& getCategory() const { return category_; }
    bool isLeaving() const { return step_ > std::ssize(description_.categories); }
    /// The full-size picture of the strip's item: one of the player's designs, or one of the present category.
    std::string getPicture(long index) const;
    /// Stars over everything, at a point of the world.
    void sparkleAt(Vec2 point);
    void praise();

    virtual void itemClick(CircularScrollView* strip, long index) = 0;
    /// An item that was pulled out of the strip has been let go there.
    virtual void itemEndCallback(long index, Vec2 point) = 0;
    /// The strip shows the items of a new step, or the last step is over.
    virtual void onStepChanged() = 0;
    /// A new designer, with nothing built yet.
    virtual DesignerLayer* createDesigner() const = 0;
    /// The slot of the design saved last.
    virtual int getNewestDesign() const = 0;

private:
    void initUI();
    void initCircularScrollView();
    void circularScrollViewback();
    void playModelSoundByRandom(const std::vector<std::string>& lines);
    void nextStep();
    /// Starts building a designer, a part every few frames, while its button shows.
    void prepareDesigner();
    /// The designer that is being prepared, built whole.
    Ref<DesignerLayer> takeDesigner();
    void dropDesigner();
    /// Hides all of the scene but the designer, while the designer covers it.
    void hideBeneath(const Node* designer);
    void showBeneath();
    void diyCallback();
    void addDIYItems();
    NodeList loadItemData(const std::string& type) const;
    NodeList loadDIYItemData();

    const Description description_;
    int step_ = 1;
    std::string category_;
    Ref<Armature> armature_;
    Ref<Node> designerButton_;
    Ref<DesignerLayer> designer_;
    NodeList hiddenBeneath_;
    Ref<DecorationListView> strip_;
    Ref<CircularAdapter> adapter_;
    /// The files of the designs at the head of the strip.
    std::vector<std::string> designPictures_;
    /// Where each of them is stored; a design that cannot be shown leaves no place in the strip.
    std::vector<int> designSlots_;
};

}  // namespace pearl
