#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "Classes/manage/FileManager.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

namespace fs = std::filesystem;

constexpr int kSeries = 8;
constexpr int kKillsInSeries = 25;
constexpr const char* kFolders[] = {"crown", "earingDIY"};
constexpr const char* kEarlierSetting = "set before the first kill";

/// Both are set in the process that is to be killed: where it saves, and the number of its first save.
constexpr const char* kVictimsFolder = "PEARL_VICTIMS_FOLDER";
constexpr const char* kVictimsNumber = "PEARL_VICTIMS_NUMBER";
/// The descriptor on which it reports each save that has returned.
constexpr int kReports = 100;

struct Report {
    int number;
    int slot;
};

const char* folderOf(int number) {
    return kFolders[number % std::size(kFolders)];
}

/// A creation is one colour, which spells the number of its save.
Color colorOf(int number) {
    return {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8), 0};
}

int numberOn(const std::string& picture) {
    const std::optional<Image> image = Image::load(picture);
    const Color color = image ? pixelAt(*image, image->getSize().center()) : kBlack;
    return color.r | color.g << 8;
}

class KilledWhileSaving : public EngineTest, public testing::WithParamInterface<int> {
protected:
    /// The number on each creation, by its folder and slot.
    using Shelves = std::map<std::pair<std::string, int>, int>;

    [[noreturn]] void saveUntilKilled(const char* writable, int number) {
        Files::get().setWritablePath(writable);
        Settings::get().reload();
        openStage({64, 64});
        FileManager store;
        RenderTexture* picture = RenderTexture::create({64, 64});
        for (;; ++number) {
            picture->clear(colorOf(number));
            if (!store.saveFile(picture, folderOf(number), 0.5f)) _exit(1);
            Settings::get().setInt("number", number);
            const Report report{number, folderOf(number) == kFolders[0] ? store.getIndex() : store.getEarDiyIndex()};
            if (write(kReports, &report, sizeof report) < 0) _exit(1);
        }
    }

    /// Runs this very test in a new process, where it saves instead.
    pid_t startVictim(int reports) const {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string program = fs::read_symlink("/proc/self/exe");
        std::string filter = formatted("--gtest_filter=%s.%s", test->test_suite_name(), test->name());
        std::string quiet = "--gtest_brief=1";
        char* const arguments[] = {program.data(), filter.data(), quiet.data(), nullptr};

        // The victim gets no chance to remove its sandbox, so that is made inside ours.
        std::string added[] = {formatted("%s=%s", kVictimsFolder, writable_),
                               formatted("%s=%d", kVictimsNumber, lastSave_ + 1),
                               "TMPDIR=" + fs::path(writable_ + "..").lexically_normal().string()};
        std::vector<char*> variables;
        for (std::string& variable : added) variables.push_back(variable.data());
        for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
        variables.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, reports, kReports);
        pid_t victim = 0;
        const int error = posix_spawn(&victim, program.c_str(), &actions, nullptr, arguments, variables.data());
        posix_spawn_file_actions_destroy(&actions);
        if (error) throw std::system_error(error, std::generic_category(), program);
        return victim;
    }

    bool takeReport(int reports) {
        Report report{};
        if (read(reports, &report, sizeof report) != sizeof report) return false;
        shelves_[{folderOf(report.number), report.slot}] = lastSave_ = report.number;
        return true;
    }

    /// Times one save of a new victim, to kill it at any point of the next two however fast the disk is.
    void killOnce() {
        int ends[2];
        ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
        const pid_t victim = startVictim(ends[1]);
        close(ends[1]);

        takeReport(ends[0]);
        const auto start = std::chrono::steady_clock::now();
        takeReport(ends[0]);
        const auto oneSave = std::chrono::steady_clock::now() - start;
        std::this_thread::sleep_for(oneSave * std::uniform_real_distribution(0.0, 2.0)(dice_));
        kill(victim, SIGKILL);

        int status = 0;
        waitpid(victim, &status, 0);
        while (takeReport(ends[0])) continue;
        close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the victim has ended by itself";
    }

    static Shelves readShelves() {
        Shelves shelves;
        for (const char* folder : kFolders) {
            std::vector<std::string> pictures, icons;
            FileManager().loadFile(pictures, icons, folder);
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                const int number = shelves[{folder, std::stoi(fs::path(pictures[i]).stem())}] = numberOn(pictures[i]);
                EXPECT_EQ(numberOn(icons[i]), number) << icons[i] << " shows another creation";
            }
        }
        return shelves;
    }

    /// The save that was under way may have taken its slot or not. Nothing else may differ.
    void expectNothingLost() {
        const int interrupted = lastSave_ + 1;
        const Shelves found = readShelves();
        const auto taken = std::ranges::find(found, interrupted, &Shelves::value_type::second);
        if (taken != found.end()) shelves_[taken->first] = interrupted;
        EXPECT_EQ(found, shelves_);

        Settings::get().reload();
        EXPECT_TRUE(Settings::get().getBool(kEarlierSetting));
        EXPECT_THAT(Settings::get().getInt("number"), testing::AnyOf(lastSave_, interrupted));
        for (const fs::path& file : fs::recursive_directory_iterator(writable_)) {
            EXPECT_TRUE(file.extension() != ".png" || Image::load(file)) << file << " is half written";
        }
        lastSave_ = interrupted;
    }

    const std::string writable_ = Files::get().getWritablePath();
    std::mt19937 dice_{static_cast<unsigned int>(GetParam())};
    Shelves shelves_;
    int lastSave_ = 0;
};

TEST_P(KilledWhileSaving, LosesNothingEarlierAndLeavesNoHalfOfACreation) {
    const char* writable = std::getenv(kVictimsFolder);
    const char* number = std::getenv(kVictimsNumber);
    if (writable && number) saveUntilKilled(writable, std::stoi(number));
    Settings::get().setBool(kEarlierSetting, true);
    for (int kills = 0; kills < kKillsInSeries && !HasFailure(); ++kills) {
        ASSERT_NO_FATAL_FAILURE(killOnce());
        expectNothingLost();
    }
    EXPECT_EQ(shelves_.size(), std::size(kFolders) * FileManager::kSlots);
}

INSTANTIATE_TEST_SUITE_P(Series, KilledWhileSaving, testing::Range(0, kSeries));

}  // namespace
}  // namespace pearl
