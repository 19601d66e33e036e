/*
 * Plays a round on storage that fails in one of three ways: a full disk, a plain file in place of
 * the writable directory, or saved files cut to half their length. Each test spoils the storage,
 * plays a silent round through the shared helper, and then checks both the logged errors and what
 * is left on disk.
 */
#include <filesystem>

#include "Classes/manage/FileManager.h"
#include "Classes/scene/common/Creations.h"
#include "Classes/util/PZAudioUtil.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/play/Tour.h"

namespace pearl {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* kFolders[] = {"crown", "necklace", "necklaceDIY", "earings", "earingDIY"};

class UnusableStorage : public GameTest {
protected:
    /// With every slot taken, each save would replace an earlier creation.
    static void fillEverySlot() {
        RenderTexture* picture = RenderTexture::create({80, 80});
        picture->clear(kWhite);
        for (const char* folder : kFolders) {
            for (int slot = 0; slot < FileManager::kSlots; ++slot) {
                ASSERT_TRUE(FileManager::getInstance()->saveFile(picture, folder, 0.5f));
            }
        }
    }

    // Maps each path to its bytes, so comparing two results shows changed, added and removed files
    // alike. Whatever cannot be read is left out.
    std::map<std::string, std::string> readEveryFile() const {
        std::map<std::string, std::string> files;
        for (const fs::path& file : fs::recursive_directory_iterator(writable_)) {
            if (const auto bytes = Files::get().read(file)) files[file] = *bytes;
        }
        return files;
    }

    void playWithoutSound() {
        tapInBar("btn_music");
        tapWidget("btn_Unfold");
        playRound(*this, 2);
        EXPECT_FALSE(PZAudioUtil::getInstance()->getAudioState());
    }

    void expectEverySaveToHaveFailed() {
        const std::vector<std::string> errors = takeErrors();
        // Each also holds for an empty list, so it is the checks below that require errors to have
        // been logged at all.
        EXPECT_THAT(errors, testing::Each(testing::StartsWith(writable_)));
        EXPECT_THAT(errors, testing::Contains(HasSubstr("settings.json")).Times(1));
        for (const char* folder : kFolders)
            EXPECT_THAT(errors, testing::Contains(HasSubstr(formatted("/%s/", folder))));
    }

    const std::string writable_ = Files::get().getWritablePath();
};

TEST_F(UnusableStorage, OnAFullDiskARoundIsPlayedAndEveryFileStaysAsItWas) {
    launchInto(SceneId::Reception);
    fillEverySlot();
    const auto before = readEveryFile();
    withFullDisk([this] { playWithoutSound(); });
    expectEverySaveToHaveFailed();
    EXPECT_EQ(readEveryFile(), before);
}

TEST_F(UnusableStorage, WithAFileInPlaceOfTheDirectoryARoundIsPlayed) {
    // The path ends in a slash, so its parent is the directory itself without the slash: "/a/b/"
    // gives "/a/b".
    const std::string file = fs::path(writable_).parent_path();
    fs::remove_all(file);
    Files::write(file, "in the way");
    launchInto(SceneId::Reception);
    playWithoutSound();
    expectEverySaveToHaveFailed();
    EXPECT_EQ(Files::get().read(file), "in the way");
}

TEST_F(UnusableStorage, WithEverySavedFileCutShortARoundIsPlayedAndItsCreationsAreKept) {
    launchInto(SceneId::Reception);
    fillEverySlot();
    // The loop runs over a finished map, so resizing does not disturb a directory walk. A file of
    // 1001 bytes keeps 500.
    for (const auto& [file, bytes] : readEveryFile()) fs::resize_file(file, bytes.size() / 2);
    // Makes the settings come from the file that has just been cut.
    Settings::get().reload();

    playWithoutSound();
    for (const char* folder : kFolders) EXPECT_THAT(loadCreations(folder).pictures, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(takeErrors(), testing::Each(testing::AllOf(testing::StartsWith(writable_), HasSubstr("damaged"))));
}

}  // namespace
}  // namespace pearl
