/*
 * Covers how finished pictures are stored in numbered slots, each a picture with a smaller icon
 * beside it, and how the store recovers from failed or interrupted saves. A folder with room takes
 * its lowest free slot; a full one is overwritten in a ring whose position is kept in the
 * settings. New files are first written beside the old ones with the ending ".new" and then moved
 * into place. Replacing store_ with a new FileManager stands for a restart, and that is when
 * unfinished saves are completed.
 */
#include <algorithm>
#include <filesystem>

#include "Classes/manage/FileManager.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;

constexpr Color kRed{255, 0, 0};

class CreationsTest : public EngineTest {
protected:
    CreationsTest() { openStage(); }

    /// Returns the stored slot.
    int save(const std::string& folder, Color color = kWhite) {
        RenderTexture* picture = RenderTexture::create({20, 20});
        picture->clear(color);
        store_.saveFile(picture, folder, 0.5f);
        // The result of saveFile() is not looked at: after a failed save this is still the slot of
        // the last save that worked.
        return folder == "earingDIY" ? store_.getEarDiyIndex() : store_.getIndex();
    }

    void fill(const std::string& folder) {
        for (int slot = 1; slot <= FileManager::kSlots; ++slot) ASSERT_EQ(save(folder), slot);
    }

    static std::string path(const std::string& file) { return Files::get().getWritablePath() + file; }

    /// With a folder in the way of the settings' draft, no setting can be written.
    static void blockSettings() { fs::create_directories(path("settings.json.draft")); }

    /// As on the next start, with the settings writable again.
    void restart() {
        // The order counts: the settings must be writable and read afresh before the new
        // FileManager starts, since it may finish a stopped save and store its slot.
        fs::remove_all(path("settings.json.draft"));
        Settings::get().reload();
        store_ = FileManager();
    }

    FileManager store_;
};

TEST_F(CreationsTest, FullFoldersShareOneRingButEarringsHaveTheirOwn) {
    for (const char* folder : {"crown", "necklace", "earingDIY"}) fill(folder);
    // The crown and necklace folders advance one ring together, so crown gets 1, necklace 2 and
    // crown 3, while the earrings start at 1 on their own.
    EXPECT_EQ(save("crown"), 1);
    EXPECT_EQ(save("necklace"), 2);
    EXPECT_EQ(save("earingDIY"), 1);
    EXPECT_EQ(save("crown"), 3);

    // The ring's position comes from the settings and not from the object, so the new store goes
    // on with 4.
    store_ = FileManager();
    for (const int slot : {4, 5, 1}) EXPECT_EQ(save("crown"), slot);
    EXPECT_EQ(save("earingDIY"), 2);
}

TEST_F(CreationsTest, ASaveIntoAFolderWithRoomLeavesTheSharedRingWhereItWas) {
    fill("crown");
    EXPECT_EQ(save("crown"), 1);
    // The necklaces fill free slots 1 and 2 without moving the ring, which still stands at 1. The
    // next crown therefore goes to 2; a ring that followed the latest save would give 3.
    EXPECT_EQ(save("necklace"), 1);
    EXPECT_EQ(save("necklace"), 2);
    EXPECT_EQ(save("crown"), 2);
}

TEST_F(CreationsTest, ListsWholePairsBySlotAndFillsTheLowestGap) {
    fill("crown");
    // Slots 2 and 4 lose their picture and slot 3 its icon, so only 1 and 5 are whole pairs.
    for (const char* file : {"crown/2.png", "crown/4.png", "crown/icon/3.png"}) fs::remove(path(file));
    std::vector<std::string> pictures, icons;
    store_.loadFile(pictures, icons, "unheard of");
    store_.loadFile(pictures, icons, "crown");
    EXPECT_THAT(pictures, ElementsAre(EndsWith("crown/1.png"), EndsWith("crown/5.png")));
    EXPECT_THAT(icons, ElementsAre(EndsWith("icon/1.png"), EndsWith("icon/5.png")));
    EXPECT_EQ(save("crown"), 2);
    // Slot 3 is passed over: its picture is still there, so it counts as taken even though it is
    // not listed.
    EXPECT_EQ(save("crown"), 4);
}

TEST_F(CreationsTest, TheIconIsTheUprightPictureScaledAndMoved) {
    RenderTexture* picture = RenderTexture::create({40, 40});
    // Fills the lower half of the picture, with y counted from the bottom.
    picture->paint(ColorLayer::create(kRed, {40, 20}));
    ASSERT_TRUE(store_.saveFile(picture, "crown", 0.5f, {0, -5}));

    const Image saved = Image::load(path("crown/1.png")).value();
    const Image icon = Image::load(path("crown/icon/1.png")).value();
    EXPECT_EQ(pixelAt(saved, {20, 15}), kRed);
    EXPECT_EQ(pixelAt(saved, {20, 25}), kTransparent);
    EXPECT_EQ(icon.getSize(), (Size{20, 20}));
    EXPECT_EQ(pixelAt(icon, {10, 2}), kRed);
    // At half size the red is 10 high, and the move by -5 leaves 5 of it. Without the move, y = 7
    // would still be red.
    EXPECT_EQ(pixelAt(icon, {10, 7}), kTransparent);
}

TEST_F(CreationsTest, AFailedSaveLeavesTheEarlierPictureTheStoredSlotAndTheRing) {
    fill("crown");
    fs::remove(path("crown/icon/1.png"));
    // A folder that is not empty cannot be replaced by a file, so moving the icon into place
    // fails.
    fs::create_directories(path("crown/icon/1.png/in the way"));
    EXPECT_EQ(save("crown", kRed), 5);
    expectError("icon/1.png");
    EXPECT_EQ(Image::load(path("crown/1.png"))->at(0, 0), kWhite);
    // Five pictures and the icon folder: no draft is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(path("crown")), {}), FileManager::kSlots + 1);

    fs::remove_all(path("crown/icon/1.png"));
    // The failed save did not use up its turn, so slot 1 comes round again.
    EXPECT_EQ(save("crown", kRed), 1);
    EXPECT_EQ(Image::load(path("crown/1.png"))->at(0, 0), kRed);
}

TEST_F(CreationsTest, ASaveWhoseSlotCannotBeStoredFailsAndTheNextStartSavesOverTheOldest) {
    fill("crown");
    blockSettings();
    RenderTexture* picture = RenderTexture::create({20, 20});
    picture->clear(kRed);
    EXPECT_FALSE(store_.saveFile(picture, "crown", 0.5f));
    expectError("settings.json");
    // The slot could not be written to the settings, so memory must not run ahead of them and
    // still says 5.
    EXPECT_EQ(store_.getIndex(), FileManager::kSlots);
    EXPECT_EQ(Image::load(path("crown/1.png"))->at(0, 0), kWhite);
    EXPECT_EQ(std::distance(fs::directory_iterator(path("crown")), {}), FileManager::kSlots + 1);

    restart();
    EXPECT_EQ(save("crown", kRed), 1);
    EXPECT_EQ(save("crown"), 2);
    EXPECT_EQ(Image::load(path("crown/1.png"))->at(0, 0), kRed);
}

TEST_F(CreationsTest, AStoppedSaveWhoseSlotCannotBeStoredWaitsAsideAndKeepsItsSlot) {
    save("crown");
    save("crown");
    // Both drafts of slot 3 are complete but neither has been moved, as when the program stops
    // just before that step.
    Image(10, 10, kRed).save(path("crown/icon/3.png.new"));
    Image(20, 20, kRed).save(path("crown/3.png.new"));
    blockSettings();
    store_ = FileManager();
    expectError("settings.json");
    // The slot cannot be stored yet, so the finished draft stays aside and does not appear as a
    // picture.
    EXPECT_FALSE(fs::exists(path("crown/3.png")));
    RenderTexture* picture = RenderTexture::create({20, 20});
    picture->clear(kWhite);
    // A new save must not take slot 3 from the waiting draft. Its picture is white, so the red
    // found after the restart proves that the draft was kept.
    EXPECT_FALSE(store_.saveFile(picture, "crown", 0.5f));

    restart();
    EXPECT_EQ(store_.getIndex(), 3);
    EXPECT_EQ(Image::load(path("crown/3.png"))->at(0, 0), kRed);
    EXPECT_EQ(Image::load(path("crown/icon/3.png"))->at(0, 0), kRed);
    EXPECT_EQ(save("crown"), 4);
}

TEST_F(CreationsTest, SavesUnderWayTakeSlotsOfTheirOwnAndAreListedWhole) {
    constexpr Color kShades[] = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}, {50, 0, 0}, {60, 0, 0}};
    // Large enough that its files are still being written when the folder is read.
    RenderTexture* picture = RenderTexture::create({400, 400});
    std::vector<std::shared_future<bool>> saves;
    for (const Color shade : kShades) {
        // The same texture is repainted for each save, so startSaving() has to copy its pixels
        // before it returns.
        picture->clear(shade);
        saves.push_back(store_.startSaving(picture, "crown", 0.5f));
        ASSERT_TRUE(saves.back().valid());
    }

    std::vector<std::string> pictures, icons;
    // Read before waiting for a single save: the list must still hold complete pairs of the newest
    // pictures.
    store_.loadFile(pictures, icons, "crown");
    ASSERT_EQ(pictures.size(), FileManager::kSlots);
    // The sixth went round the ring, over the first.
    for (int slot = 1; slot <= FileManager::kSlots; ++slot) {
        const Color shown = slot == 1 ? kShades[5] : kShades[slot - 1];
        EXPECT_EQ(Image::load(pictures[slot - 1])->at(0, 0), shown) << slot;
        EXPECT_EQ(Image::load(icons[slot - 1])->at(0, 0), shown) << slot;
    }
    // get() waits for each save to end and gives its result.
    EXPECT_TRUE(std::ranges::all_of(saves, &std::shared_future<bool>::get));
    EXPECT_EQ(store_.getIndex(), 1);
    // No picture means no save, which shows as a future without a state; calling get() on that one
    // would be undefined.
    EXPECT_FALSE(store_.startSaving(nullptr, "crown", 0.5f).valid());
}

TEST_F(CreationsTest, ASaveThatStoppedBetweenIconAndPictureIsFinishedAndTheRingGoesOnFromIt) {
    fill("crown");
    Image(10, 10, kRed).save(path("crown/icon/1.png"));
    // The icon is already in place and the picture still a draft, so the save stopped between the
    // two moves and can be finished.
    Image(20, 20, kRed).save(path("crown/1.png.new"));
    // This one had not got as far as its picture.
    Image(10, 10, kRed).save(path("crown/icon/2.png.new"));

    store_ = FileManager();
    std::vector<std::string> pictures, icons;
    store_.loadFile(pictures, icons, "crown");
    EXPECT_EQ(Image::load(pictures.at(0))->at(0, 0), kRed);
    // An icon draft without a picture draft is not enough to finish a save, so slot 2 keeps its
    // white icon.
    EXPECT_EQ(Image::load(icons.at(1))->at(0, 0), kWhite);
    EXPECT_EQ(save("crown"), 2);
}

}  // namespace
}  // namespace pearl
