/*
 * Keeps the settings in a map and mirrors it in a JSON file. Getters pass through `lookUp` and
 * setters through `store`; both take the mutex and then call `load`, which reads the file once
 * until `reload`. `load` itself takes no lock and must be called with the mutex held.
 */
#include "engine/storage/Settings.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace pearl {
namespace {

using Json = nlohmann::json;

/// Far more than a few dozen switches and numbers take.
constexpr std::size_t kLargestFile = 1 << 20;

std::string settingsFile() {
    return Files::get().getWritablePath() + "settings.json";
}

template <class Number>
bool fits(const Json& value) {
    // Compares as `double` before anything is narrowed: 3000000000 is refused as an `int` instead
    // of wrapping.
    return std::abs(value.get<double>()) <= std::numeric_limits<Number>::max();
}

}  // namespace

Settings& Settings::get() {
    static auto& instance = *new Settings;
    return instance;
}

bool Settings::getBool(const std::string& key, bool fallback) {
    return lookUp(key, fallback);
}

int Settings::getInt(const std::string& key, int fallback) {
    return lookUp(key, fallback);
}

float Settings::getFloat(const std::string& key, float fallback) {
    return lookUp(key, fallback);
}

bool Settings::setBool(const std::string& key, bool value) {
    return store(key, value);
}

bool Settings::setInt(const std::string& key, int value) {
    return store(key, value);
}

bool Settings::setFloat(const std::string& key, float value) {
    // JSON has no form for infinity or NaN, so neither gets as far as the map.
    return std::isfinite(value) && store(key, value);
}

void Settings::reload() {
    const std::lock_guard lock(mutex_);
    values_.clear();
    loaded_ = false;
}

template <class T>
T Settings::lookUp(const std::string& key, T fallback) {
    const std::lock_guard lock(mutex_);
    load();
    const auto place = values_.find(key);
    // Types are not converted: a setting held as the integer 1 gives `getBool` its fallback.
    const T* value = place == values_.end() ? nullptr : std::get_if<T>(&place->second);
    return value ? *value : fallback;
}

bool Settings::store(const std::string& key, Value value) {
    const std::lock_guard lock(mutex_);
    // The whole file is rewritten from the map, so what it already holds must be read first or it
    // would be lost.
    load();
    values_[key] = value;
    Json document = Json::object();
    for (const auto& entry : values_) std::visit([&](auto held) { document[entry.first] = held; }, entry.second);
    // Replaces invalid UTF-8 in a key, where the default handling would throw.
    const std::string bytes = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    const bool stored = Files::write(settingsFile(), bytes);
    if (!stored) Log::badFile(settingsFile(), "the settings cannot be saved");
    return stored;
}

void Settings::load() {
    const std::string file = settingsFile();
    // The flag is set before the file is looked for, so a missing or damaged file is not tried
    // again at each use.
    if (std::exchange(loaded_, true) || !Files::get().exists(file)) return;

    const Json document = Json::parse(Files::get().read(file, kLargestFile).value_or(""), nullptr, false);
    if (!document.is_object()) {
        Log::error("%s: damaged, so it is set aside and the defaults are used", file);
        // Moved away because the next `store` would overwrite it.
        std::rename(file.c_str(), (file + ".damaged").c_str());
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) values_[key] = value.get<bool>();
        if (value.is_number_integer() && fits<int>(value)) values_[key] = value.get<int>();
        if (value.is_number_float() && fits<float>(value)) values_[key] = value.get<float>();
    }
}

}  // namespace pearl
