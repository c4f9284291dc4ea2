#pragma once

#include "engine/core/format.h"

namespace kv {

/// One line a message on stderr. Any thread may write.
class Log {
public:
    /// The switch for `Info`, off by default. Warnings and errors are always written.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    template <class... Args>
    static void Info(fmt::format_string<Args...> pattern, Args&&... args) {
        if (IsEnabled()) Write("", Format(pattern, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
        Write("warning: ", Format(pattern, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> pattern, Args&&... args) {
        Write("error: ", Format(pattern, std::forward<Args>(args)...));
    }

private:
    static void Write(std::string_view prefix, std::string_view message);
};

}  // namespace kv
