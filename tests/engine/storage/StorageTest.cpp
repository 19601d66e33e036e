/*
 * Checks how files are found and written and how settings survive reloading, damage and a full
 * disk. The fixture shares the engine's file and settings objects, and tests reach the same files
 * both through them and directly on disk. `reload` makes the settings forget what they hold in
 * memory, so a value read after it shows what was really stored.
 */
#include <fstream>

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

namespace fs = std::filesystem;

// The order of the members matters: the folder is asked of `files_`, and the settings path is
// built from the folder.
class StorageTest : public EngineTest {
protected:
    Files& files_ = Files::get();
    Settings& settings_ = Settings::get();
    const std::string folder_ = files_.getWritablePath();
    const std::string settingsFile_ = folder_ + "settings.json";
};

TEST_F(StorageTest, AFileIsLookedForInTheRootAndThenAlongTheSearchPaths) {
    // Each file contains its own path, so what is read tells which file was found.
    for (const char* path : {"a", "one/a", "one/b", "two/b", "one/c/inner", "two/c"}) putAsset(path, path);
    files_.addSearchPath("one/");
    files_.addSearchPath("two");

    EXPECT_EQ(files_.read("a"), "a");
    EXPECT_EQ(files_.read("b"), "one/b");
    // "one/c" is a folder, so the search passes over it and goes on to the next path.
    EXPECT_EQ(files_.read("c"), "two/c");
    EXPECT_EQ(files_.resolve("two/..//one/b"), files_.getAssetRoot() + "one/b");
    for (const char* none : {"", "one", "d", "/a"}) EXPECT_EQ(files_.read(none), std::nullopt) << none;
}

TEST_F(StorageTest, AFileThatComesAfterALookUpThatMissedIsFound) {
    const std::string asset = newAssetPath("late.png");
    EXPECT_FALSE(files_.exists("late.png"));
    ASSERT_TRUE(Files::write(asset, "late"));
    EXPECT_EQ(files_.read("late.png"), "late");

    // Such as a creation of the player's, which the game need not write itself.
    const std::string creation = folder_ + "late.png";
    EXPECT_FALSE(files_.exists(creation));
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // read. `Files` has no part in this write and cannot learn of it that way.
    std::ofstream(creation) << "made";
    EXPECT_EQ(files_.read(creation), "made");
}

TEST_F(StorageTest, AFullDiskLeavesEveryFileAsItWasAndTheSettingInMemory) {
    const std::string picture = folder_ + "1.png";
    ASSERT_TRUE(Image(4, 4, kWhite).save(picture));
    EXPECT_TRUE(settings_.setInt("slot", 1));
    const auto before = files_.read(picture);

    // Both start as true, so a false afterwards proves that the call ran and reported its failure.
    bool saved = true;
    bool stored = true;
    withFullDisk([&] {
        saved = Image(4, 4, kBlack).save(picture);
        stored = settings_.setInt("slot", 2);
    });

    EXPECT_FALSE(saved);
    EXPECT_FALSE(stored);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("1.png"), testing::HasSubstr("settings.json")));
    EXPECT_EQ(files_.read(picture), before);
    // Only the picture and the settings file: a failed save leaves no partial file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 2);
    EXPECT_EQ(settings_.getInt("slot"), 2);
    settings_.reload();
    EXPECT_EQ(settings_.getInt("slot"), 1);
}

TEST_F(StorageTest, SettingsComeBackFromDiskWithTheirTypes) {
    settings_.setBool("music", false);
    settings_.setInt("slot", -3);
    settings_.reload();
    // Saved after a reload, so these must be written together with the music and slot that were
    // read back.
    settings_.setFloat("volume", 0.1f);
    settings_.setFloat("designs", 2);
    settings_.reload();

    EXPECT_FALSE(settings_.getBool("music", true));
    EXPECT_EQ(settings_.getInt("slot"), -3);
    EXPECT_EQ(settings_.getFloat("volume"), 0.1f);
    EXPECT_EQ(settings_.getFloat("designs"), 2);
    // A stored bool is not taken for a number, so the fallback is given.
    EXPECT_EQ(settings_.getInt("music", 7), 7);
}

TEST_F(StorageTest, ADamagedSettingsFileIsSetAside) {
    // The last is whole, but far larger than any settings need.
    const std::string damagedFiles[] = {
        "",         R"({"slot": 4, "mus)", "[4]",
        "\xff\xfe", R"({"slot": 1e999})",  R"({"slot": 4})" + std::string(1 << 20, ' '),
    };
    for (const std::string& damaged : damagedFiles) {
        Files::write(settingsFile_, damaged);
        settings_.reload();
        // Some of these contain a readable slot of 4, but a damaged file counts as a whole and the
        // fallback applies.
        EXPECT_EQ(settings_.getInt("slot", 7), 7) << damaged.substr(0, 20);
        settings_.setInt("slot", 1);
        expectError("settings.json");
        // Looked at after a new setting was stored, so writing the fresh file must leave the copy
        // byte for byte as it was.
        EXPECT_EQ(files_.read(settingsFile_ + ".damaged"), damaged);
    }
}

TEST_F(StorageTest, AnUnusableValueCostsOnlyItsOwnSetting) {
    // The slot is beyond a 32-bit int and the volume beyond a float, whose largest value is about
    // 3.4e38.
    Files::write(settingsFile_, R"({"slot": 99999999999, "volume": 1e300, "name": "x", "music": true})");
    EXPECT_EQ(settings_.getInt("slot", 7), 7);
    EXPECT_EQ(settings_.getFloat("volume", 1), 1);
    EXPECT_TRUE(settings_.getBool("music"));
}

TEST_F(StorageTest, AJpegIsSavedOnWhiteAndOneCutShortIsDamaged) {
    Image image(64, 64);
    // Fills the upper 32 of 64 rows; the others keep the new image's pixels. JPEG has no
    // transparency, so those come back white, and its loss of detail calls for `isNear`.
    std::ranges::fill(image.getPixels().first(image.getPixels().size() / 2), Color{200, 40, 90, 255});
    ASSERT_TRUE(image.save(newAssetPath("photo.jpg")));

    const Image loaded = Image::load("photo.jpg").value();
    EXPECT_TRUE(isNear(loaded.at(5, 5), image.at(5, 5)));
    EXPECT_TRUE(isNear(loaded.at(5, 60), kWhite));

    const std::string bytes = files_.read("photo.jpg").value();
    // Without its last 20 bytes the picture must be refused, not returned partly decoded.
    putAsset("photo.jpg", bytes.substr(0, bytes.size() - 20));
    EXPECT_FALSE(Image::load("photo.jpg"));
    expectError("photo.jpg");
}

}  // namespace
}  // namespace pearl
