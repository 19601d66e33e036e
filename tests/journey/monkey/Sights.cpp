/*
 * Walks the node tree of the dialog, or of the running scene if there is none, and sorts what it
 * meets into lists of rectangles by how a finger would use it. The walk decides by a node's type,
 * hands the rectangle to note for clipping, and either ends the branch there or goes on to the
 * children.
 */
#include "tests/journey/monkey/Sights.h"

#include <algorithm>

#include "Classes/codebase/component/gridview/ItemList.h"
#include "Classes/codebase/component/runtimetool/tool_core/Tool.h"
#include "Classes/myComponent/FindPosSprite.h"
#include "Classes/myComponent/UIRotateScrollPan.h"
#include "Classes/scene/designer/DesignerLayer.h"
#include "Classes/scene/tiara/SelectCrownLayer.h"
#include "Classes/shell/Dialog.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Armature.h"

namespace pearl {
namespace {

constexpr std::string_view kExits[] = {"btn_home", "btn_map", "btn_yes", "btn_close"};
constexpr std::string_view kWaysOn[] = {"btn_next", "btn_done"};
constexpr float kBackdropWidth = 600;

void note(Sights::Places& places, const Node* node, const Rect& window) {
    // The clipped width is what counts: a picture 1000 wide with 500 of it showing is kept, while
    // one that shows 600 or more is a backdrop. Places with no area are dropped.
    const Rect place = node->getWorldBounds().intersection(window);
    if (place.width > 0 && place.height > 0 && place.width < kBackdropWidth) places.push_back(place);
}

bool coversScene(const Node* node) {
    return dynamic_cast<const DesignerLayer*>(node) || dynamic_cast<const SelectCrownLayer*>(node);
}

}  // namespace

Sights Sights::look() {
    Sights sights;
    Node* dialog = Dialog::getCurrent();
    sights.add(dialog ? dialog : Director::get().getRunningScene(), screen());
    return sights;
}

Rect Sights::screen() {
    return Rect::from({}, Director::get().getVisibleSize());
}

Vec2 Sights::onScreen(Vec2 point) {
    return {std::clamp(point.x, 0.0f, screen().width), std::clamp(point.y, 0.0f, screen().height)};
}

void Sights::add(Node* node, Rect window) {
    if (!node || !node->isVisible()) return;
    // Returning here keeps the sprites that make up a tool from being listed as pictures as well.
    if (const auto* tool = dynamic_cast<Tool*>(node))
        return note(tool->getToolTag() == "next" ? waysOn : tools, node, window);
    // A disabled one falls through and is judged by the kinds below.
    if (const auto* thing = dynamic_cast<FindPosSprite*>(node); thing && thing->isEnabled())
        return note(tools, node, window);

    if (const auto* list = dynamic_cast<ItemList*>(node)) {
        // Narrowed to the list's own view, so items scrolled out of it are not noted.
        window = window.intersection(list->getViewRect());
        for (const Node* item : list->getAllItems()) note(items, item, window);
        return;
    }
    if (const auto* picker = dynamic_cast<UIRotateScrollPan*>(node)) {
        for (const Node* item : picker->getWheel()->getChildren()) {
            if (item->isVisible()) note(items, item, window);
        }
        return;
    }

    if (const auto* widget = dynamic_cast<Widget*>(node); widget && widget->isTouchEnabled()) {
        // The name decides the kind, and a touchable widget with any other name is a plain button.
        const auto isAmong = [node](const auto& names) { return std::ranges::count(names, node->getName()) > 0; };
        note(isAmong(kExits) ? exits : isAmong(kWaysOn) ? waysOn : buttons, node, window);
    } else if (const auto* armature = dynamic_cast<Armature*>(node)) {
        // Its visible skins are noted one by one, so that a finger can aim at a single part.
        for (const auto& [name, bone] : armature->getBones()) {
            const Skin* skin = bone->getSkin();
            if (skin && skin->isVisible()) note(pictures, skin, window);
        }
        return;
    } else if (dynamic_cast<Sprite*>(node)) {
        note(pictures, node, window);
    } else if (coversScene(node)) {
        *this = {};
    }
    // When a designer or the tiara picker was met, all that was gathered before it has just been
    // dropped. Its children, and whatever the walk reaches later, are still added.
    for (Node* child : node->getChildren()) add(child, window);
}

}  // namespace pearl
