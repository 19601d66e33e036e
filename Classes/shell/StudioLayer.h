#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Classes/shell/WBLayer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

namespace pearl {

/// A screen with a layout, whose buttons and check boxes report to its virtual handlers and then play their sounds.
/// Everything here takes a null node, and works without a layout.
class StudioLayer : public WBLayer {
public:
    static StudioLayer* createWithCSB(const std::string& file);
    static StudioLayer* create(const std::string& file);

    /// Loads the layout into the user-interface tier at z 100 and wires it. True also when it cannot be loaded.
    bool initWithCSBFile(const std::string& file);
    /// Only shows the layout: no wiring, no timeline.
    bool initWithFile(const std::string& file);

    /// Null without a layout; the timeline also when the layout has no animations.
    Node* getRootNode() const { return root_; }
    Timeline* getTimeline() const { return timeline_; }
    /// Plays the layout's animation once, then calls `then` once; without the layout or the animation, at the next
    /// frame. An animation that is cut short by another never calls its function.
    void playAnimation(const std::string& name, std::function<void()> then = {});
    void loopAnimation(const std::string& name);
    /// Holds the layout at the first frame of its first animation.
    void rewindAnimation();

    /// A picture in the middle of the background tier. A later call changes the picture.
    void setBackground(const std::string& file);
    /// Null before `setBackground`; empty when the picture is missing.
    Sprite* getBackground() const { return background_; }

    /// The node of that name from `node` down, or null. A widget gets `handler`, if there is one, as its touch handler.
    template <class T = Node>
    static T* findViewByName(Node* node, std::string_view name, Widget::TouchHandler handler = {}) {
        T* view = node ? node->find<T>(name) : nullptr;
        if (auto* widget = dynamic_cast<Widget*>(view); widget && handler) widget->setTouchHandler(std::move(handler));
        return view;
    }

    /// Wire everything of that kind from `node` down; with no handler, to this layer.
    void setClickForBtns(Node* node, const Widget::TouchHandler& handler = {});
    void setClickForCheckBoxs(Node* node, const CheckBox::CheckHandler& handler = {});
    /// Wires only the buttons among the node's children.
    static void setBtnClickCall(Node* node, const Widget::TouchHandler& handler);
    /// Makes that check box the switch for all sound, selected while sound is off. It also plays `effect`, if given.
    void setMusicClick(const std::string& name, const std::string& effect = {});
    /// Plays the sound that the layout gives the node, if sound is on.
    static void playEffectByNode(Node* node);

    virtual void onClick(Node* sender, TouchEvent event);
    virtual void onCBClick(Node* sender, CheckEvent event);
    virtual void onButtonClick(Node* sender, TouchEvent event);
    virtual void onCheckBoxClick(Node* sender, CheckEvent event);

protected:
    /// What `initWithCSBFile` does with the layout that it has loaded. Null is ignored.
    void useLayout(Layout* layout);

    /// When set, these are called in place of `onButtonClick` and `onCheckBoxClick`.
    Widget::TouchHandler buttonFunc_;
    CheckBox::CheckHandler checkBoxFunc_;

private:
    Ref<Node> root_;
    Ref<Sprite> background_;
    Ref<Timeline> timeline_;
};

}  // namespace pearl
