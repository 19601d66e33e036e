/*
 * Turns the XML property list of a particle file into a recipe. `read` walks the dictionary in
 * pairs of key and value, and `readValue` writes each value straight into the recipe, finding
 * numeric fields through the table `kNumbers`. The first unknown key or bad value rejects the
 * whole file, so a half-filled recipe never reaches the caller. A key that is left out keeps its
 * default from the struct, except the picture, which must be there.
 */
#include "engine/scene/ParticleRecipe.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace pearl {
namespace {

constexpr float kMaxSeconds = 3'600;
constexpr float kMaxUnits = 10'000;

struct Number {
    std::string_view key;
    float ParticleRecipe::*field;
    float low;
    float high;
};

// Both bounds are allowed values. `duration` reaches below 0 because a negative one means endless
// emission; `endSize` does not, so keeping the start size is had only by leaving that key out.
constexpr Number kNumbers[] = {
    {"burst", &ParticleRecipe::burst, 0, ParticleRecipe::kMaxParticles},
    {"rate", &ParticleRecipe::rate, 0, kMaxUnits},
    {"duration", &ParticleRecipe::duration, -1, kMaxSeconds},
    {"life", &ParticleRecipe::life, 0, kMaxSeconds},
    {"lifeVariance", &ParticleRecipe::lifeVariance, 0, kMaxSeconds},
    {"spreadX", &ParticleRecipe::spreadX, 0, kMaxUnits},
    {"spreadY", &ParticleRecipe::spreadY, 0, kMaxUnits},
    {"angle", &ParticleRecipe::angle, -kMaxUnits, kMaxUnits},
    {"angleVariance", &ParticleRecipe::angleVariance, 0, kMaxUnits},
    {"speed", &ParticleRecipe::speed, -kMaxUnits, kMaxUnits},
    {"speedVariance", &ParticleRecipe::speedVariance, 0, kMaxUnits},
    {"gravityX", &ParticleRecipe::gravityX, -kMaxUnits, kMaxUnits},
    {"gravityY", &ParticleRecipe::gravityY, -kMaxUnits, kMaxUnits},
    {"drag", &ParticleRecipe::drag, 0, 1},
    {"startSize", &ParticleRecipe::startSize, 0, kMaxUnits},
    {"sizeVariance", &ParticleRecipe::sizeVariance, 0, kMaxUnits},
    {"endSize", &ParticleRecipe::endSize, 0, kMaxUnits},
    {"spin", &ParticleRecipe::spin, -kMaxUnits, kMaxUnits},
    {"spinVariance", &ParticleRecipe::spinVariance, 0, kMaxUnits},
};

bool isA(pugi::xml_node node, std::string_view type) {
    return node.name() == type;
}

// The field is overwritten before the checks, which is harmless only because `read` drops the
// recipe on false. Text left over after the number fails, as in "12px", and so do "nan" and "inf",
// which parse but miss the range.
bool readNumber(pugi::xml_node node, const Number& number, ParticleRecipe& recipe) {
    const std::string_view text = node.child_value();
    float& value = recipe.*number.field;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool parsed = error == std::errc() && end == text.data() + text.size();
    return (isA(node, "real") || isA(node, "integer")) && parsed && value >= number.low && value <= number.high;
}

bool readColors(pugi::xml_node array, std::vector<Color>& colors) {
    colors.clear();
    for (const pugi::xml_node item : array.children()) {
        const auto color = Color::parse(item.child_value());
        if (!color) return false;
        colors.push_back(*color);
    }
    // An empty list is refused because each new particle picks one of these colours by index.
    return isA(array, "array") && !colors.empty();
}

/// False for a bad value, and for a key that means nothing here.
bool readValue(std::string_view key, pugi::xml_node value, ParticleRecipe& recipe) {
    if (key == "picture") {
        recipe.picture = value.child_value();
        return isA(value, "string");
    }
    if (key == "additive") {
        // A property list writes a boolean as the element's name, with no text inside.
        recipe.additive = isA(value, "true");
        return recipe.additive || isA(value, "false");
    }
    if (key == "colors") return readColors(value, recipe.colors);
    const auto* number = std::ranges::find(kNumbers, key, &Number::key);
    return number != std::end(kNumbers) && readNumber(value, *number, recipe);
}

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::read(const std::string& path, std::string_view bytes) {
    const auto reject = [&](const std::string& reason) {
        Log::badFile(path, reason);
        return std::nullopt;
    };
    pugi::xml_document document;
    // Trimming matters for numbers: `from_chars` does not skip leading spaces, so " 12 " would
    // fail without it.
    if (!document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_trim_pcdata)) {
        return reject("the file is not valid XML");
    }
    ParticleRecipe recipe;
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    // Each step passes over a key and its value. A last key without a value yields a null node,
    // whose empty name matches no type, so it is rejected. Without a `dict` the loop does not run,
    // and the check for a picture catches that.
    for (auto key = dictionary.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (!isA(key, "key") || !readValue(key.child_value(), key.next_sibling(), recipe)) {
            return reject(formatted("\"%.40s\" is unknown or has a bad value", key.child_value()));
        }
    }
    if (recipe.picture.empty()) return reject("the file names no picture");
    return recipe;
}

}  // namespace pearl
