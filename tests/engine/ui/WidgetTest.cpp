/*
 * Sends fingers and taps to widgets on the stage and checks both what their handlers hear and what
 * is drawn. Touch events are collected as letters in a string, so "BE" is a complete tap and "BMC"
 * a touch that moved and was cancelled. Widgets put at the same spot lie over one another, the
 * later in front, which shows who gets a touch and who is passed over.
 */
#include "engine/ui/Widget.h"

#include "engine/input/Events.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "tests/engine/SwatchTest.h"

namespace pearl {
namespace {

constexpr Vec2 kSpot{100, 100};
constexpr Vec2 kAway{300, 300};

class WidgetTest : public SwatchTest {
protected:
    /// Puts the widget on the spot, with a letter in `heard` for each of its touch events.
    template <class W>
    W* watch(W* widget, std::string& heard) {
        // The event's number picks the letter, so the string has to follow the order of the values
        // in `TouchEvent`.
        widget->setTouchHandler([&heard](Node*, TouchEvent event) { heard += "BMEC"[static_cast<int>(event)]; });
        return put(widget, kSpot);
    }

    Events& events_ = Events::get();
};

TEST_F(WidgetTest, AButtonShrinksUnderOneFingerAndEndsOnlyWhereItIs) {
    std::string heard;
    watch(Button::create("red.png"), heard);
    // Just inside the edge of the 40 wide picture, so the smallest shrinking uncovers it.
    const Vec2 rim = kSpot + Vec2{19.5f, 0};

    events_.fingerDown(1, kSpot);
    events_.fingerDown(2, kSpot);
    // The second finger must neither be heard nor end the press of the first.
    events_.fingerUp(2);
    EXPECT_TRUE(shows(kSpot, kRed));
    EXPECT_FALSE(shows(rim, kRed));

    events_.fingerMoved(1, kAway);
    runFor(0.1f);
    EXPECT_TRUE(shows(rim, kRed));
    // Lifted away from the button, the finger gives a C. The tap on the rim shows that the button
    // works again at its full size.
    events_.fingerUp(1);
    tap(kAway);
    tap(rim);
    EXPECT_EQ(heard, "BMCBE");
}

TEST_F(WidgetTest, OnlyAShownAndEnabledButtonKeepsATouchFromWhatIsBehind) {
    std::string behind, front, image;
    watch(Button::create("red.png"), behind);
    Node* group = put(Node::create());
    Button* button = watch(Button::create("blue.png"), front);
    // Moves the button from the stage into the group, so that hiding the group has to silence a
    // button that is itself still visible.
    group->addChild(button);
    watch(ImageView::create("blue.png"), image);

    tap(kSpot);
    EXPECT_EQ(behind, "");
    group->hide();
    tap(kSpot);
    group->show();
    button->setTouchEnabled(false);
    tap(kSpot);

    EXPECT_EQ(front, "BE");
    EXPECT_EQ(behind, "BEBE");
    // The image lies in front of both buttons, but hears nothing and lets the touches through, as
    // its touch was not enabled.
    EXPECT_EQ(image, "");
}

TEST_F(WidgetTest, AButtonTakenAwayUnderTheFingerReportsNoEnd) {
    const std::function<void(Button*)> ways[] = {
        [](Button* button) { button->setTouchEnabled(false); },
        [](Button* button) { button->hide(); },
        [](Button* button) { button->removeFromParent(); },
    };
    for (const auto& takeAway : ways) {
        std::string heard;
        Button* button = watch(Button::create("red.png"), heard);
        events_.fingerDown(1, kSpot);
        // The cancel comes from this call, so lifting the finger afterwards adds nothing.
        takeAway(button);
        events_.fingerUp(1);
        EXPECT_EQ(heard, "BC");
    }
}

TEST_F(WidgetTest, AButtonWithoutItsPictureStillWorks) {
    std::string heard;
    watch(Button::create("absent.png"), heard);
    // Away from the centre on purpose: without a picture the button must still have an area to
    // touch.
    tap(kSpot + Vec2{20, 20});
    EXPECT_EQ(heard, "BE");
    EXPECT_TRUE(loggedOnce("absent.png"));
}

TEST_F(WidgetTest, ACheckBoxSwapsItsPictureAndReportsTapsOnly) {
    CheckBox* box = put(CheckBox::create("red.png", "blue.png"), kSpot);
    std::vector<CheckEvent> heard;
    box->setCheckHandler([&](Node*, CheckEvent event) { heard.push_back(event); });

    tap(kSpot);
    EXPECT_TRUE(shows(kSpot, kBlue));
    events_.fingerDown(1, kSpot);
    // A cancelled touch leaves the box selected, so the next tap clears it.
    events_.cancelTouches();
    tap(kSpot);
    EXPECT_TRUE(shows(kSpot, kRed));
    // Changes the picture without calling the handler, which is why only two events are heard.
    box->setSelected(true);
    EXPECT_TRUE(shows(kSpot, kBlue));
    EXPECT_EQ(heard, (std::vector{CheckEvent::Selected, CheckEvent::Unselected}));
}

TEST_F(WidgetTest, ATextTakesTheSizeOfItsWords) {
    Text* text = put(Text::create("1", kFont, 40), kSpot);
    const Size before = text->getContentSize();
    text->setText("1000");
    EXPECT_GT(text->getContentSize().width, 3 * before.width);
    // The height comes from the font and not from the letters, so it stays exactly the same.
    EXPECT_EQ(text->getContentSize().height, before.height);
}

TEST_F(WidgetTest, AMenuChoosesTheLabelThatIsTapped) {
    Menu* menu = put(Menu::create());
    std::vector<int> chosen;
    for (const int tag : {1, 2, 3}) {
        Label* label = Label::create("Item", kFont, 40);
        label->setTag(tag);
        label->setPosition(kSpot * static_cast<float>(tag));
        label->setVisible(tag != 3);
        menu->addItem(label, [&](Node* item) { chosen.push_back(item->getTag()); });
    }
    // Taps the second label, the hidden third, an empty place and the first, so only 2 and 1 are
    // chosen, in that order.
    for (const float times : {2.0f, 3.0f, 4.0f, 1.0f}) tap(kSpot * times);
    EXPECT_EQ(chosen, (std::vector{2, 1}));
}

}  // namespace
}  // namespace pearl
