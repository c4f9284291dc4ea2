/*
 * Checks how a locale's dates, times and numbers are written, and that written dates read back as
 * the same moment. It also holds the ISO form apart from the local ones, so that neither parser
 * takes text it should refuse.
 */
#include "services/culture.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using namespace std::chrono;

TEST(Culture, WritesAndReadsBackInTheLocalesOwnWay) {
    // The names come with an encoding, a modifier, a hyphen or nothing, and all must be
    // understood. The last row falls back to English and the same forms as C.
    const struct {
        const char *locale, *language, *number, *percent, *dateTime;
    } cases[] = {
        {"C", "English", "1.5", "50.00%", "3/4/2031 12:05:09 AM"},
        {"en_GB.UTF-8", "English", "1.5", "50.00%", "04/03/2031 00:05:09"},
        {"de_DE@euro", "German", "1,5", "50,00 %", "04.03.2031 00:05:09"},
        {"ja", "Japanese", "1.5", "50.00%", "2031/03/04 0:05:09"},
        {"tr-TR", "Turkish", "1,5", "%50,00", "4.03.2031 00:05:09"},
        {"kok_IN", "English", "1.5", "50.00%", "3/4/2031 12:05:09 AM"},
    };
    // Just after midnight a 12-hour clock must write 12 and AM. The half day added below turns
    // that into PM.
    const LocalTime night = local_days(2031y / March / 4) + 5min + 9s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const Culture culture = Culture::OfLocale(c.locale);
        EXPECT_EQ(culture.language, c.language);
        EXPECT_EQ(culture.Number(1.5f), c.number);
        EXPECT_EQ(culture.Percent(0.5f), c.percent);
        EXPECT_EQ(culture.DateTime(night), c.dateTime);
        for (const LocalTime time : {night, night + 12h, night + 23h}) {
            EXPECT_TRUE(culture.ParseDateTime(culture.DateTime(time)) == time);
        }
    }
}

TEST(Culture, RefusesWhatIsNoDateAndTime) {
    for (const char* text :
         {"", "soon", "3/4/2031", "2/30/2031 1:00:00 PM", "13/1/2031 1:00:00 PM", "3/4/2031 24:00:00",
          "3/260/2031 1:00:00", "3/4/99999999999 1:00:00", "3/4/2031 1:00:00 or so"}) {
        EXPECT_FALSE(Culture().ParseDateTime(text)) << text;
    }
}

TEST(Culture, TheIsoFormIsTheSameEverywhereAndNoLocalesOwn) {
    const LocalTime afternoon = local_days(2027y / February / 1) + 13h + 5min + 9s;
    EXPECT_EQ(IsoDateTime(afternoon), "2027-02-01T13:05:09");
    for (const LocalTime time : {afternoon, local_days(1999y / December / 31) + 23h + 59min + 59s}) {
        EXPECT_TRUE(ParseIsoDateTime(IsoDateTime(time)) == time);
    }
    // A date in local form must not pass for an ISO one, whichever order its parts have.
    for (const char* locale : {"en_US", "en_GB", "ja", "ko", "de", "tr", "th", "zh", "id", "hi", "sv", "es"}) {
        EXPECT_FALSE(ParseIsoDateTime(Culture::OfLocale(locale).DateTime(afternoon))) << locale;
    }
    // The form is strict: two digits for the month, a T, no zone, and no sign, which a lenient
    // number parser would accept in +027.
    for (const char* text :
         {"", "2027-02-01", "2027-02-01 13:05:09", "2027-02-01T13:05:09Z", "2027-2-01T13:05:09", "2027-02-30T13:05:09",
          "2027-13-01T13:05:09", "2027-02-01T24:00:00", "2027-02-01T13:60:00", "+027-02-01T13:05:09"}) {
        EXPECT_FALSE(ParseIsoDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace kv
