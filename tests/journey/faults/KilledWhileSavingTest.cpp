#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "Classes/manage/FileManager.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/EngineTest.h"

namespace {

/// How many renames a process makes before it is killed at the next; none, while it is 0. Each step of a save ends
/// with one, since every file is written beside its place and then renamed into it.
std::atomic<int> renamesBeforeKill = 0;

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto next = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (renamesBeforeKill > 0 && --renamesBeforeKill == 0) raise(SIGKILL);
    return next(from, to);
}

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

/// Runs the current test in a new process, with the variables added, and `reports` as its descriptor kReports.
pid_t startThisTestAgain(std::vector<std::string> added, int reports = -1) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string program = fs::read_symlink("/proc/self/exe");
    std::string filter = formatted("--gtest_filter=%s.%s", test->test_suite_name(), test->name());
    std::string quiet = "--gtest_brief=1";
    char* const arguments[] = {program.data(), filter.data(), quiet.data(), nullptr};

    // The victim gets no chance to remove its sandbox, so that is made inside ours.
    added.push_back("TMPDIR=" + fs::path(Files::get().getWritablePath() + "..").lexically_normal().string());
    std::vector<char*> variables;
    for (std::string& variable : added) variables.push_back(variable.data());
    for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
    variables.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (reports >= 0) posix_spawn_file_actions_adddup2(&actions, reports, kReports);
    pid_t victim = 0;
    const int error = posix_spawn(&victim, program.c_str(), &actions, nullptr, arguments, variables.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::system_error(error, std::generic_category(), program);
    return victim;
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

    pid_t startVictim(int reports) const {
        return startThisTestAgain(
            {formatted("%s=%s", kVictimsFolder, writable_), formatted("%s=%d", kVictimsNumber, lastSave_ + 1)},
            reports);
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
        // Read as the game's next start does, which may finish the save and store its slot.
        Settings::get().reload();
        const Shelves found = readShelves();
        const auto taken = std::ranges::find(found, interrupted, &Shelves::value_type::second);
        if (taken != found.end()) shelves_[taken->first] = interrupted;
        EXPECT_EQ(found, shelves_);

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

/// A folder, and the slot of it that the ring names as the oldest once the shelves are filled.
struct Oldest {
    const char* folder;
    int slot;

    friend void PrintTo(const Oldest& oldest, std::ostream* stream) {
        *stream << oldest.folder << ", slot " << oldest.slot;
    }
};

/// Where the victim saves, and before which of its renames it is killed.
constexpr const char* kVictimsStep = "PEARL_VICTIMS_STEP";
constexpr const char* kVictimsShelf = "PEARL_VICTIMS_SHELF";

class KilledAtEachStepOfASave : public EngineTest, public testing::WithParamInterface<Oldest> {
protected:
    /// Every file of the writable folder by its path there, but the settings, which every save changes.
    using Contents = std::map<std::string, std::string>;

    static constexpr int kInterrupted = 100;
    static constexpr int kNext = 101;

    [[noreturn]] void saveOnceUntilKilled(const char* writable, const char* folder, int step) {
        Files::get().setWritablePath(writable);
        Settings::get().reload();
        openStage({64, 64});
        FileManager store;
        renamesBeforeKill = step;
        _exit(store.saveFile(pictureOf(kInterrupted), folder, 0.5f) ? 0 : 1);
    }

    static RenderTexture* pictureOf(int number) {
        RenderTexture* picture = RenderTexture::create({64, 64});
        picture->clear(colorOf(number));
        return picture;
    }

    /// The shared ring is left at 2 by the crown's last save, and that of the earrings at 5.
    void fillShelves() {
        openStage({64, 64});
        FileManager store;
        int number = 0;
        for (const auto& [folder, saves] : {std::pair{"necklace", 3}, {"earingDIY", 10}, {"crown", 7}}) {
            for (int save = 0; save < saves; ++save) ASSERT_TRUE(store.saveFile(pictureOf(++number), folder, 0.5f));
        }
    }

    Contents readFiles() const {
        Contents files;
        for (const fs::path& file : fs::recursive_directory_iterator(writable_)) {
            if (fs::is_regular_file(file)) files[file.lexically_relative(writable_)] = *Files::get().read(file);
        }
        return files;
    }

    void putBack(const Contents& files) const {
        fs::remove_all(writable_);
        for (const auto& [file, bytes] : files) {
            fs::create_directories(fs::path(writable_ + file).parent_path());
            Files::write(writable_ + file, bytes);
        }
        Settings::get().reload();
    }

    /// False once the victim has saved without being killed.
    bool killAt(int step) const {
        const pid_t victim = startThisTestAgain({formatted("%s=%s", kVictimsFolder, writable_),
                                                 formatted("%s=%s", kVictimsShelf, GetParam().folder),
                                                 formatted("%s=%d", kVictimsStep, step)});
        int status = 0;
        waitpid(victim, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return false;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the victim has failed to save";
        return true;
    }

    /// Which creation the picture and the icon of the slot show: 0 when it is free, and -1 when they differ.
    int numberIn(int slot) const {
        const std::string picture = formatted("%s%s/%d.png", writable_, GetParam().folder, slot);
        const std::string icon = formatted("%s%s/icon/%d.png", writable_, GetParam().folder, slot);
        if (!fs::exists(picture) && !fs::exists(icon)) return 0;
        return numberOn(picture) == numberOn(icon) ? numberOn(picture) : -1;
    }

    const std::string writable_ = Files::get().getWritablePath();
};

TEST_P(KilledAtEachStepOfASave, TheNextSaveReplacesTheOldestAndNothingElse) {
    const char* writable = std::getenv(kVictimsFolder);
    const char* step = std::getenv(kVictimsStep);
    if (writable && step) saveOnceUntilKilled(writable, std::getenv(kVictimsShelf), std::stoi(step));

    ASSERT_NO_FATAL_FAILURE(fillShelves());
    const Contents before = readFiles();
    const int oldest = GetParam().slot;
    const std::string settings = "settings.json";
    bool killed = true;
    int steps = 0;
    while (killed && steps < 20) {
        SCOPED_TRACE(formatted("killed before rename %d", ++steps));
        putBack(before);
        killed = killAt(steps);
        // As the game does on its next start: the creations are listed, and then one more is saved.
        FileManager store;
        std::vector<std::string> pictures, icons;
        store.loadFile(pictures, icons, GetParam().folder);
        const bool taken = numberIn(oldest) == kInterrupted;
        EXPECT_TRUE(taken || killed) << "the whole save has been lost";
        ASSERT_TRUE(store.saveFile(pictureOf(kNext), GetParam().folder, 0.5f));

        const int replaced = taken ? oldest % FileManager::kSlots + 1 : oldest;
        EXPECT_EQ(numberIn(replaced), kNext);
        Contents after = readFiles();
        Contents expected = before;
        for (Contents* files : {&after, &expected}) {
            files->erase(settings);
            for (const int slot : std::set{oldest, replaced}) {
                for (const char* file : {"%s/%d.png", "%s/icon/%d.png"})
                    files->erase(formatted(file, GetParam().folder, slot));
            }
        }
        EXPECT_EQ(after, expected) << "another picture or icon has changed";
    }
    EXPECT_GE(steps, 5) << "a save writes icon, picture and slot, and then moves icon and picture";
}

INSTANTIATE_TEST_SUITE_P(Folders, KilledAtEachStepOfASave,
                         testing::Values(Oldest{"crown", 3}, Oldest{"earingDIY", 1}, Oldest{"necklace", 4}),
                         [](const testing::TestParamInfo<Oldest>& row) { return std::string(row.param.folder); });

}  // namespace
}  // namespace pearl
