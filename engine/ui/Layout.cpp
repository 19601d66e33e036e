/*
 * Builds a tree of nodes from a JSON layout, with a timeline when it has animations. `load` takes
 * the document from the library and `read` parses the given bytes, then both go through `build`.
 * Nodes are read depth first, each attached and listed before its children. A parent's size has to
 * be settled by then, because its children are placed and filled by it.
 */
#include "engine/ui/Layout.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Document.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/AudioComponent.h"
#include "engine/ui/LayoutLibrary.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

namespace pearl {
namespace {

constexpr int kMaxDepth = 12;
constexpr float kMaxShare = 100;
constexpr const char* kDefaultFont = "fonts/Marker Felt.ttf";
constexpr float kDefaultFontSize = 32;
constexpr float kMaxFontSize = 400;

/// A flat colour whose own alpha, unlike the node's opacity, does not reach its children.
class ColorPanel final : public Node {
public:
    explicit ColorPanel(Color color) : alpha_(color.a) { setColor(color); }

private:
    void draw(const DrawState& state) override {
        Color tint = tintFor(state);
        // Scales the tint at drawing time only, so the node's opacity stays as set. With `alpha_`
        // at half of `kOpaque`, a tint alpha of 200 becomes 100. Multiplying first keeps
        // whole-number division from dropping the fraction.
        tint.a = static_cast<std::uint8_t>(tint.a * alpha_ / kOpaque);
        if (tint.a > 0) Renderer::get().draw({.transform = state.transform, .area = getContentRect(), .tint = tint});
    }

    int alpha_;
};

Node* sized(Node* node, const Field& field, Size parent) {
    const Vec2 size = field["size"].point();
    if (size.x < 0 || size.y < 0) field["size"].reject("is negative");
    // `fill` wins over `size`, though a negative size is refused even then.
    node->setContentSize(field["fill"].flag() ? parent : Size{size.x, size.y});
    return node;
}

Node* readCheckBox(const Field& field) {
    const std::string picture = field["picture"].required().text();
    // Without a picture of its own, the selected state shows the ordinary one.
    auto* box = CheckBox::create(picture, field["selectedPicture"].text(picture));
    box->setSelected(field["selected"].flag());
    return box;
}

Node* readText(const Field& field) {
    auto* text =
        Text::create({}, field["font"].text(kDefaultFont), field["fontSize"].number(kDefaultFontSize, 1, kMaxFontSize));
    text->setWrapWidth(field["width"].number(0, 0));
    text->setText(field["text"].text());
    const Color color = field["color"].color(kWhite);
    text->setColor(color);
    // The colour's alpha becomes the node's opacity here, unlike in `ColorPanel`, which keeps it
    // apart.
    text->setOpacity(color.a);
    return text;
}

Node* createNode(const Field& field, Size parent) {
    const std::string type = field["type"].text("node");
    // Only plain nodes and colour panels read `size` and `fill`; the other types ignore them.
    if (type == "node") return sized(Node::create(), field, parent);
    if (type == "color") return sized(make<ColorPanel>(field["color"].color(kWhite)), field, parent);
    if (type == "image") return ImageView::create(field["picture"].required().text());
    if (type == "button") return Button::create(field["picture"].required().text());
    if (type == "checkbox") return readCheckBox(field);
    if (type == "text") return readText(field);
    field["type"].reject("is not a type of node");
}

Node* readNode(const Field& field, Size parent) {
    Node* node = createNode(field, parent);
    node->setName(field["name"].text());
    // The node's own tag and anchor serve as defaults, so a layout that names neither keeps what
    // the type came with.
    node->setTag(field["tag"].integer(node->getTag()));
    node->setZOrder(field["z"].integer());
    node->setPosition(parent.at(field["pin"].point({}, kMaxShare)) + field["at"].point());
    node->setAnchor(field["anchor"].point(node->getAnchor(), kMaxShare));
    node->setRotation(field["rotation"].number());
    const Vec2 scale = field["scale"].scale();
    node->setScale(scale.x, scale.y);
    // Set only when given, since a default would wipe out the opacity that a text took from its
    // colour.
    if (field["opacity"].exists()) node->setOpacity(field["opacity"].opacity());
    node->setVisible(field["visible"].flag(true));
    node->setPassesOpacityOn(true);
    if (field["sound"].exists()) {
        auto* audio = make<AudioComponent>(field["sound"].text());
        // Needs the name set above: a node called "Play" gets a child "Play_Audio". That child is
        // not entered in the list of nodes, so it neither counts towards the limit nor reaches the
        // timeline.
        audio->setName(node->getName() + "_Audio");
        node->addChild(audio);
    }
    return node;
}

void readChildren(const Field& list, Node* parent, int depth, std::vector<Node*>& all) {
    for (const Field& field : list.items()) {
        // The top level is depth 1, so nodes at depth 12 are accepted and any at 13 refused.
        if (depth > kMaxDepth) list.reject("is nested too deeply");
        // The list is shared by the whole recursion, so this limits the layout's total and not one
        // parent's children.
        if (all.size() >= Field::kMaxItems) list.reject("has too many nodes");
        Node* node = readNode(field, parent->getContentSize());
        parent->addChild(node, node->getZOrder());
        all.push_back(node);
        readChildren(field["children"], node, depth + 1, all);
    }
}

/// Builds the layout's nodes and its timeline, which is the layout's own.
bool build(Layout* layout, Ref<Timeline>& timeline, const std::string& path, const nlohmann::json& document) {
    // Must precede the reading, as the top nodes are measured against the layout itself.
    layout->setContentSize(Director::get().getVisibleSize());
    layout->setPassesOpacityOn(true);
    return readDocument(path, document, [&](const Field& root) {
        std::vector<Node*> nodes;
        readChildren(root["nodes"].required(), layout, 1, nodes);
        std::vector<std::string> names;
        names.reserve(nodes.size());
        // Name i belongs to node i, and the order must stay the same in both lists: the clips are
        // read against the names, while the timeline is given the nodes. For A with a child B,
        // followed by C, both run A, B, C.
        for (const Node* node : nodes) names.push_back(node->getName());
        auto animations = readClips(root["animations"], names);
        // With no animations the layout's timeline is left unset.
        if (!animations.empty()) timeline = make<Timeline>(layout, nodes, std::move(animations));
    });
}

}  // namespace

Layout* Layout::load(const std::string& path) {
    const LayoutLibrary::Document document = LayoutLibrary::get().open(path);
    if (!document) return nullptr;
    auto* layout = make<Layout>();
    // A document refused midway gives null, even though some nodes are already attached to the
    // layout by then.
    return build(layout, layout->timeline_, path, *document) ? layout : nullptr;
}

Layout* Layout::read(const std::string& path, std::string_view bytes) {
    // Parses the bytes directly, without asking the library for a document under that path.
    const LayoutLibrary::Document document = parseDocument(path, bytes);
    if (!document) return nullptr;
    auto* layout = make<Layout>();
    return build(layout, layout->timeline_, path, *document) ? layout : nullptr;
}

}  // namespace pearl
