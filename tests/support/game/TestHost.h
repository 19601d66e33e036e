#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace pearl {

/// Starts the desktop's real Java host and records what it is told, as in "BannerAdsJni.setLayout(167)". Every JNI
/// call is checked, and a complaint is an error in the log.
class TestHost {
public:
    TestHost();
    ~TestHost();

    /// The calls since the last `takeHostCalls`.
    std::vector<std::string> takeHostCalls();
    /// How many of those have `part` in them.
    int countHostCalls(std::string_view part) const;

    /// Calls a static method of tests/support/java's `Hosts` that takes these texts.
    static void tellHosts(const char* method, const std::vector<std::string>& texts = {});

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

}  // namespace pearl
