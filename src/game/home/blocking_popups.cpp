/*
 * Stops game time while a blocking popup is up and starts it again afterwards. The offline popup
 * closes itself once the connection is back, and time resumes only when its fade out has ended in
 * OnHidden.
 */
#include "game/home/blocking_popups.h"

#include "game/ads/ads_adapter.h"
#include "game/home/home_ui_controller.h"
#include "services/device_service.h"
#include "services/services.h"
#include "services/store_service.h"

namespace kv {

void BlockingPopup::Show() {
    // The fade runs on unscaled time, since the scale drops to 0 just below and would hold a
    // scaled one still.
    FadeIn(Clock::Unscaled);
    AdsAdapter::Instance->ShowMrec();
    Time::SetScale(0);
}

void NoInternetPopup::OnCreate() {
    BasePopup::OnCreate();
    btnWifi->onClick.Listen(*this, &NoInternetPopup::OpenWifi);
}

void NoInternetPopup::OnFrame() {
    if (isShow && Services::Get().device.IsInternetReachable()) Hide();
}

void NoInternetPopup::Hide() {
    AdsAdapter::Instance->HideMrec(true);
    FadeOut(Clock::Unscaled);
}

void NoInternetPopup::OnHidden() {
    BasePopup::OnHidden();
    // Both popups can be up at once. If the update popup is still showing, time must stay stopped
    // behind it.
    if (!HomeUIController::Instance->forceUpdatePopup->isShow) Time::SetScale(1);
}

void NoInternetPopup::OpenWifi() { Services::Get().device.OpenWifiSettings(); }

void ForceUpdatePopup::OnCreate() {
    BasePopup::OnCreate();
    buttonForce->onClick.Listen(*this, &ForceUpdatePopup::OpenStore);
}

void ForceUpdatePopup::OpenStore() {
    const Services& services = Services::Get();
    services.device.OpenUrl(services.store.PageUrl(services.device.App().identifier));
}

}  // namespace kv
