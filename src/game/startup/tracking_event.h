#pragma once

#include <string>
#include <string_view>

#include "services/analytics_service.h"
#include "services/attribution_service.h"

namespace kv {

/// How the game reports to the analytics and attribution services. Nothing is queued and nothing can fail.
class TrackingEvent {
public:
    /// Dropped until the analytics service is up: `LogAnalytics(Format("rw_game_{0}_buy_shield", gameId))`.
    static void LogAnalytics(const std::string& name, const AnalyticsParameters& parameters = {});
    /// The parameters go as text. Unlike analytics, this works from the first frame.
    static void LogAttribution(const std::string& name, const AnalyticsParameters& parameters = {});
    static void LogAttributionRevenue(const AdRevenue& revenue, const AnalyticsParameters& parameters);
    /// The event `prefix` followed by an item's name in lower case.
    static void LogItemReward(std::string_view prefix, std::string_view itemName);

    /// Requests the play-game interstitial, then reports a start the first time after the home screen and a replay
    /// from then on.
    static void LogStartMiniGame(int gameId);
    /// For modes that know for themselves whether this is a replay. No ad.
    static void LogStartMiniGame(int gameId, bool isReplay);
    static void LogStartMiniGame(int gameId, bool isReplay, int level);

    // A level below 0 means that the mode has none.
    static void LogFailMiniGame(int gameId, int level, int checkPoint);
    /// Offers the rate-us prompt first. With `add`, only the one event that ends in it is sent.
    static void LogCompleteMiniGame(int gameId, int level, std::string_view add = {});
    static void LogCheckPoint(int gameId, int level, int checkpoint);
};

}  // namespace kv
