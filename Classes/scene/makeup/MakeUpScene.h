#pragma once

#include "Classes/codebase/module/makeup/MakeUpLayer.h"
#include "Classes/shell/CommonUICallback.h"
#include "engine/input/Events.h"
#include "engine/scene/Scene.h"

namespace pearl {

/// The makeover: the customer before the mirror, twelve pages of make-up and things to wear, and a remover.
/// Its tools are in MakeUpSceneTools.cpp, its grid in MakeUpSceneGrid.cpp.
class MakeUpScene final : public MakeUpLayer, public CommonUICallback {
public:
    static MakeUpScene* create() { return makeAndInit<MakeUpScene>(); }
    static Scene* scene() { return Scene::create(create()); }

    MakeUpScene();
    ~MakeUpScene() override;
    bool init();

    Tool* getRemover() const { return remover_; }
    bool isGridOpen() const { return !gridClosed_; }
    /// Places and pages count from 1; 0 when the tool is not on that page.
    int getToolIndexInPage(const Tool* tool, int page) const;
    bool isToolInPage(const Tool* tool, int page) const { return getToolIndexInPage(tool, page) > 0; }

    /// Also notes the choice, and has the customer praise it. Always true.
    bool changeClothes(const std::string& name, long index) override;
    void showBone(const std::string& name);
    void hideBone(const std::string& name);
    void playModelSoundByRandom(const std::vector<std::string>& files);
    void playModelSound(const std::string& file) { playModelSoundByRandom({file}); }

    bool onBackKeyDown() override;
    void onEnter() override;

private:
    void onFirstEntry() override;
    void initModel() override;
    void replaceModel() override;
    void initSaveBoneNames(std::vector<std::string>& names) override;
    void pageChange(long page) override;
    void takeOff(const std::string& boneName);

    void initTool();
    void primeTools();
    void initRemover();
    void showRemover() { slideRemover(true); }
    void hideRemover() { slideRemover(false); }
    void slideRemover(bool in);
    void wipeOnPage(long page);
    void toolBegin(Tool* tool) override;
    void toolEnd(Tool* tool) override;
    void toolClick(Tool* tool) override;
    void logicDone(const CustomEvent& event);
    void recolorLashes(int mascara);

    void initUI() {}
    void initGridAndAdapter() override;
    void showGrid() override;
    void hideGrid() override;
    void slideGrid(const std::string& animation, std::function<void()> then);
    void changeGridData(const std::string& name) override;
    void swapGrid();
    void fillGrid();
    NodeList loadDIYItemData(const std::string& folder);
    void itemClick(GridView* grid, long index) override;
    void wearItem(const std::string& name, long index) override;

    /// Stays empty: handing it over clears what an earlier makeover left with the game.
    SpriteMap makeMap;
    Ref<Tool> remover_;
    bool removerShown_ = false;

    /// The category that the grid shows, or will once it has been swapped.
    std::string gridCategory_;
    /// The files of the player's creations at the head of the grid.
    std::vector<std::string> creationPictures_;
    bool gridClosed_ = true;
    bool gridMoving_ = false;
    bool gridSwapping_ = false;
};

}  // namespace pearl
