/*
 * Each step is started by the reply to the one before: the information update leads to loading the
 * form, then to showing it, and every way through ends in `Finish`, which reports to `CMPManager`.
 * Meanwhile `IEPauseGame` watches `Pause` and `Initialized`, and stops time and sound from when
 * the form is about to show until the step has ended.
 */
#include "game/startup/consent.h"

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/main_loop.h"
#include "services/consent_service.h"
#include "services/services.h"

namespace kv {
namespace {

ConsentService& Consent() { return Services::Get().consent; }

// The error is captured by copy, since the step runs after the service's own callback has
// returned.
ConsentService::Done ThenOnMainLoop(void (*step)(const std::optional<ConsentError>&)) {
    return [step](std::optional<ConsentError> error) { MainLoop::Post([step, error] { step(error); }); };
}

}  // namespace

void CMPManager::OnStart() {
    Start(IEPauseGame());
    // The result is ignored, so an error does not hold up whoever waits for `Initialized`.
    ConsentPrompt::ShowConsentForm({*this, [] { Initialized = true; }});
}

Routine CMPManager::IEPauseGame() {
    co_await Until([] { return *Pause || *Initialized; });
    if (Initialized) co_return;

    Time::SetScale(0);
    audio::SetPaused(true);
    co_await Until([] { return *Initialized; });
    Time::SetScale(1);
    audio::SetPaused(false);
}

void ConsentPrompt::ShowConsentForm(Callback<bool> onConsentValidated) {
    _onConsentValidated = std::move(onConsentValidated);
    Consent().UpdateInformation(/*underAgeOfConsent=*/false, ThenOnMainLoop(OnConsentInfoUpdated));
}

void ConsentPrompt::OnConsentInfoUpdated(const std::optional<ConsentError>& error) {
    CMPManager::RequireCmp = IsPrivacyOptionsRequire();
    if (error) {
        Finish(error);
    } else if (Consent().Status() == ConsentStatus::Required) {
        Consent().LoadForm(ThenOnMainLoop(OnFormLoaded));
    } else {
        // `Finish` sets `Initialized` right after this, so `IEPauseGame` finds both flags set and
        // freezes nothing.
        CMPManager::Pause = true;
        Finish(std::nullopt);
    }
}

void ConsentPrompt::OnFormLoaded(const std::optional<ConsentError>& error) {
    if (error) return Finish(error);
    CMPManager::Pause = true;
    Consent().ShowForm(ThenOnMainLoop(Finish));
}

void ConsentPrompt::Finish(const std::optional<ConsentError>& error) {
    if (error) Log::Error("consent: {} (code {})", error->message, error->code);
    _onConsentValidated(!error);
}

void ConsentPrompt::ShowPrivacyOptionsForm() {
    Consent().ShowPrivacyOptionsForm(
        ThenOnMainLoop([](const std::optional<ConsentError>&) { onPrivacyOptionsClosed(); }));
}

bool ConsentPrompt::IsPrivacyOptionsRequire() { return Consent().PrivacyOptionsStatus() == PrivacyOptions::Required; }

}  // namespace kv
