/*
 * Once the boot has finished, compares the installed version with the remote minimum. Unless the
 * install is known to be recent, it asks the store, and starts the immediate update if one is
 * available.
 */
#include "game/startup/force_update_game.h"

#include "game/foundation/pref_data.h"
#include "game/foundation/text_parsing.h"
#include "game/startup/init_game.h"
#include "game/startup/service_replies.h"
#include "services/device_service.h"
#include "services/services.h"
#include "services/store_service.h"

namespace kv {
namespace {

/// When a version cannot be read, the store is asked.
bool IsKnownToBeRecent() {
    const std::optional<float> minimum = ParseDecimal(PrefData::app_update_min_version.Get());
    const std::optional<float> installed = ParseDecimal(Services::Get().device.App().version);
    // An installed 1.5 passes a minimum of 1.5, while 1.4 sends the check on to the store.
    return minimum && installed && *installed >= *minimum;
}

}  // namespace

Routine ForceUpdateGame::CheckForUpdate() {
    co_await Until([] { return *InitGame::LoadComplete; });
    if (!PrefData::app_update_on_off.Get() || IsKnownToBeRecent()) co_return;

    Reply<StoreService::UpdateInfo> update;
    Services::Get().store.RequestUpdateInfo(update.Receiver());
    co_await update.Arrival();
    if (*update == StoreService::UpdateInfo::Available) Services::Get().store.StartImmediateUpdate([] {});
}

}  // namespace kv
