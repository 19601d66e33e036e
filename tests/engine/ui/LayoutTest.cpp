/*
 * Reads layouts from JSON and checks where their nodes land, how their animations move them and
 * what the timeline reports. Keys work on top of a node's resting place, turn and size. A timeline
 * numbers the frames of all its animations in one row at 60 a second, and its functions are called
 * only while the layout is on stage. Files that cannot be used give one log line and no layout,
 * and prepared ones are built without reading the file again.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/AudioComponent.h"
#include "engine/ui/LayoutLibrary.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"
#include "tests/engine/SwatchTest.h"

namespace pearl {
namespace {

// The card rests at (540, 860), 100 in from the top right corner of a 640 by 960 stage. "in"
// begins at frame 0 and "out" at frame 60. Some keys and events are listed out of order on purpose
// of the tests: they count by time.
constexpr const char* kSlidingCard = R"({
  "nodes": [{"type": "image", "name": "card", "picture": "red.png", "pin": [1, 1], "at": [-100, -100],
             "rotation": 10, "scale": 2}],
  "animations": [
    {"name": "in", "duration": 1,
     "tracks": {"card": [{"t": 0, "move": [0, 200], "opacity": 0, "ease": "in"}, {"t": 0.5, "opacity": 255},
                         {"t": 1, "move": [0, 0]}]},
     "events": [{"t": 1, "name": "last"}, {"t": 0, "name": "first"}]},
    {"name": "out", "duration": 0.5,
     "tracks": {"card": [{"t": 0, "rotate": 0, "scale": 1}, {"t": 0.5, "rotate": 40, "scale": [2, 3]},
                         {"t": 0.4, "visible": false}]}}]})";

class LayoutTest : public SwatchTest {
protected:
    Layout* open(const char* json) { return put(Layout::read("test.csb", json)); }
};

// The corner node covers 440 to 640 across and 860 to 960 up, so the middle of its lower edge is
// (540, 860). The blue picture is placed from the lower left corner of the 40 wide "half", at 520
// + 20 and 840 - 50, and takes on its parent's opacity of 128.
TEST_F(LayoutTest, PinsNodesToTheirParentsAndFadesChildrenWithThem) {
    Layout* layout = open(R"({"nodes": [
        {"type": "color", "color": "#ffffff", "fill": true, "z": -1},
        {"name": "corner", "size": [200, 100], "pin": [1, 1], "anchor": [1, 1], "children": [
            {"type": "image", "name": "half", "picture": "red.png", "pin": [0.5, 0], "opacity": 128, "tag": 7,
             "sound": "ding.mp3", "children": [{"type": "image", "picture": "blue.png", "at": [20, -50]}]}]},
        {"type": "color", "color": "#00000080", "size": [200, 200], "children": [
            {"type": "image", "picture": "red.png", "pin": [0.5, 0.5]},
            {"type": "image", "picture": "blue.png", "pin": [0.5, 0.5], "visible": false}]}]})");

    EXPECT_EQ(layout->getTimeline(), nullptr);
    EXPECT_EQ(layout->find("half")->getTag(), 7);
    // A node's sound becomes a component named after the node, with "_Audio" added.
    EXPECT_NE(layout->find("half")->find<AudioComponent>("half_Audio"), nullptr);
    EXPECT_TRUE(shows({540, 860}, {255, 127, 127}));
    EXPECT_TRUE(shows({540, 790}, {127, 127, 255}));
    EXPECT_TRUE(shows({10, 10}, {127, 127, 127}));
    // The half transparent black belongs to the colour itself and not to the node's opacity, so
    // the red child stays at full strength. The blue one would cover it if it were visible.
    EXPECT_TRUE(shows({100, 100}, kRed));
}

TEST_F(LayoutTest, KeysAreRelativeToTheRestingPlaceAndFramesRunThroughAllAnimations) {
    Layout* layout = open(kSlidingCard);
    Node* card = layout->find("card");
    EXPECT_TRUE(isNear(card->getPosition(), {540, 860}));

    layout->getTimeline()->play("in");
    // Playing applies the first key at once, without a frame: 860 + 200.
    EXPECT_TRUE(isNear(card->getPosition(), {540, 1060}));
    EXPECT_EQ(card->getOpacity(), 0);

    layout->getTimeline()->goToFrameAndPause(30);
    runFor(1);
    // Frame 30 is half of "in", where the ease has covered 0.5 * 0.5 = 0.25 of the way, leaving
    // 150 of the 200. The second that passed changed nothing, because the timeline is paused.
    EXPECT_TRUE(isNear(card->getPosition(), {540, 1010}));
    EXPECT_EQ(card->getOpacity(), kOpaque);

    layout->getTimeline()->goToFrameAndPause(75);
    // Frame 75 is 15 frames into "out", half way to its key at 0.5 s: the turn is 10 + 20, and the
    // scale of 2 is multiplied by 1.5 and 2. "out" has no move keys, so the position stays where
    // "in" left it.
    EXPECT_TRUE(isNear(card->getPosition(), {540, 1010}));
    EXPECT_FLOAT_EQ(card->getRotation(), 30);
    EXPECT_TRUE(isNear(card->getScale(), {3, 4}));
    EXPECT_TRUE(card->isVisible());

    layout->getTimeline()->goToFrameAndPause(60);
    EXPECT_FLOAT_EQ(card->getRotation(), 10) << "the first frame of the second animation";
    EXPECT_TRUE(isNear(card->getScale(), {2, 2}));

    // Far beyond the last frame, this stops at the end, past the key at 0.4 s that hides the card.
    layout->getTimeline()->goToFrameAndPause(1000);
    EXPECT_FALSE(card->isVisible());
}

TEST_F(LayoutTest, KeysTakeTheirTurnsByTimeAndEachStretchTheEaseThatItsFirstKeyNames) {
    // The share of the way covered after a quarter of the time: "in" gives 0.25 * 0.25 = 0.0625
    // and "out" 1 - 0.75 * 0.75 = 0.4375. The negative shares first swing back behind the start.
    const struct {
        const char* ease;
        float shareAtAQuarter;
    } cases[] = {{"linear", 0.25f},       {"in", 0.0625f},        {"out", 0.4375f},
                 {"inOut", 0.125f},       {"backIn", -0.0641f},   {"backOut", 0.8174f},
                 {"backInOut", -0.0997f}, {"bounceOut", 0.4727f}, {"step", 0}};
    for (const auto& [ease, shareAtAQuarter] : cases) {
        // The key at 0 is listed last and still names the ease for the stretch that begins with
        // it. Frame 15 of 60 is the quarter.
        const std::string json = formatted(R"({"nodes": [{"type": "image", "name": "dot", "picture": "red.png"}],
            "animations": [{"name": "glide", "duration": 1, "tracks": {"dot": [
                {"t": 1, "move": [100, 0]}, {"t": 0, "move": [0, 0], "ease": "%s"}]}}]})",
                                           ease);
        Layout* layout = open(json.c_str());
        Node* dot = layout->find("dot");
        layout->getTimeline()->goToFrameAndPause(0);
        const float start = dot->getPosition().x;
        layout->getTimeline()->goToFrameAndPause(15);
        EXPECT_NEAR(dot->getPosition().x - start, 100 * shareAtAQuarter, 0.01f) << ease;
        layout->removeFromParent();
    }
}

TEST_F(LayoutTest, ReportsEventsAndTheLastFrameInEveryRoundButOnlyOnStage) {
    // Held by a strong reference, since no parent owns the layout until it is put on the stage.
    const Ref<Layout> layout = Layout::read("test.csb", kSlidingCard);
    Timeline* timeline = layout->getTimeline();
    std::string heard;
    timeline->setFrameEventFunction([&](const std::string& event) { heard += event + " "; });
    timeline->setLastFrameFunction([&] { heard += "end "; });
    timeline->play("in", true);
    runFor(2);
    EXPECT_EQ(heard, "");

    put(layout.get());
    runFor(2.5f);
    // Two full rounds and half of a third. At the end of a round its event comes before the last
    // frame function.
    EXPECT_EQ(heard, "first last end first last end first ");

    heard.clear();
    // Even when asked to loop, an unknown animation ends once and leaves the timeline idle.
    timeline->play("unknown", true);
    runFor(1);
    EXPECT_EQ(heard, "end ");
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(LayoutTest, TheLastFrameFunctionMayPlayOnReplaceItselfAndRemoveTheLayout) {
    const Weak<Layout> layout = open(kSlidingCard);
    const Weak<Timeline> timeline = layout->getTimeline();
    // `next` lives inside the function that is being replaced, so the timeline must keep that
    // function alive until it returns. "in" ends at 1 s and "out" at 1.5 s, when the second
    // function destroys the layout and the timeline that is calling it.
    timeline->setLastFrameFunction([&, next = std::string("out")] {
        timeline->setLastFrameFunction([&] { layout->removeFromParent(); });
        timeline->play(next, true);
    });
    timeline->play("in");

    runFor(1.2f);
    ASSERT_TRUE(layout);
    EXPECT_TRUE(timeline->isPlaying());
    runFor(0.5f);
    EXPECT_FALSE(layout);
    EXPECT_FALSE(timeline);
}

TEST_F(LayoutTest, ADamagedFileGivesOneLogLineAndNoLayout) {
    // Wraps the fields in a layout that is otherwise whole, so only they can cause the complaint.
    const auto animated = [](const std::string& fields) {
        return R"({"nodes": [{"name": "a"}], "animations": [{"name": "in", )" + fields + "}]}";
    };
    // Complaints about a node give its place in the file, such as nodes[1].at. The very long and
    // very deep cases must end in a refusal and not exhaust the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not valid JSON"},
        {std::string(kSlidingCard, 200), "not valid JSON"},
        {R"({"nodes": [{"rotation": NaN}]})", "not valid JSON"},
        {repeated("[", 100'000) + repeated("]", 100'000), "not an object"},
        {"{}", "nodes is missing"},
        {R"({"nodes": [{"type": "slider"}]})", "nodes[0].type"},
        {R"({"nodes": [{}, {"at": [1]}]})", "nodes[1].at"},
        {R"({"nodes": [{"z": 1e300}]})", "nodes[0].z"},
        {R"({"nodes": [{"name": 3}]})", "nodes[0].name"},
        {R"({"nodes": [{"type": "color", "color": "pink"}]})", "not a colour"},
        {R"({"nodes": [)" + repeated("{},", 5'000) + "{}]}", "too many"},
        {R"({"nodes": [)" + repeated(R"({"children": [)", 5'000) + repeated("]}", 5'001), "too deeply"},
        {animated(R"("duration": -1)"), "duration"},
        {animated(R"("duration": 1, "tracks": {"b": []})"), "tracks.b"},
        {animated(R"("duration": 1, "tracks": {"a": [{"t": 0, "ease": "wobble"}]})"), "not an ease"},
    };
    for (const auto& [bytes, complaint] : cases) {
        const std::string path = newName(".csb");
        EXPECT_EQ(Layout::read(path, bytes), nullptr) << complaint;
        EXPECT_TRUE(loggedOnce(path, complaint));
    }
    EXPECT_EQ(Layout::load("absent.csb"), nullptr);
    EXPECT_TRUE(loggedOnce("absent.csb"));
}

TEST_F(LayoutTest, APreparedFileIsBuiltInsteadOfReadUntilItIsReleased) {
    putAsset("ahead.csb", R"({"nodes": [{"type": "image", "name": "card", "picture": "red.png", "pin": [0.5, 0.5]}]})");
    LayoutLibrary& library = LayoutLibrary::get();
    library.prepare("ahead.csb");
    library.prepare("absent.csb");
    // The first visit removes the file, so the second can get its layout only from what was
    // prepared. Each visit removes its layout and loads another.
    for (int visit = 0; visit < 2; ++visit) {
        Layout* layout = put(Layout::load("ahead.csb"));
        ASSERT_TRUE(layout);
        runFrames();
        EXPECT_TRUE(shows(layout->find<Node>("card")->getPosition(), kRed));
        layout->removeFromParent();
        removeAsset("ahead.csb");
    }
    EXPECT_FALSE(Layout::load("absent.csb"));
    EXPECT_TRUE(loggedOnce("absent.csb"));

    library.releasePrepared();
    EXPECT_FALSE(Layout::load("ahead.csb"));
    EXPECT_TRUE(loggedOnce("ahead.csb"));
}

}  // namespace
}  // namespace pearl
