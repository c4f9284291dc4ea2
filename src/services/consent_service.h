#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kv {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptions { Unknown, NotRequired, Required };

struct ConsentError {
    int code = 0;
    std::string message;
};

/// Asks the player, where the law wants it, whether ads may use personal data, and remembers the answer.
class ConsentService {
public:
    using Done = std::function<void(std::optional<ConsentError>)>;

    virtual ~ConsentService() = default;

    /// Finds out what Status and PrivacyOptionsStatus are.
    virtual void UpdateInformation(bool underAgeOfConsent, Done done) = 0;
    /// Obtained means that the form was answered, either way.
    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptions PrivacyOptionsStatus() const = 0;
    /// The player has answered, and said yes.
    virtual bool IsGranted() const = 0;

    virtual void LoadForm(Done done) = 0;
    virtual void ShowForm(Done dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Done dismissed) = 0;
};

}  // namespace kv
