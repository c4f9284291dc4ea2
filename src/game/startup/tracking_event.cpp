/*
 * Builds event names out of game, level and checkpoint numbers and passes them to the analytics or
 * attribution service. The mini-game methods all end in LogAnalytics, which sends only once the
 * shared flag AnalyticsRemote::initialized is set. Sending goes through SendOrLog, so a standard
 * exception from a service ends up in the log and not in the gameplay code that reported. Two
 * calls also act on the game: a start given by id alone requests an ad and takes the start flag,
 * and a completion first offers the rating prompt.
 */
#include "game/startup/tracking_event.h"

#include <cctype>

#include "engine/core/log.h"
#include "game/ads/ads_adapter.h"
#include "game/startup/analytics_remote.h"
#include "game/startup/game_manager.h"
#include "game/startup/rate_prompt.h"
#include "services/services.h"

namespace kv {
namespace {

void SendOrLog(std::string_view name, const std::function<void()>& send) {
    try {
        send();
    } catch (const std::exception& error) {
        Log::Error("could not report {}: {}", name, error.what());
    }
}

AttributionParameters AsText(const AnalyticsParameters& parameters) {
    AttributionParameters texts;
    for (const auto& [name, value] : parameters) {
        // Formats whichever type the parameter holds, so a number 5 becomes the text "5"; names
        // and order are kept.
        texts.emplace_back(name, std::visit([](const auto& held) { return Format("{}", held); }, value));
    }
    return texts;
}

}  // namespace

void TrackingEvent::LogAnalytics(const std::string& name, const AnalyticsParameters& parameters) {
    if (AnalyticsRemote::initialized) SendOrLog(name, [&] { Services::Get().analytics.LogEvent(name, parameters); });
}

void TrackingEvent::LogAttribution(const std::string& name, const AnalyticsParameters& parameters) {
    AttributionService& attribution = Services::Get().attribution;
    if (!attribution.IsStopped()) SendOrLog(name, [&] { attribution.SendEvent(name, AsText(parameters)); });
}

void TrackingEvent::LogAttributionRevenue(const AdRevenue& revenue, const AnalyticsParameters& parameters) {
    SendOrLog("ad revenue", [&] { Services::Get().attribution.LogAdRevenue(revenue, AsText(parameters)); });
}

void TrackingEvent::LogItemReward(std::string_view prefix, std::string_view itemName) {
    std::string name(prefix);
    // The letter is an unsigned char because std::tolower is undefined for negative values other
    // than EOF. Prefix "rw_" with item "Shield" gives "rw_shield".
    for (const unsigned char letter : itemName) name += char(std::tolower(letter));
    LogAnalytics(name);
}

void TrackingEvent::LogStartMiniGame(int gameId) {
    AdsAdapter::Instance->ShowInterstitial(AdPlacement::inter_play_game);
    // For game 7, a flag that was set gives "start_game_7"; once it has been taken, the next call
    // gives "replay_game_7".
    LogStartMiniGame(gameId, !GameManager::Instance->TakeStartFlag());
}

void TrackingEvent::LogStartMiniGame(int gameId, bool isReplay) {
    LogAnalytics(FormatWith(isReplay ? "replay_game_{0}" : "start_game_{0}", gameId));
}

void TrackingEvent::LogStartMiniGame(int gameId, bool isReplay, int level) {
    // Sends two events, for example "start_game_7" and then "start_game_7_level_3", so totals per
    // game need no summing over levels.
    LogStartMiniGame(gameId, isReplay);
    LogAnalytics(FormatWith(isReplay ? "replay_game_{0}_level_{1}" : "start_game_{0}_level_{1}", gameId, level));
}

void TrackingEvent::LogFailMiniGame(int gameId, int level, int checkPoint) {
    LogAnalytics(Format("fail_game_{0}_cp_{1}", gameId, checkPoint));
    // Level 0 is a real level and gets the second event; only negative levels skip it.
    if (level >= 0) LogAnalytics(Format("fail_game_{0}_lv_{1}_cp_{2}", gameId, level, checkPoint));
}

void TrackingEvent::LogCompleteMiniGame(int gameId, int level, std::string_view add) {
    RERozu::ShowRate();
    if (!add.empty()) return LogAnalytics(Format("complete_game_{0}_lv_{1}_{2}", gameId, level, add));
    LogAnalytics(Format("complete_game_{0}", gameId));
    if (level >= 0) LogAnalytics(Format("complete_game_{0}_lv_{1}", gameId, level));
}

void TrackingEvent::LogCheckPoint(int gameId, int level, int checkpoint) {
    // Unlike a failure, a checkpoint sends a single event, with or without the level.
    LogAnalytics(level < 0 ? Format("obtain_game_{0}_cp_{1}", gameId, checkpoint)
                           : Format("obtain_game_{0}_lv_{1}_cp_{2}", gameId, level, checkpoint));
}

}  // namespace kv
