#pragma once

#include "services/consent_service.h"
#include "services/device_service.h"
#include "services/local/data_folder.h"

namespace kv {

/// How the consent form gets its answer. `Error` fails the step before any form shows; `Manual` waits for a tap.
enum class ConsentScript { Grant, Refuse, Error, Manual };

/// Asks at the first start, remembers the answer in the data folder, and asks again as the privacy options.
class LocalConsent final : public ConsentService {
public:
    static constexpr const char* kFileName = "consent.txt";

    LocalConsent(const DataFolder& folder, const DeviceService& device);

    ConsentScript script = ConsentScript::Manual;

    bool IsFormShowing() const { return static_cast<bool>(m_dismissed); }
    /// Closes the form, if it shows.
    void Answer(bool granted);
    /// Lets the script answer.
    void Update();
    /// Drops the form of a run that has ended.
    void Reset() { m_dismissed = nullptr; }

    void UpdateInformation(bool underAgeOfConsent, Done done) override;
    ConsentStatus Status() const override { return m_answer ? ConsentStatus::Obtained : ConsentStatus::Required; }
    PrivacyOptions PrivacyOptionsStatus() const override { return m_privacyOptions; }
    bool IsGranted() const override { return m_answer.value_or(false); }
    void LoadForm(Done done) override { done(Trouble()); }
    void ShowForm(Done dismissed) override { m_dismissed = std::move(dismissed); }
    void ShowPrivacyOptionsForm(Done dismissed) override { ShowForm(std::move(dismissed)); }

private:
    std::optional<ConsentError> Trouble() const;

    const DataFolder& m_folder;
    const DeviceService& m_device;
    std::optional<bool> m_answer;
    PrivacyOptions m_privacyOptions = PrivacyOptions::Unknown;
    Done m_dismissed;
};

}  // namespace kv
