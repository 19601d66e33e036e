/*
 * Loads the bar's layout, puts a built-in one in its place when that is unusable, and runs the
 * fold, unfold and hide animations. Touch goes off while the list folds or unfolds and returns
 * when the animation ends. Once hiding_ is set, it overrules later attempts to enable touch.
 */
#include "Classes/shell/CommonUI.h"

#include "engine/action/Actions.h"

namespace pearl {
namespace {

constexpr float kFadeSeconds = 0.25f;

constexpr std::string_view kSpareLayout = R"({"nodes": [
    {"type": "button", "name": "btn_home", "picture": "ui/btn_home.png", "pin": [0, 1], "at": [62, -62]},
    {"type": "button", "name": "btn_next", "picture": "ui/btn_next.png", "pin": [1, 1], "at": [-62, -62]}]})";

}  // namespace

CommonUI* CommonUI::create(const std::string&) {
    return makeAndInit<CommonUI>("studio/ui/btn_5.csb");
}

bool CommonUI::init(const std::string& file) {
    Layout* layout = Layout::load(file);
    // A layout that loads but lacks "btn_next" is replaced too, because initUI takes next_ from
    // the root node set here.
    useLayout(findViewByName<Button>(layout, "btn_next") ? layout : Layout::read("the spare bar", kSpareLayout));
    initUI();
    rewindAnimation();
    return true;
}

bool CommonUI::isListOpened() const {
    const auto* fold = findViewByName<CheckBox>(getRootNode(), "btn_Unfold");
    // The spare bar has no "btn_Unfold", so its list reads as closed.
    return fold && fold->isSelected();
}

void CommonUI::setTouchEnable(bool enabled) {
    for (Node* child : getRootNode()->getChildren()) {
        if (!dynamic_cast<Button*>(child) && !dynamic_cast<CheckBox*>(child)) continue;
        static_cast<Widget*>(child)->setTouchEnabled(enabled && !hiding_);
    }
}

void CommonUI::hideCommonUI(std::function<void()> then) {
    // An unfold still running calls setTouchEnable(true) when it ends; with hiding_ set, enabled
    // && !hiding_ stays false and the buttons stay dead.
    hiding_ = true;
    setTouchEnable(false);
    // "out" only folds the list away; the corners' own buttons go by fading.
    getRootNode()->run(fadeOut(kFadeSeconds));
    playAnimation("out", std::move(then));
}

void CommonUI::onCheckBoxClick(Node* sender, CheckEvent event) {
    if (hiding_) return;
    playEffectByNode(sender);
    setTouchEnable(false);
    playAnimation(event == CheckEvent::Selected ? "in" : "out", [this] { setTouchEnable(true); });
}

void CommonUI::initUI() {
    next_ = findViewByName<Button>(getRootNode(), "btn_next");
    setMusicClick("btn_music");
}

}  // namespace pearl
