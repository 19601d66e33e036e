/*
 * Cuts the bytes of a file into lines and each line into cells, then answers lookups by number or
 * by header name. Rows keep the number of cells their lines had, so a column is checked against
 * its own row. A lookup outside the table gives "" or -1.
 */
#include "Classes/util/CSVParse.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

constexpr char kSeparator = ',';
constexpr char kQuote = '"';

std::vector<std::string> cellsOf(std::string_view line) {
    std::vector<std::string> cells;
    // The end itself is still a start, so "a," gives two cells, the second one empty. In a,"b,c",d
    // the cells start at 0, 2 and 8, and the quoted comma does not split.
    for (std::size_t start = 0; start <= line.size();) {
        const std::string_view rest = line.substr(start);
        if (!rest.starts_with(kQuote)) {
            start += cells.emplace_back(rest.substr(0, rest.find(kSeparator))).size() + 1;
        } else if (const auto closing = rest.find(kQuote, 1); closing != std::string_view::npos) {
            cells.emplace_back(rest.substr(1, closing - 1));
            // Whatever follows the closing quote counts as the separator.
            start += closing + 2;
        } else {
            // A quote that is never closed gives an empty cell, and reading goes on right after
            // it: "ab becomes an empty cell and ab.
            cells.emplace_back();
            ++start;
        }
    }
    return cells;
}

}  // namespace

CSVParse* CSVParse::create(const std::string& path) {
    const auto bytes = Files::get().read(path);
    if (!bytes || bytes->empty()) {
        Log::badFile(path, "the table is missing or empty");
        return nullptr;
    }
    if (!bytes->ends_with('\n') && !bytes->ends_with('\r')) {
        Log::badFile(path, "the last line has no end, so the table may be cut short");
    }
    return make<CSVParse>(*bytes);
}

CSVParse::CSVParse(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
        // Between "\r" and "\n" lies an empty line, which is dropped here, so both kinds of line
        // end give the same rows.
        if (!line.empty()) rows_.push_back(cellsOf(line));
        // The last line may have no end to skip, hence the limit.
        bytes.remove_prefix(std::min(line.size() + 1, bytes.size()));
    }
}

const char* CSVParse::getData(unsigned int row, unsigned int col) const {
    return row < rows_.size() && col < rows_[row].size() ? rows_[row][col].c_str() : "";
}

const char* CSVParse::getDatas(unsigned int row, std::string_view name) const {
    // Row 0 is passed so that the whole header is searched; getData() then checks the length of
    // the row that is wanted.
    const int col = findColsData(0, name);
    return col < 0 ? "" : getData(row, col);
}

int CSVParse::findColsData(unsigned int row, std::string_view name) const {
    if (row >= rows_.size()) return -1;
    const auto& header = rows_.front();
    for (std::size_t col = 0; col < std::min(header.size(), rows_[row].size()); ++col) {
        if (header[col] == name) return static_cast<int>(col);
    }
    return -1;
}

}  // namespace pearl
