/*
 * Builds tools from the rows of a table and hands them over one by one. Row reads cells as text,
 * number or point, makeTool turns them into a configured tool, and loadToolTable puts that on the
 * shelf, registers it and reports it. Malformed numbers and points fall back to defaults, while a
 * tool that cannot be created costs only its own row.
 */
#include "Classes/codebase/component/runtimetool/tool_core/ToolTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Classes/codebase/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/codebase/component/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/util/CSVParse.h"
#include "Classes/util/FrameWorkHelper.h"
#include "engine/core/Log.h"

namespace pearl {
namespace {

/// One tool's cells, by the names of their columns.
class Row final {
public:
    Row(CSVParse* table, unsigned int index) : table_(table), index_(index) {}

    std::string text(const std::string& column) const { return table_->getDatas(index_, column); }

    // Text that is no number reads as 0, and so does a negative one. The upper limit of 1048576 is
    // applied while the value is still a long, so the cast to int cannot overflow.
    int number(const std::string& column) const {
        return static_cast<int>(std::clamp(std::strtol(text(column).c_str(), nullptr, 10), 0L, 1L << 20));
    }

    Vec2 point(const std::string& column) const {
        std::vector<std::string> parts;
        if (!FrameWorkHelper::splitWithForm(text(column), parts) || parts.size() < 2) return {};
        const Vec2 point{std::strtof(parts[0].c_str(), nullptr), std::strtof(parts[1].c_str(), nullptr)};
        // strtof also accepts words such as "inf" and "nan", and a point with such a part is
        // replaced by the default one.
        return std::isfinite(point.length()) ? point : Vec2{};
    }

private:
    CSVParse* table_;
    unsigned int index_;
};

Tool* makeTool(const Row& row, Node* target) {
    Tool* tool = Tool::create(row.text("defaultImg"), row.text("selectImg"), row.text("useImg"));
    // Leaves before any effect is added to the manager, so a failed row leaves nothing behind
    // there.
    if (!tool) return nullptr;
    tool->setToolTag(row.text("tag"));
    tool->setDragPoint(row.point("dragPoint"));
    tool->setResponsePoint(row.point("responsePoint"));
    tool->setActionPoint(row.point("actionPoint"));

    ToolManager* manager = ToolManager::getInstance();
    tool->setDefaultState(manager->addDefaultEffect(row.text("defaultEffect")));
    tool->setBeforeState(manager->addBeforeEffect(row.text("beforeEffect")));
    tool->setUsingState(manager->addUsingEffect(row.text("usingEffect")));
    tool->setAfterState(manager->addAfterEffect(row.text("afterEffect")));
    tool->setClickState(manager->addClickEffect(row.text("clickEffect")));
    tool->setLogicCode(manager->addLogic(row.text("logic")));

    tool->setLogicData({.target = target,
                        .boneName = row.text("boneName"),
                        .brushPath = row.text("brushPath"),
                        .targetPath = row.text("targetPath"),
                        .particle = row.text("particle"),
                        .soundLoop = row.text("soundLoop"),
                        .soundClick = row.text("soundClick")});
    return tool;
}

}  // namespace

void loadToolTable(const std::string& path, ToolPageControl* shelf, Node* target,
                   const std::function<void(Tool*)>& added) {
    CSVParse* table = CSVParse::create(path);
    if (!table) return;
    // Row 0 is not read as a tool: a count of 4 gives rows 1, 2 and 3, and a count of 0 gives
    // none.
    for (unsigned int index = 1; index < table->getRows(); ++index) {
        const Row row(table, index);
        Tool* tool = makeTool(row, target);
        if (!tool) {
            Log::badFile(path, formatted("row %d names no defaultImg", index));
            continue;
        }
        // The column counts pages from 1 and addTool from 0, so a 3 becomes 2. A cell that reads
        // as 0 becomes -1, which addTool takes as the first page.
        shelf->addTool(tool, row.number("page") - 1);
        ToolManager::getInstance()->registerTool(tool);
        // Comes last, so the listener gets a tool that is already on its page and registered.
        if (added) added(tool);
    }
}

}  // namespace pearl
