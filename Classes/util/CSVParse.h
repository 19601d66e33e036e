#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace pearl {

/// A table of texts read from a CSV file. Row 0 is the header; blank lines are no rows.
class CSVParse final : public Object {
public:
    /// Null, and logged, when the file is missing or empty. One that stops within a line is logged, and read as far as
    /// it goes.
    static CSVParse* create(const std::string& path);

    explicit CSVParse(std::string_view bytes);

    /// The header included.
    unsigned int getRows() const { return static_cast<unsigned int>(rows_.size()); }
    /// "" for a cell that is not there. The text goes with the table.
    const char* getData(unsigned int row, unsigned int col) const;
    /// The cell under the header `name`.
    const char* getDatas(unsigned int row, std::string_view name) const;
    /// The first header cell of that name, among as many as `row` has cells; -1 when there is none.
    int findColsData(unsigned int row, std::string_view name) const;

private:
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace pearl
