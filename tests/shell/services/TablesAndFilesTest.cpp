/*
 * Pins down the small parsers and file helpers at their edges: tables of comma-separated cells,
 * lists in braces, paths and folders. Bad input has a fixed answer in each case, such as an empty
 * text, false, -1 or null, and callers can rely on getting that. File tests work in the storage
 * folder on real files, and one step builds on the folders made by the one before.
 */
#include <filesystem>

#include "Classes/util/CSVParse.h"
#include "Classes/util/FileUtility.h"
#include "Classes/util/FrameWorkHelper.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

using Texts = std::vector<std::string>;
using TablesAndFilesTest = EngineTest;

TEST_F(TablesAndFilesTest, EveryKindOfLineEndGivesTheSameTable) {
    for (const std::string end : {"\r", "\n", "\r\n"}) {
        // Two header cells share a name, one line is blank and the last row is short. The blank
        // line is dropped, which leaves rows 0 to 2 with the header as row 0.
        putAsset("table.csv", "id,name,id" + end + "1,comb,9" + end + end + "2" + end);
        const CSVParse* table = CSVParse::create("table.csv");
        ASSERT_EQ(table->getRows(), 3U);
        EXPECT_STREQ(table->getDatas(1, "name"), "comb");
        // The first of the two id columns answers; the second has no cell in this row and would
        // give an empty text.
        EXPECT_STREQ(table->getDatas(2, "id"), "2");
        EXPECT_STREQ(table->getDatas(2, "name"), "");
        EXPECT_STREQ(table->getDatas(1, "Name"), "");
        // A row past the end gives an empty text and not null, so the result can be used as a
        // string unchecked.
        EXPECT_STREQ(table->getDatas(3, "id"), "");
    }
    EXPECT_EQ(CSVParse::create("absent.csv"), nullptr);
    expectError("absent.csv");
}

TEST_F(TablesAndFilesTest, CutsALineIntoCells) {
    const std::pair<const char*, Texts> cases[] = {
        {"a,, c", {"a", "", " c"}},    {R"("x,y",z)", {"x,y", "z", ""}}, {R"("ab"x,c)", {"ab", "", "c"}},
        {R"(a,"b,c)", {"a", "", "b"}}, {R"(a,"b")", {"a", "b", ""}},
    };
    for (const auto& [line, cells] : cases) {
        const CSVParse* table = make<CSVParse>(line);
        EXPECT_EQ((Texts{table->getData(0, 0), table->getData(0, 1), table->getData(0, 2)}), cells) << line;
    }
    // getData() gives an empty text both for an empty cell and for a missing one; the search tells
    // them apart. A comma at the end opens a third, empty cell at index 2, while a closing quote
    // at the end opens none.
    EXPECT_EQ(make<CSVParse>("a,b,")->findColsData(0, ""), 2);
    EXPECT_EQ(make<CSVParse>(R"(a,"b")")->findColsData(0, ""), -1);
}

TEST_F(TablesAndFilesTest, SplitsAListInBraces) {
    // Only what stands between the braces is cut, and empty pieces are kept, also after the last
    // comma. Empty, missing, reversed or doubled braces give false and no pieces.
    const std::pair<const char*, Texts> cases[] = {
        {"{1,,3,}", {"1", "", "3", ""}},
        {"a{4}b", {"4"}},
        {"", {}},
        {"{}", {}},
        {"1,2", {}},
        {"}1{", {}},
        {"1}", {}},
        {"{{1}}", {}},
    };
    for (const auto& [text, expected] : cases) {
        Texts pieces;
        EXPECT_EQ(FrameWorkHelper::splitWithForm(text, pieces), !expected.empty()) << text;
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST_F(TablesAndFilesTest, JoinsAndCutsPathsWithinTheirBuffer) {
    // Room for five characters and the closing zero: "ab/cd" just fits, while "ab/cde" is one too
    // long and leaves an empty text instead of a cut path.
    char path[6];
    EXPECT_TRUE(FileUtility::getFilePath("ab/", "cd", path));
    EXPECT_STREQ(path, "ab/cd");
    EXPECT_FALSE(FileUtility::getFilePath("ab", "cde", path));
    EXPECT_STREQ(path, "");
    EXPECT_EQ(FileUtility::getFileDirectory("/a/b.png"), "/a");
    // A path that does not start with a slash comes back unchanged.
    EXPECT_EQ(FileUtility::getFileDirectory("a/b.png"), "a/b.png");
}

TEST_F(TablesAndFilesTest, MakesOneLevelAndEmptiesAFolderWithoutFollowingLinks) {
    const std::string root = FileUtility::getStoragePath();
    // The parent is missing, and only the last level is ever made. In the list below "a" comes
    // twice because a folder that already exists counts as success.
    EXPECT_FALSE(FileUtility::createDirectory(root + "a/b"));
    for (const char* dir : {"a", "a", "a/b", "kept"}) EXPECT_TRUE(FileUtility::createDirectory(root + dir));
    for (const char* file : {"a/b/file", "kept/file"}) EXPECT_TRUE(FileUtility::createFile(root + file));
    EXPECT_FALSE(FileUtility::createDirectory(root + "kept/file"));
    // Emptying the folder must delete this link itself and leave alone the file that it leads to.
    std::filesystem::create_directory_symlink(root + "kept", root + "a/link");

    EXPECT_TRUE(FileUtility::removeDir(root + "a"));
    // The folder stays and only its contents go; is_empty() would throw if the folder were
    // missing.
    EXPECT_TRUE(std::filesystem::is_empty(root + "a"));
    EXPECT_TRUE(FileUtility::isFileExist(root + "kept/file"));
    // Not even root may remove this one.
    EXPECT_FALSE(FileUtility::removeDir("/proc/self/status"));
}

}  // namespace
}  // namespace pearl
