#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/codebase/component/runtimetool/tool_core/Tool.h"
#include "engine/scene/Layer.h"

namespace pearl {

/// The paged shelf of tools. A sideways swipe turns its pages; any other touch on a tool goes to `ToolManager`.
/// Pages and places count from 1, except in `addTool`.
class ToolPageControl : public ColorLayer {
public:
    using PageCallback = std::function<void(long page)>;
    using Tools = std::vector<Ref<Tool>>;

    /// As wide as the screen, and positioned by its middle.
    static ToolPageControl* create(float height) { return make<ToolPageControl>(height); }

    explicit ToolPageControl(float height);

    /// `page` counts from 0. Any page beyond the last opens one new page.
    void addTool(Tool* tool, int page);
    /// On a new page.
    void addTool(Tool* tool);
    /// Null when there is none.
    Tool* getTool(int page, int index) const;
    Tool* getTool(int page, const std::string& tag) const;
    Tool* getTool(const std::string& tag) const;
    const std::vector<Tools>& getTools() const { return tools_; }
    const std::vector<Ref<Layer>>& getPages() const { return pages_; }
    int getPageCount() const { return static_cast<int>(pages_.size()); }
    int getCurPageIndex() const { return currentPage_ + 1; }

    /// The height at which tools added from now on stand.
    void setMarginBottom(float margin) { marginBottom_ = margin; }
    /// Shows a dot for each page, with `selectedDot` over that of the current one.
    void setIndicate(const std::string& dot, const std::string& selectedDot);
    /// Hears of pages turned by a swipe, and of scrolls that notify.
    void setPageChaneCallback(PageCallback callback) { pageChanged_ = std::move(callback); }
    /// A locked shelf takes no touch. Its tools can still be taken, through the manager's own listener.
    void setTouchLock(bool lock) { touchLock_ = lock; }

    /// Jumps there at the next layout, and tells nobody.
    void setPage(long page);
    /// Both do nothing, and never call `done`, when there is no such page.
    void scrollToPage(long page, bool notify);
    void scrollToPage(long page, float seconds, const PageCallback& done);

protected:
    /// False when the pages moved less than was asked.
    virtual bool scrollPages(float dx);
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch* touch, bool mayFlip);
    virtual void doLayout();

    void drawTree(const DrawState& state) override;

private:
    /// What the finger on the shelf is doing.
    enum class Gesture { Paging, Undecided, SwipingOverTool, DraggingTool };

    bool hasPage(long page) const { return page >= 1 && page <= getPageCount(); }
    bool isPagingOn() const { return getPageCount() > 1; }
    void addPage();
    void addDot();
    void layOutDots();
    void markDot();

    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void decideGesture(Touch* touch);
    void swipeOverTool(Touch* touch);
    bool canDragTool(Vec2 delta) const;

    void startScroll(long page, float seconds);
    void advanceScroll(float seconds);

    std::vector<Ref<Layer>> pages_;
    std::vector<Tools> tools_;
    float marginBottom_ = 0;
    int currentPage_ = 0;
    bool layoutNeeded_ = false;
    PageCallback pageChanged_;

    std::vector<Ref<Sprite>> dots_;
    std::string dotImage_;
    std::string selectedDotImage_;
    Size dotSize_;

    Ref<Touch> touch_;
    Gesture gesture_ = Gesture::Paging;
    bool touchLock_ = false;
    bool draggedRight_ = false;
    float touchDistance_ = 0;
    float verticalPull_ = 0;

    bool autoScrolling_ = false;
    float scrollRemaining_ = 0;
    float scrollSpeed_ = 0;
};

}  // namespace pearl
