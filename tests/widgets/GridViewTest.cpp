/*
 * Checks a grid view by driving it with simulated fingers and counted frames, then reading item
 * positions, pixels and the content offset. The fixture feeds the grid through an adapter, and two
 * callbacks gather item clicks and scroll states for the tests to compare. Items are numbered from
 * 1. Positions are read only after a frame has run, and the offset carries over from one round of
 * a loop to the next.
 */
#include "Classes/codebase/component/gridview/GridView.h"

#include "Classes/codebase/component/gridview/Adapter.h"
#include "tests/widgets/WidgetTest.h"

namespace pearl {
namespace {

using State = GridView::ScrollState;

/// Five red items of 100 by 100, 24 apart, in a view from (100, 100) to (200, 400).
class GridViewTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        grid = GridView::create({100, 300});
        grid->setPosition({150, 250});
        grid->setVSpace(24);
        grid->setOnItemClick([this](GridView*, long index) { clicks.push_back(index); });
        grid->setScrollCallback([this](State state, float) { states.push_back(state); });
        stage->addChild(grid);
        adapter = make<Adapter>(grid);
        adapter->setDatas(squares(5));
        runFrames(1);
    }

    GridView* grid = nullptr;
    Adapter* adapter = nullptr;
    std::vector<long> clicks;
    std::vector<State> states;
};

TEST_F(GridViewTest, LaysOutRowsAndColumnsOfUnevenItems) {
    NodeList items;
    for (const Size size : {Size{40, 20}, Size{60, 50}, Size{80, 30}}) items.emplace_back(block(size));
    adapter->setDatas(items);
    grid->setHSpace(10);
    grid->setMargins({.top = 4, .left = 2, .right = 6});

    // The top margin puts the first row at 300 - 4 = 296. With two columns, the third item starts
    // a new row below the taller second one: 296 - 50 - 24 - 15 = 207. With two rows, it starts a
    // new column beside the wider second one: 2 + 60 + 10 + 40 = 112, so the content is 2 + 60 +
    // 10 + 80 + 6 = 158 wide.
    const struct {
        GridView::Direction direction;
        float width;
        Vec2 places[3];
    } cases[] = {{GridView::Direction::Vertical, 158, {{22, 286}, {82, 271}, {42, 207}}},
                 {GridView::Direction::Horizontal, 158, {{22, 286}, {32, 227}, {112, 281}}}};
    for (const auto& [direction, width, places] : cases) {
        grid->setDirection(direction, 2);
        runFrames(1);
        EXPECT_EQ(items[0]->getParent()->getContentSize(), (Size{width, 300}));
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(isNear(items[i]->getPosition(), places[i])) << i;
    }

    grid->setDirection(GridView::Direction::Vertical, 0);
    runFrames(1);
    EXPECT_TRUE(isNear(items[1]->getPosition(), {32, 227})) << "a count of 0 counts as 1";
    EXPECT_EQ(grid->getItemNode(3), items[2]);
    EXPECT_EQ(grid->getItemNode(0), nullptr);
    EXPECT_EQ(grid->getItemNode(4), nullptr);
}

TEST_F(GridViewTest, AShortTouchTapsAndALongerOneDrags) {
    // The length of the path counts, not the distance between its ends. For 9 the finger goes 5
    // right and 4 back, for 11 it goes 5 right and 6 back, and both end one point from the start.
    // The clicks are not cleared, so the second round must add none.
    for (const float travel : {9.0f, 11.0f}) {
        fingerDown({150, 120});
        EXPECT_EQ(grid->getItemNode(3)->getOpacity(), 150);
        fingerTo({155, 120});
        fingerTo({160 - travel, 120});
        fingerUp();
        EXPECT_EQ(grid->getItemNode(3)->getOpacity(), kOpaque);
        EXPECT_EQ(clicks, std::vector<long>{3}) << travel;
    }
}

TEST_F(GridViewTest, ShowsAndTakesTouchesOnlyInsideItsScaledView) {
    // Scaling by half about the centre at y 250 leaves a view from y 175 to 325. The third item,
    // from 52 to 152 before, now spans 151 to 201, so 180 shows it while 170 lies on the item but
    // outside the view.
    grid->setScale(-0.5f, 0.5f);
    const Image picture = readScreen();
    EXPECT_EQ(pixelAt(picture, {150, 180}), kRed);
    EXPECT_NE(pixelAt(picture, {150, 170}), kRed) << "the third item goes on below the view";

    grid->setScale(1);
    // At full size this point is on the third item, yet below the lower edge of the view at y 100.
    tap(Vec2{150, 90});
    stage->hide();
    tap(Vec2{150, 350});
    stage->show();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(GridViewTest, APressEndsWithoutATapWhenItsItemOrItsTouchIsTakenAway) {
    const std::function<void()> mishaps[] = {[] { Events::get().cancelTouches(); },
                                             [this] { adapter->setDatas(squares(5)); },
                                             [this] { grid->setTouchEnabled(false); }};
    for (const auto& mishap : mishaps) {
        // The reference keeps the pressed item alive when the adapter replaces it, so its opacity
        // can still be read. Switching touches off comes last because nothing switches them on
        // again.
        const Ref<Node> pressed = grid->getItemNode(1);
        fingerDown({150, 350});
        mishap();
        runFrames(1);
        fingerUp();
        EXPECT_EQ(pressed->getOpacity(), kOpaque);
        EXPECT_TRUE(clicks.empty());
    }
}

TEST_F(GridViewTest, SpringsBackFromBeyondItsStart) {
    fingerDown({150, 350});
    fingerTo({150, 291});
    fingerTo({150, 290});
    EXPECT_FLOAT_EQ(grid->getContentOffset(), -60);
    fingerUp();
    runFrames(10);
    EXPECT_NEAR(grid->getContentOffset(), -30, 5);
    runFrames(30);
    EXPECT_EQ(grid->getContentOffset(), 0);
    // Repeated states are merged, so the order is compared without depending on the number of
    // frames.
    states.erase(std::unique(states.begin(), states.end()), states.end());
    EXPECT_EQ(states, (std::vector{State::DragBegan, State::DragMoved, State::Released, State::AutoBegan,
                                   State::AutoMoved, State::AutoEnded}));
}

TEST_F(GridViewTest, GlidesOnAndComesToRestWithinItsLimits) {
    // The second flick starts where the first came to rest. Its limit is the content height less
    // the view: 5 * 100 + 4 * 24 - 300 = 296.
    for (const auto& [flick, rest] : {std::pair{10.0f, 91.1f}, {100.0f, 296.0f}}) {
        fingerDown({150, 150});
        fingerTo({150, 150 + flick});
        fingerUp();
        float furthest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            runFrames(1);
            furthest = std::max(furthest, grid->getContentOffset());
        }
        EXPECT_NEAR(grid->getContentOffset(), rest, 0.1f);
        EXPECT_LE(furthest, rest + flick) << "a glide stops at the end, and springs back from no further";
    }
}

TEST_F(GridViewTest, SnapsToTheNearerPage) {
    adapter->addDatas(squares(5));
    grid->setPageSnapping(true);
    // Pages are as high as the view, 300, so the turning point is 150: a pull of 140 falls back to
    // 0 and one of 160 goes on to 300. The last step is sideways, which leaves no vertical
    // movement at release.
    for (const auto& [pull, rest] : {std::pair{140.0f, 0.0f}, {160.0f, 300.0f}}) {
        fingerDown({150, 110});
        fingerTo({150, 110 + pull});
        fingerTo({151, 110 + pull});
        fingerUp();
        runFrames(40);
        EXPECT_NEAR(grid->getContentOffset(), rest, 1);
    }

    adapter->setDatas(squares(5));
    grid->setContentOffset(100);
    // The pull of 160 leads from 100 to 260, whose nearest page is 300, but the content ends at
    // 296.
    fingerDown({150, 110});
    fingerTo({150, 270});
    fingerTo({151, 270});
    fingerUp();
    runFrames(40);
    EXPECT_EQ(grid->getContentOffset(), 296) << "the next page lies beyond the end";
}

TEST_F(GridViewTest, ASecondFingerNeitherTapsNorStealsThePress) {
    fingerDown({150, 350});
    press({150, 120}, 1);
    release(1);
    fingerUp();
    EXPECT_EQ(clicks, std::vector<long>{1});
}

TEST_F(GridViewTest, ARequestedScrollWaitsJumpsAndSlides) {
    grid->setContentOffset(100);
    // The offset stays for two frames and jumps to the start in the third. The slide of 0.1
    // seconds then takes six frames, so three of them cover half of 296.
    grid->scrollToRightAndBottom(0.1f, true);
    runFrames(2);
    EXPECT_EQ(grid->getContentOffset(), 100);
    runFrames(1);
    EXPECT_EQ(grid->getContentOffset(), 0);
    runFrames(3);
    EXPECT_NEAR(grid->getContentOffset(), 148, 0.1f);
    runFrames(3);
    EXPECT_EQ(grid->getContentOffset(), 296);

    grid->scrollToLeftAndTop(0, false);
    runFrames(3);
    EXPECT_EQ(grid->getContentOffset(), 0);
}

TEST_F(GridViewTest, TheAdapterNumbersItemsThroughTheWholeList) {
    struct Tagging final : Adapter {
        using Adapter::Adapter;
        void itemView(Node* item, long index) override { item->setTag(static_cast<int>(index)); }
        void itemRefresh(Node* item, long index) override { item->setTag(static_cast<int>(-index)); }
    };
    adapter->setDatas({});
    auto* tagging = make<Tagging>(grid);
    tagging->setDatas(squares(2));
    // The adapter is handed its own list and must still keep both items. The null entry added next
    // is skipped and takes no number, so the small block becomes item 3.
    tagging->setDatas(tagging->getItems());
    tagging->addDatas({nullptr, block({10, 10})});
    ASSERT_EQ(grid->getAllItems().size(), 3u);
    EXPECT_EQ(grid->getItemNode(3)->getTag(), 3);
    grid->refresh();
    EXPECT_EQ(grid->getItemNode(2)->getTag(), -2);
}

}  // namespace
}  // namespace pearl
