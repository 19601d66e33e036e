/*
 * Exercises the photo pop-up, the base pop-up, the favourites store and the shake action one by
 * one, each with a scene running. Weak references tell when a pop-up has been destroyed, while
 * recorded host calls and files read back from the writable path tell what was mailed or saved.
 */
#include "Classes/manage/FavoriteManager.h"
#include "Classes/shell/popup/PhotoLayer.h"
#include "Classes/shell/popup/PopBaseLayer.h"
#include "Classes/util/Shake.h"
#include "engine/action/Actions.h"
#include "engine/storage/Files.h"
#include "tests/support/game/GameTest.h"

namespace pearl {
namespace {

constexpr Color kRed{255, 0, 0};

class SparePartsTest : public GameTest {
protected:
    static RenderTexture* redPicture(Size size) {
        RenderTexture* picture = RenderTexture::create(size);
        picture->clear(kRed);
        return picture;
    }

    static std::string written(const std::string& path) { return Files::get().getWritablePath() + path; }
};

TEST_F(SparePartsTest, ThePhotoIsMailedInItsFrameWithoutTheButtonAndLeavesOnATouch) {
    launchInto(SceneId::Home);
    const Weak<PhotoLayer> popUp = PhotoLayer::create(redPicture({800, 920}), 0.5f);
    Director::get().getRunningScene()->addChild(popUp);
    runFor(1);
    snapshot("photo");
    tapWidget("btn_mail");

    EXPECT_EQ(countHostCalls("the Magic Orlavine"), 1);
    EXPECT_EQ(countHostCalls("Orlavine.png"), 1);
    const Image mailed = Image::load(written("Orlavine.png")).value();
    EXPECT_EQ(mailed.getSize(), (Size{520, 680}));
    EXPECT_EQ(pixelAt(mailed, {62, 62}), kRed);
    EXPECT_EQ(pixelAt(mailed, {260, 1}).a, 0);

    tap({10, 10});
    // The pop-up is already leaving, so the button may not mail a second time: the count below
    // stays at 1.
    tap(findShown("btn_mail"));
    runFor(1);
    EXPECT_FALSE(popUp);
    EXPECT_EQ(countHostCalls("Orlavine.png"), 1);
}

TEST_F(SparePartsTest, APopUpGrowsOutOfItsOriginAndShrinksBack) {
    Scene* stage = openStage();
    const Weak<PopBaseLayer> popUp = make<PopBaseLayer>();
    // Held so that its final bounds can be read after the pop-up is gone.
    const Ref<Layer> content = popUp->getContentLayer();
    popUp->setOriginPos({100, 100});
    stage->addChild(ColorLayer::create(kWhite));
    stage->addChild(popUp);
    EXPECT_EQ(content->getWorldPosition(), (Vec2{100, 100}));

    runFor(0.5f);
    EXPECT_EQ(content->getWorldBounds(), Rect::from({}, kPhone));
    // The white layer below is dimmed by the pop-up's shade, from 255 to about 135.
    EXPECT_TRUE(isNear(readPixel({5, 5}), {135, 135, 135}));

    popUp->run(sequence(popUp->dismissEffect(), delay(0.1f), removeSelf()));
    runFor(1);
    EXPECT_FALSE(popUp);
    EXPECT_EQ(content->getBoundingBox(), (Rect{100, 100, 0, 0}));
}

TEST_F(SparePartsTest, FavouritesOfOneMomentAreAllKeptAndAFailureIsReported) {
    openStage();
    const FavoriteManager* favorites = FavoriteManager::getInstance();
    std::vector<bool> reports;
    const auto save = [&](const char* dir) {
        favorites->saveToFavorite(
            redPicture({200, 102}), [&](bool saved) { reports.push_back(saved); }, dir);
    };
    const auto list = [&](const char* dir) {
        std::pair<std::vector<std::string>, std::vector<std::string>> files;
        favorites->obtainFavoritePaths(files.first, files.second, dir);
        return files;
    };

    save("album");
    // No frame runs between the two saves, so the second must not take the first one's file name.
    save("album");
    const auto [pictures, thumbnails] = list("album");
    ASSERT_EQ(pictures.size(), 2U);
    ASSERT_EQ(thumbnails.size(), 2U);
    // A quarter of 200 by 102 is 50 by 25.5, and the half pixel is dropped.
    EXPECT_EQ(Image::load(thumbnails[0]).value().getSize(), (Size{50, 25}));
    favorites->deleteFile(pictures[0]);
    EXPECT_THAT(list("album").first, testing::ElementsAre(pictures[1]));

    std::filesystem::create_directories(written("blocked/fav"));
    Files::write(written("blocked/fav/thumbnail"), "a file in the folder's place");
    save("blocked");
    expectError("thumbnail/");
    // The picture is not listed without its thumbnail.
    EXPECT_THAT(list("blocked").first, testing::IsEmpty());
    EXPECT_THAT(reports, testing::ElementsAre(true, true, false));
}

TEST_F(SparePartsTest, AShakeKeepsWithinItsStrengthAndEndsWhereItBegan) {
    Scene* node = openStage();
    node->setPosition({50, 60});
    Shake* shake = Shake::create(1, 10, 2);
    EXPECT_FALSE(shake->reverse());
    expectError("reverse() not supported in Shake");

    // The clone must carry the duration and both strengths over.
    node->run(shake->clone());
    Rect visited = Rect::from(node->getPosition(), {});
    while (node->hasActions()) {
        runFrames();
        visited = visited.unitedWith(Rect::from(node->getPosition(), {}));
    }
    // Strengths of 10 and 2 around {50, 60} allow 40 to 60 across and 58 to 62 up. The tolerance
    // of 0.5 demands that the shake stays inside and also comes within 1 of each limit.
    EXPECT_TRUE(isNear(visited.origin(), {40.5f, 58.5f}, 0.5f));
    EXPECT_TRUE(isNear({visited.right(), visited.top()}, {59.5f, 61.5f}, 0.5f));
    EXPECT_EQ(node->getPosition(), (Vec2{50, 60}));
}

}  // namespace
}  // namespace pearl
