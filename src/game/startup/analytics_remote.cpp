/*
 * Waits for the internet, then has the analytics service check its dependencies and keeps the
 * result in `initialized`, the flag that `InitGame::InitializeRemoteConfig` waits for before it
 * fetches; a failed check leaves it false.
 */
#include "game/startup/analytics_remote.h"

#include "engine/core/log.h"
#include "game/startup/service_replies.h"
#include "services/analytics_service.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {

Routine AnalyticsRemote::IEWaitInternet() {
    co_await Until([] { return Services::Get().device.IsInternetReachable(); });
    InitService();
}

void AnalyticsRemote::InitService() {
    if (initialized) return;
    Services::Get().analytics.CheckAndFixDependencies(
        OnMainLoop(*this, [](const AnalyticsService::Dependencies& check) {
            initialized = check.available;
            if (!check.available) Log::Error("the analytics service cannot start: {}", check.status);
        }));
}

}  // namespace kv
