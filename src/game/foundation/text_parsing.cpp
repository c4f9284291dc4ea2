/*
 * Cuts, trims, reads and capitalises text without asking the device for its locale. The three
 * number readers share one template, which trims the text and then insists that a number fills all
 * of it. The pieces from Split and Trimmed are views into the caller's text, so that text must
 * outlive them.
 */
#include "game/foundation/text_parsing.h"

#include <charconv>
#include <cmath>

namespace kv {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus but no plus, so a plus is dropped first. "+-5" keeps its plus and
    // fails, where it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops at the 'a' and gives nothing, as do an empty text and a number too large for the
    // type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // What follows the last separator is a piece too, so an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }

std::optional<float> ParseDecimal(std::string_view text) {
    const std::optional<float> value = Parse<float>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string ToUpper(std::string text) {
    // Small letters whose capitals lie a fixed distance before them, and take as many bytes.
    struct Letters {
        int first, last, distance;
    };
    // The gaps skip 0xF7, the division sign, and 0x3C2, the final sigma, neither of which has a
    // capital 32 places before it.
    constexpr Letters kTwoByteLetters[] = {{0xE0, 0xF6, 32},   {0xF8, 0xFE, 32},   {0x3B1, 0x3C1, 32},
                                           {0x3C3, 0x3CB, 32}, {0x430, 0x44F, 32}, {0x450, 0x45F, 80}};
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= 'a' && text[i] <= 'z') text[i] = char(text[i] - 'a' + 'A');
        // On the last byte, text[i + 1] is the string's closing zero, which is no continuation
        // byte, so a letter cut in half stays as it is.
        if ((text[i] & 0xE0) != 0xC0 || (text[i + 1] & 0xC0) != 0x80) continue;
        const int letter = (text[i] & 0x1F) << 6 | (text[i + 1] & 0x3F);
        for (const auto [first, last, distance] : kTwoByteLetters) {
            if (letter < first || letter > last) continue;
            // Both bytes are rewritten because the lead byte can change as well: 0x44F, stored as
            // D1 8F, becomes 0x42F, stored as D0 AF.
            text[i] = char(0xC0 | (letter - distance) >> 6);
            text[i + 1] = char(0x80 | ((letter - distance) & 0x3F));
        }
    }
    return text;
}

}  // namespace kv
