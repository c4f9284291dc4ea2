/*
 * Gives consent answers from a script or a tap and saves them to a file. The stored callback
 * doubles as the sign that the form is showing: ShowForm sets it, and Answer or Update empties it
 * while calling it.
 */
#include "services/local/local_consent.h"

#include <utility>

namespace kv {
namespace {

constexpr std::string_view kGranted = "granted\n";
constexpr std::string_view kRefused = "refused\n";

}  // namespace

LocalConsent::LocalConsent(const DataFolder& folder, const DeviceService& device) : m_folder(folder), m_device(device) {
    const std::optional<std::string> saved = folder.Read(kFileName);
    // A missing file or any other text leaves the answer open, which is not the same as a refusal.
    if (saved == kGranted || saved == kRefused) m_answer = saved == kGranted;
}

std::optional<ConsentError> LocalConsent::Trouble() const {
    if (script == ConsentScript::Error) return ConsentError{1, "the consent service failed"};
    if (!m_device.IsInternetReachable()) return ConsentError{2, "the consent service cannot be reached"};
    return std::nullopt;
}

void LocalConsent::UpdateInformation(bool, Done done) {
    // An answer once given can always be taken back.
    m_privacyOptions = m_answer || !Trouble() ? PrivacyOptions::Required : PrivacyOptions::Unknown;
    done(Trouble());
}

void LocalConsent::Answer(bool granted) {
    if (!IsFormShowing()) return;
    m_answer = granted;
    m_folder.Write(kFileName, granted ? kGranted : kRefused);
    // Emptied before the call, so that a callback which shows the form again keeps its new form.
    std::exchange(m_dismissed, nullptr)(std::nullopt);
}

void LocalConsent::Update() {
    if (!IsFormShowing() || script == ConsentScript::Manual) return;
    if (script == ConsentScript::Error) {
        // Closes the form with error 1 and leaves the earlier answer and the file as they were.
        std::exchange(m_dismissed, nullptr)(Trouble());
    } else {
        Answer(script == ConsentScript::Grant);
    }
}

}  // namespace kv
