#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "engine/render/FrameKeeper.h"

namespace pearl {
namespace {

/// One design unit to a pixel.
constexpr Size kScreen{640, 960};
constexpr Rect kViewport = Rect::from({}, kScreen);

constexpr Quad kBackground{.area = Rect::from({}, kScreen), .tint = {20, 30, 40}};
constexpr Quad kBead{.area = {100, 100, 20, 20}, .tint = {200, 0, 0}};
constexpr Quad kBeadMoved{.area = {300, 100, 20, 20}, .tint = {200, 0, 0}};
constexpr Quad kBeadMovedOn{.area = {310, 100, 20, 20}, .tint = {200, 0, 0}};
constexpr Quad kRibbon{.area = {400, 500, 30, 30}, .tint = {0, 0, 200}};
constexpr Quad kDarkerBackground{.area = Rect::from({}, kScreen), .tint = {10, 15, 20}};

/// What became of a frame.
struct Outcome {
    /// The drawings recorded when a put-off frame was drawn so far.
    std::vector<std::size_t> drawnSoFarAfter;
    /// The runs that a put-off frame was drawn in at its end; none when it was drawn whole.
    std::optional<std::vector<Rect>> drawnAtTheEnd;
    bool shown = false;
};

/// Plays a frame of flat quads through the keeper, as the renderer's one screen pass would.
Outcome play(FrameKeeper& keeper, const std::vector<Quad>& quads) {
    Outcome outcome;
    keeper.begin(true);
    EXPECT_TRUE(keeper.place(kViewport, kScreen));
    for (std::size_t index = 0; index < quads.size(); ++index) {
        keeper.record({keeper.keep(quads[index], KeptDrawing::Kind::Draw, std::nullopt)}, kScreen, [&] {
            outcome.drawnSoFarAfter.push_back(index);
            keeper.stopPuttingOff();
        });
    }
    outcome.shown = keeper.finish([&](const std::vector<Rect>& runs) { outcome.drawnAtTheEnd = runs; });
    return outcome;
}

TEST(FrameKeeper, DrawsAFrameAsSoonAsItDiffersAndInRunsWhereItChangesInPart) {
    using Runs = std::vector<Rect>;
    struct Step {
        const char* what;
        std::vector<Quad> quads;
        std::vector<std::size_t> drawnSoFarAfter;
        std::optional<Runs> drawnAtTheEnd;
        bool shown;
    };
    const Step steps[] = {
        {"the first frame, drawn as it comes", {kBackground, kBead, kRibbon}, {}, std::nullopt, true},
        {"the same again, drawn as it comes but not shown", {kBackground, kBead, kRibbon}, {}, std::nullopt, false},
        {"a still frame, put off and never drawn", {kBackground, kBead, kRibbon}, {}, std::nullopt, false},
        {"a still frame that differs, drawn so far from there",
         {kBackground, kBeadMoved, kRibbon},
         {1},
         std::nullopt,
         true},
        // In pixels from the top: the tiles of the bead before and after, with a pixel to spare all round.
        {"a part frame, drawn at its end in runs around the bead",
         {kBackground, kBeadMovedOn, kRibbon},
         {},
         Runs{{256, 832, 128, 64}},
         true},
        {"a part frame whose background changes, drawn so far at once",
         {kDarkerBackground, kBeadMovedOn, kRibbon},
         {0},
         std::nullopt,
         true},
        {"after a frame drawn whole, one drawing fewer is drawn as it comes",
         {kDarkerBackground, kBeadMovedOn},
         {},
         std::nullopt,
         true},
        {"a part frame that gains a drawing, drawn in the run where it comes",
         {kDarkerBackground, kBeadMovedOn, kRibbon},
         {},
         Runs{{384, 384, 64, 128}},
         true},
    };
    FrameKeeper keeper;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Outcome outcome = play(keeper, step.quads);
        EXPECT_EQ(outcome.drawnSoFarAfter, step.drawnSoFarAfter);
        EXPECT_EQ(outcome.drawnAtTheEnd, step.drawnAtTheEnd);
        EXPECT_EQ(outcome.shown, step.shown);
    }
}

TEST(FrameKeeper, DrawsTheNextFrameWholeWhenTheScreenMayNotShowTheLast) {
    const std::vector<Quad> quads{kBead, kRibbon};
    struct Case {
        const char* what;
        /// What happens in a part frame that puts its changes off to its end.
        void (*spoil)(FrameKeeper&, const std::vector<Quad>&);
    };
    const Case cases[] = {
        {"a picture that meets GL for the first time while the frame is drawn",
         [](FrameKeeper& keeper, const std::vector<Quad>& frame) {
             keeper.begin(true);
             keeper.place(kViewport, kScreen);
             for (const Quad& quad : frame) {
                 keeper.record({keeper.keep(quad, KeptDrawing::Kind::Draw, {})}, kScreen, [] {});
             }
             keeper.finish([&keeper](const std::vector<Rect>&) { keeper.noteFirstDrawing(); });
         }},
        {"a window that loses what it showed",
         [](FrameKeeper& keeper, const std::vector<Quad>& frame) {
             play(keeper, frame);
             keeper.forget();
         }},
        {"a frame that is not recorded whole",
         [](FrameKeeper& keeper, const std::vector<Quad>& frame) {
             keeper.begin(true);
             keeper.place(kViewport, kScreen);
             keeper.record({keeper.keep(frame.front(), KeptDrawing::Kind::Draw, {})}, kScreen, [] {});
             keeper.stopPuttingOff();
             keeper.stopRecording();
             keeper.finish([](const std::vector<Rect>&) {});
         }},
    };
    for (const Case& spoiled : cases) {
        SCOPED_TRACE(spoiled.what);
        FrameKeeper keeper;
        play(keeper, quads);
        // A frame that changes in part, so that the next is a part frame.
        ASSERT_TRUE(play(keeper, {kBeadMoved, kRibbon}).shown);
        spoiled.spoil(keeper, quads);
        // A part frame, which is not taken for one that the screen shows, nor drawn over it in part.
        const Outcome outcome = play(keeper, quads);
        EXPECT_TRUE(outcome.shown);
        EXPECT_THAT(outcome.drawnSoFarAfter, testing::IsEmpty());
        EXPECT_EQ(outcome.drawnAtTheEnd, std::vector<Rect>{});
    }
}

}  // namespace
}  // namespace pearl
