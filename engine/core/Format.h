#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace pearl {

/// One argument of `formatted`.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const void* address) : value(address) {}

    std::variant<long long, double, std::string_view, const void*> value;
};

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Formats like printf, but takes strings and is safe: a format that does not fit its arguments comes back unfilled.
template <class... Args>
std::string formatted(std::string_view format, const Args&... args) {
    return formatArguments(format, {FormatArgument(args)...});
}

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace pearl
