#pragma once

#include <optional>

#include "engine/core/component.h"

namespace kv {

struct ConsentError;

/// Runs the consent step at every start, and freezes time and sound while its form shows.
class CMPManager : public Component {
public:
    /// The step has ended, whatever the answer. Ads and the reminders' permission wait for this.
    static inline PerRun<bool> Initialized;
    /// The settings must offer the privacy options.
    static inline PerRun<bool> RequireCmp;
    /// The form is about to show, or none is needed.
    static inline PerRun<bool> Pause;

    void OnStart() override;

private:
    Routine IEPauseGame();
};

/// The game's side of the consent service.
class ConsentPrompt {
public:
    /// The privacy options were closed, perhaps with another answer.
    static inline Event<> onPrivacyOptionsClosed;

    /// Shows the form if one is due. `onConsentValidated` gets false when the step ended in an error.
    static void ShowConsentForm(Callback<bool> onConsentValidated);
    static void ShowPrivacyOptionsForm();
    static bool IsPrivacyOptionsRequire();

private:
    static void OnConsentInfoUpdated(const std::optional<ConsentError>& error);
    static void OnFormLoaded(const std::optional<ConsentError>& error);
    static void Finish(const std::optional<ConsentError>& error);

    static inline Callback<bool> _onConsentValidated;
};

}  // namespace kv
