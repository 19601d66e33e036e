/*
 * Gives scenes a touch lock, delayed calls, off-screen captures, touch handlers for whole node
 * trees, random numbers, dates and text pieces. All but the lock and the delayed calls are static;
 * those two go through one shared instance, which holds the lock's listener and is the target
 * under which calls are scheduled. A capture and its rehearsal both go through drawCaptured(), so
 * they place the nodes alike. The ranged random functions check and reseed before they draw, while
 * percentToDo() just draws. Times travel as milliseconds since 1970 and become a kDate before they
 * are formatted.
 */
#include "Classes/util/UtilSet.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <numeric>

#include "Classes/util/FrameWorkHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Events.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Layout.h"

namespace pearl {
namespace {

namespace chrono = std::chrono;

constexpr int kTestLayerZ = 1000;
constexpr int kZoneHours = 8;
constexpr std::size_t kLongestDate = 63;

/// What a capture changes of a node.
struct Placement {
    static Placement of(const Node* node) {
        return {node->getPosition(), node->getScale(), node->getAnchor(), node->isPositionedByAnchor()};
    }

    void applyTo(Node* node) const {
        node->setPosition(position);
        node->setScale(scale.x, scale.y);
        node->setAnchor(anchor);
        node->setPositionedByAnchor(byAnchor);
    }

    // Both places that build a Placement fill it by position, and swapped Vec2 values would still
    // compile, so the order of the fields matters.
    Vec2 position;
    Vec2 scale;
    Vec2 anchor;
    bool byAnchor;
};

// Gives the handler to the nearest descendants of that kind, never to the node itself. A panel
// that is a Widget but no Button ends the search for Widget, while the search for Button goes on
// through it.
template <class Kind>
void setHandlers(Node* node, const Widget::TouchHandler& handler) {
    if (!node) return;
    for (Node* child : node->getChildren()) {
        if (auto* widget = dynamic_cast<Kind*>(child)) {
            widget->setTouchHandler(handler);
        } else {
            setHandlers<Kind>(child, handler);
        }
    }
}

void addTestLayer(Node* parent, const Rect& rect, Color color, const char* name) {
    if (!parent) return;
    auto* layer = ColorLayer::create(color, rect.size());
    layer->setPosition(rect.origin());
    layer->setName(name);
    parent->addChild(layer, kTestLayerZ);
}

// The default argument is evaluated where the call stands, so a failed check names random() or its
// like and not this helper. The seed is the microsecond within the current second, from 0 to
// 999,999.
void checkAndReseed(bool inOrder, const char* function = __builtin_FUNCTION()) {
    verify(inOrder, "最小值大于最大值错误", function);
    Random::seed(Clock::get().wallMicroseconds() % 1'000'000);
}

long long nextModulo(long long span) {
    // A remainder by 0 is undefined, and random() comes here with a span of 0 when min is max + 1.
    return span == 0 ? Random::next() : Random::next() % span;
}

/// Draws each node by `draw`, centred plus `offset`, at the scale at which the screen would cover `size`.
void drawCaptured(const std::vector<Node*>& nodes, Size size, Vec2 offset, const std::function<void(Node*)>& draw) {
    const Size visible = Director::get().getVisibleSize();
    // The larger ratio covers the picture and lets the rest run over its edge. A screen of 960x640
    // and a picture of 480x480 give 0.5 and 0.75; at 0.75 the screen becomes 720x480, which
    // overhangs by 120 on either side.
    const float scale = std::max(size.width / visible.width, size.height / visible.height);
    const Placement centred{size.center() + offset, {scale, scale}, kMiddle, true};
    for (Node* node : nodes) {
        if (!node) continue;
        // Each node is put back before the next is placed, so one that is listed twice is drawn
        // twice and still ends where it began. Its own scale is replaced for the drawing, not
        // multiplied.
        const Placement before = Placement::of(node);
        centred.applyTo(node);
        draw(node);
        before.applyTo(node);
    }
}

}  // namespace

UtilSet* UtilSet::getInstance() {
    // The Ref is on the heap and never deleted, so the instance keeps one reference for good and
    // no destructor runs for it at exit.
    static auto& instance = *new Ref<UtilSet>(new UtilSet);
    return instance;
}

void UtilSet::lockScreen() {
    Scene* scene = Director::get().getRunningScene();
    if (!scene) return;
    auto* lock = ColorLayer::create({255, 0, 0, 0});
    lock->setAnchor({});
    // The tag is how unlockScreen() finds the layer again, and the highest order puts it above the
    // scene's other children.
    scene->addChild(lock, std::numeric_limits<int>::max(), kScreenLockTag);
    // Returning true claims the touch for this transparent layer.
    lockListener_ = Events::get().onTouch(lock, {.began = [](Touch*) { return true; }});
}

void UtilSet::unlockScreen() {
    // The member is emptied first, so a second unlock finds nothing to remove, and the local Ref
    // keeps the listener alive through remove().
    if (const Ref<Listener> listener = std::exchange(lockListener_, nullptr)) listener->remove();
    const Scene* scene = Director::get().getRunningScene();
    // The scene may have changed since the lock, or be gone; then there is no layer to find, but
    // the listener has been removed all the same.
    if (Node* lock = scene ? scene->getChildByTag(kScreenLockTag) : nullptr) lock->removeFromParent();
}

void UtilSet::delayInvoked(float delay, std::function<void(float)> function) {
    // The running number gives every call its own key under the one target: di_key0, di_key1 and
    // so on.
    static long calls = 0;
    Scheduler::get().once(this, formatted("di_key%ld", calls++), delay, std::move(function));
}

RenderTexture* UtilSet::captureScreen(const std::vector<Node*>& nodes, Size size, Vec2 offset) {
    auto* picture = RenderTexture::create(size);
    drawCaptured(nodes, size, offset, [picture](Node* node) { picture->paint(node); });
    return picture;
}

void UtilSet::rehearseCapture(const std::vector<Node*>& nodes, Size size, Vec2 offset) {
    // The picture's own size, cut to whole pixels as a render texture cuts it.
    const Size pixels = RenderTexture::wholeSize(size);
    drawCaptured(nodes, size, offset,
                 [pixels](Node* node) { Renderer::get().rehearse(pixels, pixels, [node] { node->visit(); }); });
}

Armature* UtilSet::createArmature(const std::string& file, const std::string& name) {
    ArmatureLibrary& library = ArmatureLibrary::get();
    library.unload(file);
    // The armature is made between the two unloads, while the file is loaded. The first unload
    // comes before the loading, the second follows on success and failure alike.
    Armature* armature = library.load(file) ? Armature::create(name) : nullptr;
    library.unload(file);
    if (armature) return armature;
    Log::badFile(file, "it holds no armature named " + name);
    return Armature::createEmpty();
}

void UtilSet::setBonesBlendFuncAlpha(Armature* armature) {
    if (!armature) return;
    for (const auto& [name, bone] : armature->getBones()) bone->setBlend(kBlendPremultiplied);
}

bool UtilSet::isAncestorsVisible(const Node* node) {
    // A null node counts as visible.
    return !node || node->isVisibleWithAncestors();
}

Node* UtilSet::loadWidgetFromJson(const std::string& file) {
    return Layout::load(file);
}

void UtilSet::setWidgetsEvent(Node* node, const Widget::TouchHandler& handler) {
    setHandlers<Widget>(node, handler);
}

void UtilSet::setButtonsEvent(Node* node, const Widget::TouchHandler& handler) {
    setHandlers<Button>(node, handler);
}

void UtilSet::addRectTestLayer(const Rect& rect, Node* parent, Color color) {
    addTestLayer(parent, rect, color, "RectTestLayer");
}

void UtilSet::addTestPointInNode(Vec2 point, Node* parent) {
    addTestLayer(parent, Rect::around(point, {2, 2}), {0, 255, 0}, "TestPoint");
}

int UtilSet::random(int min, int max) {
    checkAndReseed(min <= max);
    // Starting from 1LL makes the sum a long long, so even the full range of int does not
    // overflow. For 3 to 7 the span is 5: a remainder of 0 gives 3 and one of 4 gives 7.
    return static_cast<int>(min + nextModulo(1LL + max - min));
}

float UtilSet::randomF(float min, float max, float digits) {
    checkAndReseed(min <= max);
    const float steps = std::pow(10.0f, digits);
    // The added steps carry the range on past max. For 1 to 2 with one digit, steps is 10 and the
    // span 20 - 10 + 10 = 20, so the remainders 0 to 19 give 1.0 to 2.9.
    const auto span = static_cast<long long>(max * steps - min * steps + steps);
    return (static_cast<float>(nextModulo(span)) + min * steps) / steps;
}

void UtilSet::randomNotRepeat(int min, int max, int count, std::vector<int>* out) {
    checkAndReseed(min <= max);
    // The pool holds the whole range, so its memory grows with max - min and not with count. A
    // reversed range gives an empty pool instead of a negative size.
    std::vector<int> pool(std::max(1LL + max - min, 0LL));
    std::iota(pool.begin(), pool.end(), min);
    for (; out && count > 0 && !pool.empty(); --count) {
        const auto drawn = pool.begin() + nextModulo(std::ssize(pool));
        out->push_back(*drawn);
        // Taking the number out is what keeps the later draws different; the loop ends early once
        // the pool is empty.
        pool.erase(drawn);
    }
}

bool UtilSet::percentToDo(float chance) {
    // The draw runs from 1 to 100, not from 0, so a chance of 0 never passes and 1 always does;
    // 0.25 passes for 1 to 25.
    return static_cast<float>(nextModulo(100) + 1) <= chance * 100;
}

long long UtilSet::currentTimeMillis() {
    return Clock::get().wallMilliseconds();
}

UtilSet::kDate UtilSet::convertToDate(long long millis, int zoneHours) {
    // The zone is added before the day is cut off, so that the date turns at local midnight:
    // 57,600,000 ms is 16:00 UTC on 1 January 1970, and with 8 hours it becomes 00:00 on the 2nd.
    // The milliseconds field keeps the unshifted input.
    const auto moment = chrono::sys_seconds(chrono::seconds(millis / 1000)) + chrono::hours(zoneHours);
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .milliseconds = millis};
}

UtilSet::kDate UtilSet::currentTimeDate() {
    return convertToDate(currentTimeMillis(), kZoneHours);
}

std::string UtilSet::convertToDateFormat(const kDate& date, const char* format) {
    return formatted(format, date.year, date.month, date.day, date.hour, date.minute, date.second)
        .substr(0, kLongestDate);
}

int UtilSet::absDay(const kDate& date) {
    const chrono::sys_days first = chrono::year(1) / 1 / 1;
    const chrono::sys_days day = chrono::year(date.year) / date.month / date.day;
    // 1 January of the year 1 gives 0, and 1 January of the year 2 gives 365.
    return static_cast<int>((day - first).count());
}

std::vector<std::string> UtilSet::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    FrameWorkHelper::split(text, separator, pieces);
    // At most one empty piece goes from the end, and a lone piece stays even when it is empty.
    if (pieces.size() > 1 && pieces.back().empty()) pieces.pop_back();
    return pieces;
}

}  // namespace pearl
