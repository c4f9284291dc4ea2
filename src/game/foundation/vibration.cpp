/*
 * Starts a vibration only while the stored setting is on; cancelling ignores the setting, so it
 * still works after the player has switched vibration off.
 */
#include "game/foundation/vibration.h"

#include "game/foundation/data_controller.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {

void Vibration::Vibrate(int milliseconds) {
    if (DataController::Setting_Vibrate.Get()) Services::Get().device.Vibrate(milliseconds);
}

void Vibration::Cancel() { Services::Get().device.CancelVibration(); }

}  // namespace kv
