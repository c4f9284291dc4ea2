#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kv {

/// The app store: its in-app update and review flows, and the app's page.
class StoreService {
public:
    enum class UpdateInfo { Error, UpToDate, Available };
    /// Good for one review flow.
    struct ReviewInfo {
        std::string token;
    };

    virtual ~StoreService() = default;

    virtual void RequestUpdateInfo(std::function<void(UpdateInfo)> done) = 0;
    /// Blocks the game behind the store's own screens, and deletes none of its data.
    virtual void StartImmediateUpdate(std::function<void()> done) = 0;

    /// Answers with nothing when the store refuses.
    virtual void RequestReview(std::function<void(std::optional<ReviewInfo>)> done) = 0;
    virtual void LaunchReview(const ReviewInfo& info, std::function<void(bool succeeded)> done) = 0;

    /// The address of an app's page, for DeviceService::OpenUrl.
    virtual std::string PageUrl(const std::string& appIdentifier) const = 0;
};

}  // namespace kv
