#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// A date and time as the clock on the player's wall shows it.
using LocalTime = std::chrono::local_seconds;

/// The hour of the day, 0 to 23.
int HourOf(LocalTime time);

/// The one form that every locale reads alike, and that no locale writes: "2027-02-01T13:05:09".
std::string IsoDateTime(LocalTime time);
/// Only that form, to the letter.
std::optional<LocalTime> ParseIsoDateTime(std::string_view text);

/// A device's language and its way of writing numbers and dates. The defaults are American English.
struct Culture {
    std::string_view language = "English";  ///< its English name
    char decimalMark = '.';
    std::string_view percent = "{}%";
    /// y year; M, d, H, h month, day and hour of 24 or 12, in two digits when doubled; m minute; s second; t AM or PM.
    std::string_view dateTime = "M/d/y h:mm:ss t";

    /// For a name such as "de_DE.UTF-8" or "pt-BR"; one that is not known gives the defaults.
    static Culture OfLocale(std::string_view name);

    /// The shortest text that reads back as `value`: 2 is "2", 1.5 is "1.5" or "1,5".
    std::string Number(float value) const;
    std::string Fixed(float value, int decimals) const;
    /// With two decimals: 0.5 is "50.00%" or "50,00 %".
    std::string Percent(float ratio) const;
    std::string DateTime(LocalTime time) const;
    std::optional<LocalTime> ParseDateTime(std::string_view text) const;
};

}  // namespace kv
