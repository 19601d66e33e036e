#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace pearl {

/// The key-value store in the writable directory. A setting is on disk when its setter returns true; when it cannot be
/// written, the failure is logged and the new value holds in memory only. A damaged file is set aside, and a value of
/// another type reads as the fallback. Any thread may use it.
class Settings final {
public:
    static Settings& get();

    bool getBool(const std::string& key, bool fallback = false);
    int getInt(const std::string& key, int fallback = 0);
    float getFloat(const std::string& key, float fallback = 0);

    bool setBool(const std::string& key, bool value);
    bool setInt(const std::string& key, int value);
    /// A value that is not finite is not stored.
    bool setFloat(const std::string& key, float value);

    /// Forgets what is in memory, so that the next use reads the file as a new process would.
    void reload();

private:
    using Value = std::variant<bool, int, float>;

    template <class T>
    T lookUp(const std::string& key, T fallback);
    bool store(const std::string& key, Value value);
    void load();

    std::mutex mutex_;
    std::map<std::string, Value> values_;
    bool loaded_ = false;
};

}  // namespace pearl
