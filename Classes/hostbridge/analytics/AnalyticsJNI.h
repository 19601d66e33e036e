/*
 * Turns typed analytics calls into a key and a list of arguments for JavaPeer.
 */
#pragma once

#include "Classes/hostbridge/jni/JavaPeer.h"

namespace pearl {

/// The peer of the host's AnalyticsCenterJni.
class AnalyticsJNI final : public JavaPeer, public SinglePeer<AnalyticsJNI> {
public:
    AnalyticsJNI();

    // The key is written out because `__func__` would be "sendEvent" in all three overloads, which
    // is no key in the table.
    void sendEvent(const std::string& event, const std::string& value) { call("sendValue", {event, value}); }
    // The map is passed by its address, not copied into the list.
    void sendEvent(const std::string& event, const TextMap& params) { call("sendParams", {event, &params}); }
    void sendEvent(const std::string& category, const std::string& action, const std::string& label, long value) {
        call("sendAction", {category, action, label, value});
    }
    void sendScreenEvent(const std::string& screen) { call(__func__, {screen}); }
    void setDebugMode(bool debug) { call(__func__, {debug}); }
    bool getDebugMode() { return ask(__func__, false); }
    void endSession() { call(__func__); }
};

}  // namespace pearl
