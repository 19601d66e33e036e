#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/myComponent/CircularAdapter.h"
#include "Classes/shell/CommonUICallback.h"
#include "Classes/shell/StudioLayer.h"
#include "engine/skeleton/Armature.h"

namespace pearl {

class Listener;
class Scene;

/// The last stop of a visit: a machine packs the gift, and the player folds paper round it, ties a flower on it and
/// adds a card.
class WrapingScene final : public StudioLayer, public CommonUICallback {
public:
    enum class Step { Arriving, Machine, Paper, Flower, Card };

    /// The sides of the box: left, top, right, bottom.
    static constexpr int kSides = 4;

    static WrapingScene* create() { return makeAndInit<WrapingScene>(); }
    static Scene* scene();
    static std::string getRootPath() { return "content/wrapping"; }
    bool init();

    Step getStep() const { return step_; }

    void onEnter() override;
    void onButtonClick(Node* sender, TouchEvent event) override;
    bool onBackKeyDown() override;
    void onPositiveClick(Dialog* dialog) override;
    void onNegativeClick(Dialog* dialog) override;

private:
    /// The paper's flaps or the flower's ribbons, one on each side.
    struct Pieces {
        std::string category;
        std::string bone;
        std::vector<Ref<Armature>> figures{};
        /// Where each can be tapped; empty before an item is chosen, and once the piece is folded.
        std::array<Rect, kSides> rects{};
    };

    void onFirstEntry() override { buildBar(this, NextButton::Hidden); }

    void initUI();
    void initModel();
    Armature* addPiece(const std::string& folder, const std::string& name, int side, int z);
    void initCircularScrollView();
    void initTouchEvent();
    static NodeList loadItemData(const std::string& category);

    void wrappingAnimationCallback(Armature* armature, MovementEvent event, const std::string& movement);
    void offerMachine();
    void runMachine();

    bool touchBegan(const Touch* touch);
    void touchEnded(const Touch* touch);
    Pieces& getCurrentPieces() { return step_ == Step::Paper ? papers_ : flowers_; }
    void foldChosenPiece();
    void wrappingPaperAnimationCall(Armature* armature, MovementEvent event, const std::string& movement);
    void wrappingFlowerAnimationCall(Armature* armature, MovementEvent event, const std::string& movement);

    void showUI();
    void hideUI();
    void hideUIDone();

    void itemClick(CircularScrollView* strip, long index);
    void layOutPieces(Pieces& pieces, long number);
    void chooseFlowerCentre(long number);
    void chooseCard(long number);
    void bagTheGift();

    /// The scene is leaving, or the game ending.
    bool busy_ = false;
    Step step_ = Step::Arriving;
    /// How many pieces of this step have been folded.
    int pieceCount_ = 0;
    Ref<Armature> box_;
    Rect machineRect_;
    Pieces papers_{"wrapping_paper", "wrapping_paper_left_1"};
    Pieces flowers_{"wrapping_flower", "wrapping_flower_left_1"};
    std::vector<Ref<Sprite>> arrows_;
    /// Where a touch that has been taken must end, and the side that it came down on.
    Rect touchRect_;
    int chosenPiece_ = 0;
    Ref<Sprite> flowerCentre_;
    Ref<Sprite> giftCard_;
    Ref<CircularScrollView> strip_;
    Ref<CircularAdapter> adapter_;
    Ref<Listener> listener_;
};

}  // namespace pearl
