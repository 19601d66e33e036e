/*
 * Fills a printf format with arguments whose types are settled at run time, one variant each.
 */
#include "engine/core/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace pearl {

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments) {
        std::visit([&store](auto value) { store.push_back(value); }, argument.value);
    }
    try {
        return fmt::vsprintf(fmt::string_view(format), fmt::printf_args(store));
    } catch (const fmt::format_error&) {
        // A format that asks for more than it is given, as "%d %d" with one number, ends here.
        return std::string(format);
    }
}

}  // namespace pearl
