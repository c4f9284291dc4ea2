/*
 * Supplies the clock and the culture of a desktop. The time is a base plus a shift: the base is
 * the system clock, or a fixed start plus the seconds passed to Advance, and SetClock changes only
 * the shift and those seconds.
 */
#include "services/local/local_device.h"

#include <cstdlib>
#include <ctime>

namespace kv {
namespace {

LocalTime SystemTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset from UTC is added by hand: 12:00 UTC with an offset of 3600 becomes 13:00.
    return LocalTime(std::chrono::seconds(now + local.tm_gmtoff));
}

/// The culture that the environment names for one category, such as "LC_TIME".
Culture EnvironmentCulture(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* name = std::getenv(variable);
        // An empty variable counts as unset, but an unknown name ends the search with the
        // defaults.
        if (name && *name) return Culture::OfLocale(name);
    }
    return {};
}

Culture EnvironmentCulture() {
    Culture culture = EnvironmentCulture("LC_NUMERIC");
    culture.language = EnvironmentCulture("LC_MESSAGES").language;
    culture.dateTime = EnvironmentCulture("LC_TIME").dateTime;
    return culture;
}

}  // namespace

LocalDevice::LocalDevice(ServiceLog& log, std::string_view locale, bool virtualClock)
    : m_log(log), m_culture(locale.empty() ? EnvironmentCulture() : Culture::OfLocale(locale)) {
    if (virtualClock) m_virtualStart = SystemTime();
#ifdef KELVARO_DEVELOPMENT
    app.developmentBuild = true;
#endif
}

void LocalDevice::SetClock(LocalTime time) {
    // Cleared before Now is read, or a leftover 0.9 would move the new time on a tenth of a second
    // later.
    m_virtualSeconds = 0;
    MoveClock(time - Now());
}

LocalTime LocalDevice::Now() const {
    if (!m_virtualStart) return SystemTime() + m_clockShift;
    return *m_virtualStart + std::chrono::seconds(static_cast<std::int64_t>(m_virtualSeconds)) + m_clockShift;
}

}  // namespace kv
