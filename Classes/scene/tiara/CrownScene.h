#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/codebase/component/gridview/ItemList.h"
#include "Classes/scene/tiara/Tiara.h"
#include "Classes/shell/CommonUICallback.h"
#include "Classes/shell/StudioLayer.h"

namespace pearl {

class DecorationListView;
class Scene;
class Tool;
class ToolPageControl;
struct CustomEvent;

/// The tiara workshop: pick a tiara, work through the pages of tools, then set jewels in its sockets.
class CrownScene final : public StudioLayer, public CommonUICallback {
public:
    static Scene* scene();
    static CrownScene* create();
    bool init();

    static std::string getRootPath() { return "content/crown"; }
    static std::string getCurrentCrownPath();

    void onEnter() override;
    void onButtonClick(Node* sender, TouchEvent event) override;

private:
    /// A socket. It is empty for as long as its notice is visible.
    struct Slot {
        Bone* bone;
        Sprite* notice;
    };

    // Building

    void initSelectCrown();
    void crownPicked(int crown);
    void initCrown();
    void initTool();
    ToolPageControl* loadTools(const std::string& path);
    void initUI();
    /// Builds the panel of jewels, off stage, unless it has been built.
    void prepareJewelPanel();
    void initCircularScrollView();
    static NodeList loadItemData(const std::string& type);

    // From step to step

    void goOn();
    void pageChange(int page);
    void pageChangeCallback(long page) { step_ = static_cast<int>(page); }
    void showOnlyPage(int page);
    void bringJewels();
    void jewelryNoticed(int step);
    void beginStep();
    bool hasWork() const;
    void nextButtonNoticed();
    void saveCrown();

    // The player's work

    void toolBegin(Tool*) {}
    void toolMove(Tool*) {}
    void toolEnd(Tool* tool);
    void toolClick(Tool*) {}
    void logicDone(const CustomEvent& event);
    bool isPutAway(const Tool* tool) const;
    bool celebrateOnce(bool& celebrated, int z);
    void itemEndCallback(long index, Vec2 point);
    void setJewel(const Slot& slot, long jewel);
    void playModelSoundByRandom(const std::vector<std::string>& lines);

    Ref<Armature> crown_;
    std::optional<Tiara> tiara_;
    std::vector<Slot> slots_;
    Ref<ToolPageControl> shelf_;
    Ref<StudioLayer> jewelPanel_;
    Ref<DecorationListView> strip_;
    /// The page being worked, from 1; one past the last page while the jewels are set.
    int step_ = 0;
    bool polishCelebrated_ = false;
    bool cleaningCelebrated_ = false;
    bool cracksCelebrated_ = false;
};

}  // namespace pearl
