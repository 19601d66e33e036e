#pragma once

#include <functional>
#include <string>

namespace pearl {

class Node;
class Tool;
class ToolPageControl;

/// Puts a tool on `shelf` for each row of a tool table (docs/tools.md), to work on `target`, and registers it with
/// the `ToolManager`, which must have its parent by now. `added` then hears of the tool. A table that cannot be read
/// adds nothing, and a row without a normal picture is logged and skipped.
void loadToolTable(const std::string& path, ToolPageControl* shelf, Node* target,
                   const std::function<void(Tool*)>& added = {});

}  // namespace pearl
