/*
 * Checks a label by its measured size and by single pixels on the stage, covering tint, wrapping
 * and fonts that cannot be used.
 */
#include "engine/scene/Label.h"

#include "tests/engine/SwatchTest.h"

namespace pearl {
namespace {

using LabelTest = SwatchTest;

TEST_F(LabelTest, DrawsTintedLettersOnAClearGround) {
    Label* label = put(Label::create("I", kFont, 200), {300, 300});
    label->setColor(kRed);
    EXPECT_TRUE(shows({300, 300}, kRed));
    EXPECT_TRUE(shows(label->getBoundingBox().origin() + Vec2{2, 2}, kBlack));

    label->setText("");
    EXPECT_TRUE(shows({300, 300}, kBlack));
}

TEST_F(LabelTest, WrapsIntoCentredLines) {
    Label* label = put(Label::create("MMM I", kFont, 100), {300, 300});
    const Size line = label->getContentSize();
    // Room to spare must not widen the label: its size is that of the words, not of the wrap
    // width.
    label->setWrapWidth(line.width + 50);
    EXPECT_EQ(label->getContentSize(), line);

    label->setWrapWidth(line.width - 10);
    EXPECT_LE(label->getContentSize().width, line.width - 10);
    EXPECT_NEAR(label->getContentSize().height, 2 * line.height, 2);
    EXPECT_TRUE(shows({300, 300 - line.height / 2}, kWhite));

    // Narrower than a letter, so even MMM has to break and more than two lines result.
    label->setWrapWidth(1);
    EXPECT_GT(label->getContentSize().height, 2.5f * line.height);
}

TEST_F(LabelTest, StaysEmptyWithoutItsFont) {
    for (const char* font : {"absent.ttf", "red.png"}) {
        EXPECT_EQ(Label::create("Hello", font, 30)->getContentSize(), Size{});
        EXPECT_TRUE(loggedOnce(font));
    }
}

}  // namespace
}  // namespace pearl
