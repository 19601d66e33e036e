/*
 * Shows a short message on a plate in the director's overlay. The plate is found again by its
 * name, which lets a new message take the place of the last one. It pops up, waits, fades and
 * removes itself, 2.8 seconds in all.
 */
#include "host/jvm/Toast.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

namespace pearl {
namespace {

constexpr const char* kName = "toast";
/// Where the words go on the plate, clear of its heart.
constexpr Rect kWordsArea{124, 26, 392, 92};
constexpr float kFontSize = 30;
constexpr Color kInk{122, 42, 92};
/// A share of the screen.
constexpr Vec2 kPlace{0.5f, 0.26f};

Label* createWords(const std::string& text) {
    Label* words = Label::create(text, "fonts/Marker Felt.ttf", kFontSize);
    words->setWrapWidth(kWordsArea.width);
    // Only ever shrinks, once wrapping has settled the height: words 184 high get 92 / 184 = 0.5,
    // while words 40 high get 92 / 92 = 1.
    words->setScale(kWordsArea.height / std::max(words->getContentSize().height, kWordsArea.height));
    words->setColor(kInk);
    words->setPosition(kWordsArea.center());
    return words;
}

}  // namespace

void showToast(const std::string& text) {
    Node* overlay = Director::get().getOverlay();
    if (Node* earlier = overlay->getChildByName(kName)) earlier->removeFromParent();

    Sprite* plate = Sprite::createOrEmpty("ui/toast.png");
    plate->setName(kName);
    // Lets the fade at the end reach the words, which are a child of the plate.
    plate->setPassesOpacityOn(true);
    plate->addChild(createWords(text));
    plate->setPosition(Director::get().getVisibleSize().at(kPlace));
    // The starting size for the first action, which grows the plate a little past full size and
    // back to 1.
    plate->setScale(0.6f);
    overlay->addChild(plate);
    plate->run(sequence(eased(Ease::BackOut, scaleTo(0.25f, 1)), delay(2.2f), fadeOut(0.35f), removeSelf()));
}

}  // namespace pearl
