/*
 * Writes numbers, percentages and dates in the manner of a locale, and reads such dates back.
 * OfLocale picks a row of kLocales, and the Culture it returns carries the decimal mark and the
 * patterns that the other methods follow. DateTime and ParseDateTime walk the same date pattern,
 * one to write and one to read. IsoDateTime and ParseIsoDateTime use one fixed shape that does not
 * depend on any culture.
 */
#include "services/culture.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/core/format.h"

namespace kv {
namespace {

namespace chrono = std::chrono;

// One row of kLocales. A longer name must stand before a shorter one that it begins with: with es
// ahead of es_MX, Mexico would get the decimal comma.
struct KnownLocale {
    std::string_view name;
    Culture culture;
};

/// The first row that the locale's name starts with holds.
constexpr KnownLocale kLocales[] = {
    {"en_GB", {"English", '.', "{}%", "dd/MM/y HH:mm:ss"}}, {"ja", {"Japanese", '.', "{}%", "y/MM/dd H:mm:ss"}},
    {"vi", {"Vietnamese", ',', "{}%", "dd/MM/y HH:mm:ss"}}, {"ko", {"Korean", '.', "{}%", "y-MM-dd HH:mm:ss"}},
    {"pl", {"Polish", ',', "{}%", "dd.MM.y HH:mm:ss"}},     {"fr", {"French", ',', "{} %", "dd/MM/y HH:mm:ss"}},
    {"de", {"German", ',', "{} %", "dd.MM.y HH:mm:ss"}},    {"it", {"Italian", ',', "{}%", "dd/MM/y HH:mm:ss"}},
    {"pt", {"Portuguese", ',', "{}%", "dd/MM/y HH:mm:ss"}}, {"es_MX", {"Spanish", '.', "{} %", "dd/MM/y HH:mm:ss"}},
    {"es", {"Spanish", ',', "{} %", "dd/MM/y H:mm:ss"}},    {"tr", {"Turkish", ',', "%{}", "d.MM.y HH:mm:ss"}},
    {"th", {"Thai", '.', "{}%", "d/M/y HH:mm:ss"}},         {"ru", {"Russian", ',', "{} %", "dd.MM.y H:mm:ss"}},
    {"zh", {"Chinese", '.', "{}%", "y/M/d H:mm:ss"}},       {"id", {"Indonesian", ',', "{}%", "dd/MM/y HH.mm.ss"}},
    {"hi", {"Hindi", '.', "{}%", "dd-MM-y HH:mm:ss"}},      {"nl", {"Dutch", ',', "{}%", "dd-MM-y HH:mm:ss"}},
    {"sv", {"Swedish", ',', "{} %", "y-MM-dd HH:mm:ss"}},   {"uk", {"Ukrainian", ',', "{}%", "dd.MM.y HH:mm:ss"}},
};

// The pattern letters that stand for a number when a date is read; ParseDateTime passes over all
// others.
constexpr std::string_view kNumberFields = "yMdHhms";

std::string WithMark(std::string number, char decimalMark) {
    std::ranges::replace(number, '.', decimalMark);
    return number;
}

}  // namespace

int HourOf(LocalTime time) {
    // Flooring goes towards the earlier day even before 1970, so the result stays within 0 to 23.
    return static_cast<int>(chrono::floor<chrono::hours>(time - chrono::floor<chrono::days>(time)).count());
}

std::string IsoDateTime(LocalTime time) {
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    // The zero-filled fields give 19 characters for the years 0 to 9999, the exact length that
    // ParseIsoDateTime demands.
    return Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                  clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> ParseIsoDateTime(std::string_view text) {
    // A 0 stands for any digit; every other character must match as it is. Fractions of a second
    // and zone suffixes are refused by the length alone.
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    // Ignores the outcome of from_chars, because the loop above has already proved that these
    // places hold digits.
    const auto field = [&](std::size_t at, std::size_t length) {
        unsigned value = 0;
        std::from_chars(text.data() + at, text.data() + at + length, value);
        return value;
    };
    const auto date =
        chrono::year(static_cast<int>(field(0, 4))) / chrono::month(field(5, 2)) / chrono::day(field(8, 2));
    const unsigned hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    // The shape lets 2023-02-30 or an hour of 24 through; they are refused here.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

Culture Culture::OfLocale(std::string_view name) {
    // Drops an encoding or modifier: pt-BR.UTF-8 becomes pt-BR here and pt_BR_ after the next two
    // steps.
    std::string key(name.substr(0, name.find_first_of(".@")));
    std::ranges::replace(key, '-', '_');
    // The closing underscore makes names match by whole parts. A plain "ko" still finds its row,
    // while kok_IN does not pass for Korean.
    key += '_';
    for (const KnownLocale& locale : kLocales) {
        if (key.starts_with(std::string(locale.name) + '_')) return locale.culture;
    }
    // An unknown locale gets the default values of Culture.
    return {};
}

std::string Culture::Number(float value) const { return WithMark(Format("{}", value), decimalMark); }

std::string Culture::Fixed(float value, int decimals) const {
    return WithMark(Format("{:.{}f}", value, decimals), decimalMark);
}

// The pattern places the sign: 0.256 becomes 25.60 with two decimals, which Turkish writes as
// %25,60.
std::string Culture::Percent(float ratio) const { return FormatWith(percent, Fixed(ratio * 100, 2)); }

std::string Culture::DateTime(LocalTime time) const {
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    const long hour = clock.hours().count();
    // The value behind each pattern letter. For h, hour 0 gives 11 % 12 + 1 = 12 and hour 13 gives
    // 24 % 12 + 1 = 1, so midnight and noon both read 12.
    const std::map<char, long> fields = {
        {'y', static_cast<int>(date.year())},
        {'M', static_cast<unsigned>(date.month())},
        {'d', static_cast<unsigned>(date.day())},
        {'H', hour},
        {'h', (hour + 11) % 12 + 1},
        {'m', clock.minutes().count()},
        {'s', clock.seconds().count()},
    };

    std::string text;
    for (std::size_t i = 0; i < dateTime.size(); ++i) {
        const char symbol = dateTime[i];
        if (fields.contains(symbol)) {
            // A doubled letter pads to two digits and is used up as a pair: the 5th is 05 under dd
            // and 5 under d. A single y writes the whole year.
            const bool doubled = i + 1 < dateTime.size() && dateTime[i + 1] == symbol;
            text += Format("{:0{}}", fields.at(symbol), doubled ? 2 : 1);
            if (doubled) ++i;
        } else if (symbol == 't') {
            text += hour < 12 ? "AM" : "PM";
        } else {
            text += symbol;
        }
    }
    return text;
}

std::optional<LocalTime> Culture::ParseDateTime(std::string_view text) const {
    // The pattern gives the order of the numbers; any of the usual separators may stand between them.
    std::map<char, unsigned> fields;
    for (const char symbol : dateTime) {
        // Both hour letters fill one field; an AM or PM at the end corrects it below.
        const char field = symbol == 'h' ? 'H' : symbol;
        // The second letter of a pair finds its field already filled, so dd reads one number and
        // takes 5 as well as 05.
        if (kNumberFields.find(field) == std::string_view::npos || fields.contains(field)) continue;
        // With nothing but separators left, the search returns npos; the clamp then empties the
        // text, and from_chars reports the missing number.
        text.remove_prefix(std::min(text.find_first_not_of(" /.:-"), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fields[field]);
        if (error != std::errc()) return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }

    // A field that the pattern lacks comes out as 0: harmless for a time, but refused below for a
    // month or a day.
    unsigned hour = fields['H'];
    // Accepted whatever the pattern says, but only in capitals after one space. 12 AM becomes 0,
    // 12 PM stays 12 and 3 PM becomes 15; without a mark the hour counts on the 24-hour clock.
    if (text == " AM" || text == " PM") {
        if (hour > 12) return std::nullopt;
        hour = hour % 12 + (text == " PM" ? 12 : 0);
    } else if (!text.empty()) {
        return std::nullopt;
    }

    // Must precede the chrono types, which need not keep large values: a month of 257 could be cut
    // down to 1 and pass for January.
    if (fields['y'] > 9999 || fields['M'] > 12 || fields['d'] > 31) return std::nullopt;
    const auto date =
        chrono::year(static_cast<int>(fields['y'])) / chrono::month(fields['M']) / chrono::day(fields['d']);
    // Refuses what the limits above let through, such as a day of 0 or 31 April.
    if (!date.ok() || hour > 23 || fields['m'] > 59 || fields['s'] > 59) return std::nullopt;
    return chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(fields['m']) + chrono::seconds(fields['s']);
}

}  // namespace kv
