/*
 * Reads JSON through `Field`, which pairs a pointer to a value with the path that led there, so
 * that a complaint can name the place. A missing value is a null pointer and gives a fallback or
 * an empty list, unless `required` makes it an error. Rejections are thrown as `Damage` and end in
 * `readDocument`, which logs them and returns false. Fields point into the parsed tree, so the
 * tree must outlive them.
 */
#include "engine/animation/Document.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"

namespace pearl {
namespace {

constexpr std::size_t kMaxTextLength = 1'000;

// A type of its own, so that `readDocument` catches rejected fields and lets other exceptions
// through.
struct Damage final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

bool Field::isText() const {
    return value_ && value_->is_string();
}

// Returns the field itself, so that the check can stand in front of a read, as in
// `field.required().number()`.
const Field& Field::required() const {
    if (!value_) reject("is missing");
    return *this;
}

void Field::reject(const std::string& complaint) const {
    throw Damage((place_.empty() ? "the file" : place_) + " " + complaint);
}

Field Field::operator[](const std::string& key) const {
    std::string place = place_.empty() ? key : place_ + "." + key;
    // A child of something missing is missing too, so optional parts can be nested without a test
    // at each level.
    if (!value_) return {nullptr, std::move(place)};
    if (!value_->is_object()) reject("is not an object");
    const auto found = value_->find(key);
    // A key whose value is JSON null is still present. It gets no fallback, and the typed readers
    // reject it.
    return {found == value_->end() ? nullptr : &*found, std::move(place)};
}

std::vector<Field> Field::items() const {
    if (!value_) return {};
    if (!value_->is_array()) reject("is not a list");
    if (value_->size() > kMaxItems) reject("has too many items");
    std::vector<Field> fields;
    // The size before the insertion is the index of this item, so the first one is named "[0]".
    for (const auto& item : *value_) fields.emplace_back(&item, place_ + "[" + std::to_string(fields.size()) + "]");
    return fields;
}

std::vector<std::pair<std::string, Field>> Field::members() const {
    if (!value_) return {};
    if (!value_->is_object()) reject("is not an object");
    if (value_->size() > kMaxItems) reject("has too many members");
    std::vector<std::pair<std::string, Field>> fields;
    for (const auto& member : value_->items()) {
        if (member.key().size() > kMaxTextLength) reject("has a name that is too long");
        fields.emplace_back(member.key(), (*this)[member.key()]);
    }
    return fields;
}

bool Field::flag(bool fallback) const {
    if (!value_) return fallback;
    if (!value_->is_boolean()) reject("is neither true nor false");
    return value_->get<bool>();
}

float Field::number(float fallback, float low, float high) const {
    if (!value_) return fallback;
    if (!value_->is_number()) reject("is not a number");
    const auto value = value_->get<double>();
    // Compared as a double, before it is narrowed, and written so that a NaN, which fails both
    // comparisons, is rejected as well. The fallback is not checked against the range.
    if (!(value >= low && value <= high)) reject(formatted("is not between %g and %g", low, high));
    return static_cast<float>(value);
}

int Field::integer(int fallback, int low, int high) const {
    const float value = number(static_cast<float>(fallback), static_cast<float>(low), static_cast<float>(high));
    // 3.0 passes as 3, while 3.5 is rejected.
    if (value != std::floor(value)) reject("is not a whole number");
    return static_cast<int>(value);
}

std::string Field::text(const std::string& fallback) const {
    if (!value_) return fallback;
    if (!value_->is_string()) reject("is not a text");
    const auto& value = value_->get_ref<const std::string&>();
    if (value.size() > kMaxTextLength) reject("is too long");
    return value;
}

Vec2 Field::point(Vec2 fallback, float limit) const {
    if (!value_) return fallback;
    const auto pair = items();
    if (pair.size() != 2) reject("is not a pair of numbers");
    return {pair[0].number(0, -limit, limit), pair[1].number(0, -limit, limit)};
}

// Takes one number for both axes or a pair: 2 gives 2 and 2, and [2, 1] gives 2 and 1. When
// missing it is 1 and 1, which leaves the size alone.
Vec2 Field::scale() const {
    if (value_ && value_->is_array()) return point({}, kMaxScale);
    const float both = number(1, -kMaxScale, kMaxScale);
    return {both, both};
}

Color Field::color(Color fallback) const {
    if (!value_) return fallback;
    const auto parsed = Color::parse(text());
    if (!parsed) reject("is not a colour");
    return *parsed;
}

bool readDocument(const std::string& path, std::string_view bytes, const std::function<void(const Field&)>& read) {
    // `root` holds the tree for as long as `read` works with fields that point into it.
    const auto root = parseDocument(path, bytes);
    return root && readDocument(path, *root, read);
}

std::shared_ptr<const nlohmann::json> parseDocument(const std::string& path, std::string_view bytes) {
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value, which
    // is tested next.
    auto json = std::make_shared<nlohmann::json>(nlohmann::json::parse(bytes, nullptr, false));
    if (!json->is_discarded()) return json;
    Log::badFile(path, "the file is not valid JSON");
    return nullptr;
}

bool readDocument(const std::string& path, const nlohmann::json& root, const std::function<void(const Field&)>& read) {
    try {
        // What `read` has stored before a rejection stays stored, so after false the caller must
        // not count on a complete result.
        read(Field(&root, {}));
        return true;
    } catch (const Damage& damage) {
        Log::badFile(path, damage.what());
        return false;
    }
}

}  // namespace pearl
