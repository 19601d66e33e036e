#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/render/PictureFile.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PngFiles.h"

namespace pearl {
namespace {

using namespace std::string_view_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kLargest = PictureFile::kLargestSide;
/// Reading and decoding on other threads take wall-clock time, which the frames of a test hardly take.
constexpr auto kPatience = std::chrono::milliseconds(10);
constexpr int kPatientFrames = 1000;

/// A JPEG whose frame is arithmetic-coded and 9000 pixels square, and whose scan holds the bytes of a baseline frame of
/// 10 by 10: reading segments by their lengths alone takes the latter for the frame.
constexpr std::string_view kArithmeticJpeg =
    "\xff\xd8"
    "\xff\xc9\x00\x0b\x08\x23\x28\x23\x28\x01\x01\x11\x00"
    "\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00"
    "\xff\xc0\x00\x0b\x08\x00\x0a\x00\x0a\x01\x01\x11\x00"
    "\xff\xd9"sv;

class PictureLimitsTest : public EngineTest {
protected:
    /// Waits on the wall clock, running frames, for what only other threads bring about.
    void await(const std::function<bool()>& done) {
        for (int frame = 0; frame < kPatientFrames && !done(); ++frame) {
            std::this_thread::sleep_for(kPatience);
            runFrames();
        }
        ASSERT_TRUE(done());
    }

    /// What a load on another thread gives the one who asked.
    Texture* loadedApart(const std::string& path) {
        bool delivered = false;
        Texture* loaded = nullptr;
        TextureCache::get().loadAsync(path, [&](Texture* texture) {
            delivered = true;
            loaded = texture;
        });
        await([&] { return delivered; });
        return loaded;
    }

    Ref<Scene> stage = openStage();
};

TEST_F(PictureLimitsTest, APictureOfTooManyPixelsOrBytesIsRefusedOnEveryPathWithOneLogLine) {
    const struct {
        const char* path;
        std::string bytes;
        /// Null for one that is not refused.
        const char* reason;
    } cases[] = {
        {"million.png", rgbaPng(1'000'000, 1'000'000, 8, compressedRows(1, 1)), "too large"},
        {"wide.png", rgbaPng(kLargest + 1, 1, 8, compressedRows(kLargest + 1, 1)), "too large"},
        {"widest.png", rgbaPng(kLargest, 1, 8, compressedRows(kLargest, 1)), nullptr},
        {"tall.jpg", std::string("\xff\xd8\xff\xc0\x00\x0b\x08\xea\x60\x00\x28\x01\x01\x11\x00\xff\xd9"sv),
         "too large"},
        {"arithmetic.jpg", std::string(kArithmeticJpeg), "too large"},
        // Whole, and small but for a chunk that no decoder needs.
        {"bulky.png",
         rgbaPng(2, 2, 8, compressedRows(2, 2), pngChunk("blOb", std::string(PictureFile::kLargestFile, '\0'))),
         "damaged"},
    };
    for (const auto& [path, bytes, reason] : cases) {
        putAsset(path, bytes);
        const std::optional<Image> image = Image::load(path);
        Sprite* sprite = Sprite::create(path);
        TextureCache::get().drop(path);
        Texture* apart = loadedApart(path);
        TextureCache::get().drop(path);
        TextureCache::get().prepare(path);
        await([&] { return TextureCache::get().isPrepared(path); });
        Sprite* prepared = Sprite::create(path);
        if (!reason) {
            EXPECT_EQ(image.value().getSize(), (Size{kLargest, 1}));
            EXPECT_TRUE(sprite && apart && prepared) << path;
            EXPECT_THAT(takeErrors(), testing::IsEmpty()) << path;
            continue;
        }
        EXPECT_FALSE(image) << path;
        EXPECT_FALSE(sprite || apart || prepared) << path;
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(path), HasSubstr(reason)))) << path;
        TextureCache::get().releasePrepared();
    }
}

#ifndef __SANITIZE_ADDRESS__
/// The bytes of address space that the process holds.
std::size_t addressSpace() {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// Runs `work` with room for no more than a few dozen megabytes besides what the process holds already.
void withLittleMemory(const std::function<void()>& work) {
    constexpr std::size_t kRoom = 160 << 20;
    rlimit before{};
    getrlimit(RLIMIT_AS, &before);
    rlimit scarce = before;
    scarce.rlim_cur = addressSpace() + kRoom;
    setrlimit(RLIMIT_AS, &scarce);
    work();
    setrlimit(RLIMIT_AS, &before);
}

TEST_F(PictureLimitsTest, APictureThatMemoryCannotHoldFailsOnItsThreadWithOneLogLineAndPlayGoesOn) {
    // As large as a picture may be, and so four times the room left.
    const std::string largest = rgbaPng(kLargest, kLargest, 8, compressedRows(kLargest, kLargest));
    const char* paths[] = {"prepared.png", "shown.png", "apart.png"};
    for (const char* path : paths) putAsset(path, largest);
    Sprite* shown = nullptr;
    bool delivered = false;
    Texture* apart = reinterpret_cast<Texture*>(1);
    withLittleMemory([&] {
        TextureCache::get().prepare("prepared.png");
        shown = Sprite::create("shown.png");
        TextureCache::get().loadAsync("apart.png", [&](Texture* texture) {
            delivered = true;
            apart = texture;
        });
        // Only threads decode here, and each logs its failure.
        const auto allFailed = [&] {
            return std::ranges::all_of(paths, [this](auto path) { return hasLogged(path); });
        };
        for (int attempt = 0; attempt < kPatientFrames && !allFailed(); ++attempt)
            std::this_thread::sleep_for(kPatience);
    });
    ASSERT_TRUE(shown);
    stage->addChild(shown);
    await([&] { return delivered && TextureCache::get().isPrepared("prepared.png"); });
    EXPECT_FALSE(apart);
    EXPECT_FALSE(Sprite::create("prepared.png"));
    readScreen();
    const std::vector<std::string> errors = takeErrors();
    for (const char* path : paths) {
        EXPECT_EQ(std::ranges::count_if(errors, [path](const std::string& error) { return contains(error, path); }), 1)
            << path << ": " << testing::PrintToString(errors);
    }
    EXPECT_EQ(errors.size(), std::size(paths)) << testing::PrintToString(errors);
}
#endif

TEST_F(PictureLimitsTest, APictureThatGlRefusesIsLoggedOnceAndShowsNothing) {
    constexpr int kBeyondAnyGl = 1 << 15;
    Texture* texture = make<Texture>(Image(kBeyondAnyGl, 1, Color{255, 0, 0}));
    expectError("GL refuses a picture");
    texture->update(Image(kBeyondAnyGl, 2));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace pearl
