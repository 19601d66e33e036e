#pragma once

#include <concepts>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace pearl {

class Armature;
class Listener;
class RenderTexture;

/// The small services that scenes share. Only the screen lock and delayed calls need the instance.
class UtilSet final : public Object {
public:
    static constexpr int kScreenLockTag = 34817;

    struct kDate {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        /// Since 1970.
        long long milliseconds = 0;
    };

    static UtilSet* getInstance();

    /// Takes every touch on the running scene until it is unlocked or replaced.
    void lockScreen();
    void unlockScreen();
    /// Calls `function` once.
    void delayInvoked(float delay, std::function<void(float)> function);

    /// Draws the nodes, centred plus `offset`, at the scale at which the screen would cover `size`.
    static RenderTexture* captureScreen(const std::vector<Node*>& nodes, Size size, Vec2 offset = {});
    /// Goes through the same drawing without drawing, so that the coming frames build the mipmaps that the capture
    /// would otherwise build in its own.
    static void rehearseCapture(const std::vector<Node*>& nodes, Size size, Vec2 offset = {});
    /// Never null: a missing or damaged file is logged and gives an armature without bones, whose movements complete
    /// at once.
    static Armature* createArmature(const std::string& file, const std::string& name);
    static void setBonesBlendFuncAlpha(Armature* armature);
    static bool isAncestorsVisible(const Node* node);
    /// Null, and logged, when the layout is missing or damaged.
    static Node* loadWidgetFromJson(const std::string& file);
    /// Neither looks inside what it has given the handler.
    static void setWidgetsEvent(Node* node, const Widget::TouchHandler& handler);
    static void setButtonsEvent(Node* node, const Widget::TouchHandler& handler);
    static void addRectTestLayer(const Rect& rect, Node* parent, Color color);
    static void addTestPointInNode(Vec2 point, Node* parent);

    /// Both ends included. These three reseed from the clock, so calls in the same microsecond agree.
    static int random(int min, int max);
    /// From `min` up to, but never, `max` + 1, with that many decimal digits.
    static float randomF(float min, float max, float digits);
    /// Appends `count` different numbers, or as many as there are.
    static void randomNotRepeat(int min, int max, int count, std::vector<int>* out);
    /// True with that chance, from 0 to 1.
    static bool percentToDo(float chance);

    static bool isAndroidSystem() { return true; }
    static bool isiPhoneSystem() { return false; }

    static long long currentTimeMillis();
    static std::string currentTimeMillisString() { return atos(currentTimeMillis()); }
    static kDate convertToDate(long long millis, int zoneHours);
    /// Eight hours ahead of UTC, wherever the player is.
    static kDate currentTimeDate();
    /// Fills a printf format with year, month, day, hour, minute and second; at most 63 characters.
    static std::string convertToDateFormat(const kDate& date, const char* format);
    static std::string getCurrentTimeFormat(const char* format) {
        return convertToDateFormat(currentTimeDate(), format);
    }
    /// Days since 1 January of the year 1.
    static int absDay(const kDate& date);

    /// Keeps empty pieces, but none after a trailing separator.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    template <std::integral T>
    static std::string atos(T value) {
        return std::to_string(value);
    }
    /// The number at the start of the text; 0 when there is none.
    template <std::integral T>
    static T stoa(const std::string& text) {
        return static_cast<T>(std::strtoll(text.c_str(), nullptr, 10));
    }

private:
    UtilSet() = default;

    Ref<Listener> lockListener_;
};

}  // namespace pearl
