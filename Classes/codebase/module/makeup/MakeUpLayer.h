#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/codebase/component/gridview/GridView.h"
#include "Classes/codebase/component/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/codebase/module/makeup/ChoiceAdapter.h"
#include "Classes/shell/StudioLayer.h"
#include "engine/skeleton/Armature.h"

namespace pearl {

/// The base of a makeover screen: a model, a shelf of tools, and a grid with the colours or items of the tool last
/// taken. A tool's `targetPath` names its category, whose pictures are in a folder of that name.
class MakeUpLayer : public StudioLayer {
public:
    using SpriteMap = std::map<std::string, Ref<Sprite>>;

    /// Each goes on to make the model, dress it, list the bones to save, and make the grid.
    bool initWithCSBFile(const std::string& layout) { return StudioLayer::initWithCSBFile(layout) && initWithNoFile(); }
    bool initWithFile(const std::string& layout) { return StudioLayer::initWithFile(layout) && initWithNoFile(); }
    bool initWithNoFile();

    Armature* getModel() const { return model_; }
    ToolPageControl* getShelf() const { return shelf_; }
    GridView* getGrid() const { return grid_; }
    ChoiceAdapter* getAdapter() const { return adapter_; }

    /// Shows item `index` of a category on the bones "name_1", "name_2" and so on. False without the first.
    virtual bool changeClothes(const std::string& name, long index);
    void changeBoneSkin(const std::string& boneName, const std::string& image);

    virtual void setMakeUpSizeAndScale(const Size& size, float scale);
    /// All that has been painted on the bones to save, in one picture of the make-up size.
    virtual Sprite* saveMakeUpSprite(float x, float y);
    /// What has been painted on that bone; empty when it has no canvas.
    virtual Sprite* getMakeUpSprite(const std::string& boneName);
    virtual void saveMakeUpInMap(SpriteMap& map, bool mipmap);

    bool onBackKeyDown() override { return true; }
    void onEnter() override;

protected:
    virtual void initModel() = 0;
    virtual void replaceModel() = 0;
    virtual void initSaveBoneNames(std::vector<std::string>& names) = 0;
    virtual void initGridAndAdapter() = 0;
    virtual void showGrid() = 0;
    virtual void hideGrid() = 0;

    /// A new shelf with the tools of that table; the caller places it.
    ToolPageControl* loadTools(const std::string& table, float height, float marginBottom);
    virtual void toolAdded(Tool*) {}
    virtual void pageChange(long page);

    // What the tool manager reports
    virtual bool touchTool(Tool*) { return true; }
    virtual void toolCanNotUse(Tool*) {}
    virtual void toolBegin(Tool* tool);
    virtual void toolMove(Tool*) {}
    virtual void toolEnd(Tool*) {}
    virtual void toolClick(Tool* tool);

    virtual void clickCallback(Node*, TouchEvent) {}
    /// The item gives the current tool its colour or, if that paints none, is put on.
    virtual void itemClick(GridView* grid, long index);
    virtual void wearItem(const std::string& name, long index) { changeClothes(name, getItemNumber(index)); }
    /// The number of the picture that the grid's item stands for, whatever icons are missing or come before it.
    long getItemNumber(long index) const;

    virtual void changeGridData(const std::string& name);
    /// Logs the failed assertion when there is none.
    bool hasAdapter() const;
    virtual std::string getMakeUpRootPath() const { return "content/makeup"; }
    virtual std::string getIconPath(const std::string& name) const;
    virtual NodeList getIconData(const std::string& name);
    virtual NodeList getIconDataInMap(const std::string& name) const { return iconCache.at(name); }
    virtual bool isIconLoaded(const std::string& name) const { return iconCache.contains(name); }
    virtual NodeList loadIconData(const std::string& name);

    /// The bones "name_1", "name_2" and so on, as far as the model has them.
    std::vector<Bone*> getBonesOf(const std::string& name) const;

    Ref<Armature> model_;
    Ref<ToolPageControl> shelf_;
    Ref<Tool> currentTool;
    Ref<GridView> grid_;
    Ref<ChoiceAdapter> adapter_;

private:
    void offerItemsOf(Tool* tool);

    Size makeUpSize;
    float makeUpScale = 1;
    std::vector<std::string> saveBoneNames;
    std::map<std::string, NodeList> iconCache;
};

}  // namespace pearl
