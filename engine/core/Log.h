#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace pearl {

/// The log, for any thread. Formats are printf's. A player sees errors only, so keep those for what is really wrong.
class Log final {
public:
    enum class Level { Debug, Info, Error };

    struct Line {
        Level level;
        std::string tag;
        std::string text;
    };

    template <class... Args>
    static void debug(std::string_view format, const Args&... args) {
        write(Level::Debug, {}, formatted(format, args...));
    }

    template <class... Args>
    static void error(std::string_view format, const Args&... args) {
        write(Level::Error, {}, formatted(format, args...));
    }

    static void write(Level level, std::string_view tag, std::string_view text);

    /// Reports a missing or damaged file as an error, once however often the game asks for it.
    static void badFile(std::string_view path, std::string_view reason);

    /// Lines below this level are not printed.
    static void setThreshold(Level level);

    /// Hands every line, printed or not, to `listener`, one at a time. It must not log. A new listener hears of
    /// every bad file afresh.
    static void setListener(std::function<void(const Line&)> listener);
};

/// The assertion that logs "Assert failed" with the place, and goes on. Returns `holds`.
bool verify(bool holds, std::string_view message, const char* function = __builtin_FUNCTION(),
            const char* file = __builtin_FILE(), int line = __builtin_LINE());

}  // namespace pearl
