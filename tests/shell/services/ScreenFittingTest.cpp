/*
 * Checks how positions made for a 640 by 960 design are carried over to windows of other shapes.
 * The design is scaled to fit whole, and the spare room is split evenly between two opposite
 * sides. Each case opens its window before setupVisibleRect(), because the later calls work from
 * the visible size found there.
 */
#include "Classes/util/PZVisibleRect.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"

namespace pearl {
namespace {

struct Fit {
    Size frame;
    // The spare room on one side, in design units. At 540 by 960 the scale is 640 / 540, the
    // height 1137.78, and half of the extra 177.78 is 88.89.
    Vec2 offset;
};

std::ostream& operator<<(std::ostream& stream, const Fit& fit) {
    // The text becomes part of the test's name, where only letters, digits and underscores are
    // allowed, so the offset is left out.
    return stream << fit.frame;
}

class ScreenFittingTest : public EngineTest, public testing::WithParamInterface<Fit> {};

TEST_P(ScreenFittingTest, KeepsPointsInTheDesignAreaOrAtAnEdge) {
    const auto [frame, offset] = GetParam();
    openWindow(frame);
    PZVisibleRect::setupVisibleRect(640, 960);
    const Vec2 corner = Vec2{640, 960} + offset * 2;
    EXPECT_TRUE(isNear(Director::get().getVisibleSize().at({1, 1}), corner));
    EXPECT_NEAR(PZVisibleRect::getRealDesignScale(), corner.x / frame.width, 1e-4f);

    EXPECT_TRUE(isNear(PZVisibleRect::getRectAdapted(5, 6, 7, 8).origin(), Vec2{5, 6} + offset));
    // Left wins over right here, and top over centre in the next check. On the 768 by 1024 frame
    // the right edge would move x to 80.
    EXPECT_TRUE(isNear(PZVisibleRect::getPositionAdapted({0, 0}, kBorderLeft | kBorderRight, kBorderBottom), {0, 0}));
    EXPECT_TRUE(
        isNear(PZVisibleRect::getPositionAdapted({640, 960}, kBorderRight, kBorderTop | kBorderCenter), corner));
    // Here the preference is the other way round: right wins over left and centre over top. On the
    // 768 by 1024 frame this gives 720 - 5 = 715 and 6.
    EXPECT_TRUE(isNear(PZVisibleRect::getPosition(5, 6, kBorderLeft | kBorderRight, kBorderTop | kBorderCenter),
                       {corner.x - 5, 6 + offset.y}));

    Node* node = Node::create();
    node->setContentSize({100, 50});
    // A lopsided anchor shows that the distances are measured from the node's edges and not from
    // its anchor point.
    node->setAnchor({0.2f, 0.9f});
    PZVisibleRect::setPosition(node, 10, 20, kBorderRight, kBorderTop);
    EXPECT_TRUE(isNear(node->toWorld({100, 50}), corner - Vec2{10, 20}));
    PZVisibleRect::setPosition(node, 10, 20, kBorderLeft, kBorderBottom);
    EXPECT_TRUE(isNear(node->toWorld({}), {10, 20}));
    PZVisibleRect::setPosition(node, PZVisibleRect::getDesignCenter());
    EXPECT_TRUE(isNear(node->getPosition(), PZVisibleRect::getCenterOfScene()));
}

INSTANTIATE_TEST_SUITE_P(Frames, ScreenFittingTest,
                         testing::Values(Fit{{320, 480}, {}}, Fit{{540, 960}, {0, 88.89f}}, Fit{{768, 1024}, {40, 0}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pearl
