#pragma once

#include <map>
#include <string>

namespace pearl {

/// Reports screens and events to the host. Without a host it is silent.
class Analytics final {
public:
    static Analytics* getInstance();

    void sendEvent(const std::string& event, const std::string& value);
    void sendEvent(const std::string& event, const std::map<std::string, std::string>& params);
    void sendEvent(const std::string& category, const std::string& action, const std::string& label, long value);
    void sendScreenEvent(const std::string& screen);
    void setDebugMode(bool debug);
    bool getDebugMode();
    void endSession();
};

}  // namespace pearl
