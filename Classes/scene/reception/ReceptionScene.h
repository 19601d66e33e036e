#pragma once

#include <string>
#include <vector>

#include "Classes/shell/CommonUICallback.h"
#include "Classes/shell/StudioLayer.h"
#include "engine/scene/ProgressPicture.h"
#include "engine/skeleton/Armature.h"

namespace pearl {

class Scene;
class Touch;

/// The front desk: the player calls up one of four customers, opens her card and picks the jewellery to make first.
class ReceptionScene final : public StudioLayer, public CommonUICallback {
public:
    static ReceptionScene* create() { return makeAndInit<ReceptionScene>(); }
    static Scene* scene();
    bool init();

    /// The spot that opens the brochure, shown while it can be tapped. Null when the card could not be loaded.
    Node* getSelectSkin() const { return selectSkin_; }
    /// Whether a customer is walking or the brochure is opening.
    bool isBusy() const { return busy_; }

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onButtonClick(Node* sender, TouchEvent event) override;
    bool onBackKeyDown() override { return true; }

private:
    void onFirstEntry() override;

    Armature* addArmature(const std::string& name, Vec2 position, int z, int tag = 0);
    void initDesk();
    void initCard();
    void initModel();
    void initTouchEvent();

    Armature* getCurrentModel() const { return models_[currentModel_ - 1]; }
    void modelAnimationCall(Armature* armature, MovementEvent event, const std::string& movement);
    void welcome(Armature* model);
    void changeModel(int number);
    void setSelectShown(bool shown);

    bool touchBegan(const Touch* touch);
    void touchEnded(const Touch* touch);
    void openBrochure();
    void leaveForChosenOption();

    Ref<Armature> card_;
    Ref<Node> selectSkin_;
    Ref<ProgressPicture> monitor_;
    std::vector<Ref<Armature>> models_;
    /// Where a touch that has been taken must end.
    Rect touchRect_;
    bool busy_ = true;
    bool brochureOpen_ = false;
    int chosenOption_ = 0;
    /// From 1: at the desk, or on her way to it.
    int currentModel_ = 1;
};

}  // namespace pearl
