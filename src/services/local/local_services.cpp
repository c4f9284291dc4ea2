#include "services/local/local_services.h"

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "services/local/local_overlay.h"

namespace kv {

LocalServices::LocalServices(Options options)
    : folder(std::move(options.folder)),
      log(folder, options.scripted),
      device(log, options.locale, options.scripted),
      ads(device, log),
      consent(folder, device),
      analytics(log),
      remoteConfig(folder, device, std::move(options.remoteDefaults)),
      attribution(log),
      store(log),
      notifications(folder, log) {
    // Without a script the ads and the consent form keep their own default behaviour.
    if (!options.scripted) return;
    ads.script = AdScript::Reward;
    consent.script = ConsentScript::Grant;
}

Services LocalServices::Bundle(KeyValueStore& saved) {
    return {saved, ads, consent, analytics, remoteConfig, attribution, store, notifications, device};
}

void LocalServices::Launch() {
    m_inBackground = m_suspended = false;
    ads.Reset();
    consent.Reset();
    remoteConfig.Reset();
    m_overlay = LocalOverlay::Create(ads, consent);
}

void LocalServices::Update(float realSeconds) {
    device.Advance(realSeconds);
    // In the background only the device's time moves on; ads and consent stand still.
    if (m_inBackground) return;
    consent.Update();
    // Capped like the game's own frames, so that the time spent minimised does not count as watching.
    ads.Update(std::min(realSeconds, Time::kLongestFrame));
    // Comes after the ads have advanced, so that an ad opened or closed in this step counts at
    // once.
    UpdateSuspension();
    m_overlay->Refresh();
}

void LocalServices::SetInBackground(bool inBackground) {
    // Before the first Launch the call is dropped whole, without noting the new state. Repeats of
    // the same state are dropped too.
    if (!m_overlay || std::exchange(m_inBackground, inBackground) == inBackground) return;
    UpdateSuspension();
    ads.ReportAppState(inBackground ? AppState::Background : AppState::Foreground);
}

void LocalServices::UpdateSuspension() {
    const bool suspend = m_inBackground || ads.FullScreen();
    // Acts only on a change. If the game goes to the background during an ad and comes back, it
    // stays suspended until the ad is gone as well.
    if (std::exchange(m_suspended, suspend) == suspend) return;
    audio::SetSuspended(suspend);
    if (suspend) {
        Engine::Current().Suspend();
    } else {
        Engine::Current().Resume();
    }
}

}  // namespace kv
