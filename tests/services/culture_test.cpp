#include "services/culture.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using namespace std::chrono;

TEST(Culture, WritesAndReadsBackInTheLocalesOwnWay) {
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

}  // namespace
}  // namespace kv
