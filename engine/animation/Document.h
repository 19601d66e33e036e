#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace pearl {

/// A place in a JSON file that `readDocument` is reading. An absent field gives the fallback; one of the wrong type or
/// out of range abandons the file.
class Field final {
public:
    static constexpr float kMaxNumber = 100'000;
    static constexpr float kMaxScale = 1'000;
    static constexpr std::size_t kMaxItems = 1'000;

    Field(const nlohmann::json* value, std::string place) : value_(value), place_(std::move(place)) {}

    bool exists() const { return value_ != nullptr; }
    bool isText() const;
    /// This field, which must be there.
    const Field& required() const;
    [[noreturn]] void reject(const std::string& complaint) const;

    Field operator[](const std::string& key) const;
    std::vector<Field> items() const;
    std::vector<std::pair<std::string, Field>> members() const;

    bool flag(bool fallback = false) const;
    float number(float fallback = 0, float low = -kMaxNumber, float high = kMaxNumber) const;
    int integer(int fallback = 0, int low = -kMaxNumber, int high = kMaxNumber) const;
    std::string text(const std::string& fallback = {}) const;
    Vec2 point(Vec2 fallback = {}, float limit = kMaxNumber) const;
    /// One number for both axes, or a pair; 1 when absent.
    Vec2 scale() const;
    int opacity() const { return integer(kOpaque, 0, kOpaque); }
    Color color(Color fallback) const;

private:
    const nlohmann::json* value_;
    std::string place_;
};

/// Parses `bytes` and hands the root to `read`. False, and logged under `path`, when either finds the file damaged.
bool readDocument(const std::string& path, std::string_view bytes, const std::function<void(const Field&)>& read);
/// The parsing alone, for any thread; null, and logged under `path`, when the bytes are not JSON.
std::shared_ptr<const nlohmann::json> parseDocument(const std::string& path, std::string_view bytes);
/// Hands a parsed root to `read`. False, and logged under `path`, when `read` finds the file damaged.
bool readDocument(const std::string& path, const nlohmann::json& root, const std::function<void(const Field&)>& read);

}  // namespace pearl
