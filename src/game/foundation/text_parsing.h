#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

/// Empty pieces are kept: "a;" gives "a" and "".
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trimmed(std::string_view text);

// The whole text must be one decimal number in range; blanks around it and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
/// The decimal mark is the point, whatever the device's culture. Versions are read this way, so 1.10 is below 1.9.
std::optional<float> ParseDecimal(std::string_view text);

/// UTF-8 with its common Latin, Greek and Cyrillic letters in capitals.
std::string ToUpper(std::string text);

}  // namespace kv
