/*
 * Forwards events, screens and session calls unchanged to the AnalyticsJNI singleton. The class
 * holds no data, so the one instance is merely something to call through.
 */
#include "Classes/hostbridge/analytics/Analytics.h"

#include "Classes/hostbridge/analytics/AnalyticsJNI.h"

namespace pearl {

Analytics* Analytics::getInstance() {
    static Analytics instance;
    return &instance;
}

// The overloads stay distinct on the way to the host: this one travels under the key sendValue,
// the map under sendParams and the four-part event under sendAction.
void Analytics::sendEvent(const std::string& event, const std::string& value) {
    AnalyticsJNI::getInstance()->sendEvent(event, value);
}

void Analytics::sendEvent(const std::string& event, const std::map<std::string, std::string>& params) {
    AnalyticsJNI::getInstance()->sendEvent(event, params);
}

void Analytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          long value) {
    AnalyticsJNI::getInstance()->sendEvent(category, action, label, value);
}

void Analytics::sendScreenEvent(const std::string& screen) {
    AnalyticsJNI::getInstance()->sendScreenEvent(screen);
}

void Analytics::setDebugMode(bool debug) {
    AnalyticsJNI::getInstance()->setDebugMode(debug);
}

bool Analytics::getDebugMode() {
    return AnalyticsJNI::getInstance()->getDebugMode();
}

void Analytics::endSession() {
    AnalyticsJNI::getInstance()->endSession();
}

}  // namespace pearl
