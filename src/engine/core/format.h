#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace kv {

/// `Format("cp_{}", 3)`. Numbers are written the same in every locale.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::format(pattern, std::forward<Args>(args)...);
}

/// The same for a pattern that is not known until run time.
template <class... Args>
std::string FormatWith(std::string_view pattern, const Args&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

}  // namespace kv
