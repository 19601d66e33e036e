/*
 * Removes or truncates asset files, then plays the scenes that need them to see that the game logs
 * the damage and carries on. Single files go through a table that maps a path to a scene and the
 * steps that reach the file there; two further suites take away whole kinds of files at once. The
 * fixture's order matters: the files are spoilt first, then the scene is opened, and only then are
 * random events thrown at it and the logged errors compared with the list of spoilt paths.
 */
#include <algorithm>
#include <filesystem>

#include "Classes/shell/GameData.h"
#include "Classes/shell/popup/PhotoLayer.h"
#include "engine/storage/Files.h"
#include "tests/journey/monkey/Guide.h"
#include "tests/journey/monkey/Monkey.h"
#include "tests/support/play/Makeover.h"
#include "tests/support/play/Tiara.h"
#include "tests/support/play/Tour.h"

namespace pearl {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using Paths = std::vector<std::string>;

/// Long enough for whatever a scene brings on by itself.
constexpr float kOpening = 6;
constexpr int kStormEvents = 30;

enum class Damage { Missing, CutShort };

// Gives paths relative to the assets folder. With the error code, a folder that can't be opened
// yields an empty list instead of an exception.
Paths findBaked(const std::vector<std::string_view>& extensions) {
    const fs::path root = Files::getProgramFolder() + "assets";
    Paths paths;
    std::error_code unbaked;
    for (const fs::path& file : fs::recursive_directory_iterator(root, unbaked)) {
        if (std::ranges::count(extensions, file.extension().native())) paths.push_back(file.lexically_relative(root));
    }
    // Directory order is unspecified, so sorting keeps the order of the tests the same from run to
    // run.
    std::ranges::sort(paths);
    return paths;
}

void askToExit(GameTest& game) {
    game.pressBack();
    game.answerDialog(false);
}

void showPhoto(GameTest& game) {
    Director::get().getRunningScene()->addChild(PhotoLayer::create(RenderTexture::create({80, 92}), 1));
    game.runFor(1);
    game.tap({10, 10});
}

// The number is a template argument so that each tiara has a plain function that fits
// Visit::goFurther.
template <int kNumber>
void takeTiara(GameTest& game) {
    pickTiara(game, kNumber);
}

void openDesigner(GameTest& game) {
    while (!GameTest::findShown("diy_bg")) {
        game.tapNext();
        game.runFor(1);
    }
    game.tapWidget("diy_bg");
}

/// Where the game needs the files that have one of these words in their paths.
struct Visit {
    std::vector<std::string_view> words;
    SceneId scene;
    // Null when opening the scene is enough to load the file.
    void (*goFurther)(GameTest&) = nullptr;
};

/// The first row that fits is taken.
const Visit kVisits[] = {
    {{"popup.csb", "fonts/"}, SceneId::Home, askToExit},
    {{"show_4.csb"}, SceneId::Home, showPhoto},
    {{"home", "loading"}, SceneId::Home},
    {{"map"}, SceneId::Map},
    {{"eception", "btn_5.csb"}, SceneId::Reception},
    {{"Tiara.csb", "tiara_"}, SceneId::Crown},
    {{"crown2"}, SceneId::Crown, takeTiara<2>},
    {{"crown3"}, SceneId::Crown, takeTiara<3>},
    {{"crown4"}, SceneId::Crown, takeTiara<4>},
    {{"crown", "Tiara"}, SceneId::Crown, takeTiara<1>},
    {{"make", "model/"}, SceneId::MakeUp},
    {{"necklace.csb", "content/necklace", "pendant"}, SceneId::Necklace},
    {{"earing.csb", "content/earing", "diy_earrings_all"}, SceneId::Earing},
    {{"DIYEaring", "diy_earring"}, SceneId::Earing, openDesigner},
    {{"DIY", "diy_necklace", "btn_done.csb"}, SceneId::Necklace, openDesigner},
    {{"cashier"}, SceneId::Cashier},
    {{"wrap"}, SceneId::Wrapping},
};

// Words match anywhere in the path, so narrow rows must stand above broad ones:
// "content/DIYEaring/decoration/1.png" stops at "DIYEaring" and never reaches "DIY", which it also
// contains. Null when no row fits.
const Visit* findVisit(const std::string& path) {
    const Visit* visit = std::ranges::find_if(kVisits, [&](const Visit& row) {
        return std::ranges::any_of(row.words, [&](std::string_view word) { return contains(path, word); });
    });
    return visit == std::end(kVisits) ? nullptr : visit;
}

/// The game may know a file by less than its whole path, or by more.
bool blames(const std::string& error, const std::string& path) {
    // The name is what stands before the first ": ", or the whole line without one. The leading
    // slash makes matches begin at a whole name: "play.png" fits "content/home/play.png", but
    // "display.png" does not.
    const std::string named = fs::path("/" + error.substr(0, error.find(": "))).lexically_normal();
    return named.ends_with("/" + path) || ("/" + path).ends_with(named);
}

class DamagedAssetsTest : public GameTest {
protected:
    void spoil(const Paths& paths, Damage damage) {
        for (const std::string& path : paths) damage == Damage::Missing ? removeAsset(path) : cutAssetShort(path);
        spoilt_ = paths;
    }

    // Enters the scene directly, without the title or the map, so the dress data and the home page
    // flag are set here by hand. Call it after spoil(), so that the game starts with the damage in
    // place.
    void open(SceneId scene) {
        launch();
        guide_.emplace(*this, dice_);
        GameData::getInstance()->setupDressDataMap();
        GameData::getInstance()->setIsFromHomePage(false);
        GameController::getInstance()->enter(scene);
        waitForArrival();
        runFor(kOpening);
    }

    // The monkey lets go before the last three seconds, so that nothing is still held when the
    // looping effects are checked.
    void storm() {
        Monkey monkey(*this, dice_);
        for (int event = 0; event < kStormEvents; ++event) monkey.act();
        monkey.letGo();
        runFor(3);
        snapshot("damaged");
        EXPECT_THAT(AudioPlayer::get().getLoopingEffects(), testing::IsEmpty());
    }

    /// Takes the errors and counts those about spoilt files. There must be no others.
    std::size_t takeComplaints() {
        // Needs a spoil() with at least one path before it, since front() is read below. Errors
        // that only follow from a damaged table are allowed but not counted.
        std::size_t complaints = 0;
        for (const std::string& error : takeErrors()) {
            const bool isComplaint = std::ranges::any_of(spoilt_, std::bind_front(blames, error));
            // A table's last row may stop in the middle of a path.
            const bool followsFromTable = spoilt_.front().ends_with(".csv") && error.ends_with("is missing");
            EXPECT_TRUE(isComplaint || followsFromTable) << error;
            complaints += isComplaint;
        }
        return complaints;
    }

    Paths spoilt_;
    // The fixed seed gives every test the same rolls; the guide and the monkey draw from this one
    // sequence.
    Dice dice_{1};
    // Empty until open() has launched the game.
    std::optional<Guide> guide_;
};

template <class What>
class Damaged : public DamagedAssetsTest, public testing::WithParamInterface<std::tuple<What, Damage>> {};

// Pairs every value with both kinds of damage, so 13 files make 26 tests.
template <class Generator>
auto withEachDamage(Generator what) {
    return testing::Combine(what, testing::Values(Damage::Missing, Damage::CutShort));
}

// Test names may hold only letters, digits and underscores: "content/home/play.png" becomes
// "content_home_play_png_missing". Paths that differ only in punctuation would clash.
std::string nameOf(std::string what, Damage damage) {
    std::ranges::replace_if(
        what, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return what + (damage == Damage::Missing ? "_missing" : "_cut_short");
}

std::string pathAndDamage(const testing::TestParamInfo<std::tuple<std::string, Damage>>& test) {
    return std::apply(nameOf, test.param);
}

using OneDamagedFile = Damaged<std::string>;

TEST_P(OneDamagedFile, IsLoggedAndItsSceneOpensAndCanBeLeft) {
    const auto& [path, damage] = GetParam();
    const Visit* visit = findVisit(path);
    ASSERT_TRUE(visit) << "kVisits does not say where " << path << " is needed";
    spoil({path}, damage);
    open(visit->scene);
    if (visit->goFurther) visit->goFurther(*this);
    runFor(1);
    snapshot("damaged-open");
    // Exactly one, so a file that is reported twice while its scene opens fails as well as one
    // that is passed over in silence.
    EXPECT_EQ(takeComplaints(), 1U) << "one line must name " << path;

    storm();
    EXPECT_TRUE(guide_->leaveScene());
    waitForArrival();
    // The count is dropped, as the storm may run into the file any number of times, but an error
    // about anything else still fails.
    takeComplaints();
}

// Each file found here needs a row in kVisits, so a new layout, skeleton or table that fits none
// fails its tests until it gets one.
INSTANTIATE_TEST_SUITE_P(LayoutsSkeletonsAndTables, OneDamagedFile,
                         withEachDamage(testing::ValuesIn(findBaked({".csb", ".ExportJson", ".csv"}))), pathAndDamage);

INSTANTIATE_TEST_SUITE_P(PicturesAndSounds, OneDamagedFile,
                         withEachDamage(testing::ValuesIn(Paths{
                             "fonts/Marker Felt.ttf",
                             "content/home/play.png",
                             "sound/bg/home.mp3",
                             "content/bg/map_bg.png",
                             "content/bg/reception_bg.jpg",
                             "sound/model/tiara_guide.mp3",
                             "content/crown/crown1/dirt.png",
                             "content/necklace/chain/icon/1.png",
                             "content/earing/chain/1.png",
                             "content/DIY/frame/grounding1.png",
                             "content/DIYEaring/decoration/1.png",
                             "content/model/h_model1.png",
                             "content/bg/wrapping_bg.jpg",
                         })),
                         pathAndDamage);

using AllSoundsAndParticles = DamagedAssetsTest;

TEST_F(AllSoundsAndParticles, MayBeMissingForAWholeRound) {
    spoil(findBaked({".mp3", ".plist"}), Damage::Missing);
    open(SceneId::Reception);
    playRound(*this, 2);
    EXPECT_GT(takeComplaints(), 0U);
}

// The scene is an int because testing::Range has to add to it, which a scoped enum does not allow.
class AllPictures : public DamagedAssetsTest, public testing::WithParamInterface<int> {};

TEST_P(AllPictures, MayBeMissingWithoutACrash) {
    spoil(findBaked({".png", ".jpg"}), Damage::Missing);
    open(static_cast<SceneId>(GetParam()));
    storm();
    // A painter that is handed no brush says so as well.
    const auto isExpected = AnyOf(EndsWith("the picture is missing"), EndsWith("brush is null"));
    // Matched by their endings and not through takeComplaints(), because the message about a brush
    // is accepted whatever it names.
    EXPECT_THAT(takeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(isExpected)));
}

// The end of the range is left out, so the scenes run from 0 to the one before Debug.
INSTANTIATE_TEST_SUITE_P(InScene, AllPictures, testing::Range(0, static_cast<int>(SceneId::Debug)));

}  // namespace
}  // namespace pearl
