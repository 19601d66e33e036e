#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pearl {

/// What the customer may say. Each list is empty when she has nothing to say.
class ModelVoiceLines final {
public:
    using Lines = std::vector<std::string>;

    ModelVoiceLines() = delete;

    /// When an item of that category has been put on.
    static Lines onWearing(std::string_view category);
    /// When the tool with that tag is put down.
    static Lines afterUsing(std::string_view toolTag);
    /// When the tool with that tag reports its work.
    static Lines onStrokeOf(std::string_view toolTag);
};

}  // namespace pearl
