/*
 * Plays an app store whose answers are set through three public fields. Each request is logged
 * first and then answered before the call returns, so callers must be ready for their callback to
 * run inside it.
 */
#pragma once

#include "services/local/service_log.h"
#include "services/store_service.h"

namespace kv {

/// A store that logs what it is asked and answers at once.
class LocalStore final : public StoreService {
public:
    explicit LocalStore(ServiceLog& log) : m_log(log) {}

    UpdateInfo update = UpdateInfo::UpToDate;
    bool allowsReview = true;
    bool reviewSucceeds = true;

    void RequestUpdateInfo(std::function<void(UpdateInfo)> done) override {
        m_log.Record("store", "request_update_info");
        done(update);
    }
    void StartImmediateUpdate(std::function<void()> done) override {
        m_log.Record("store", "start_immediate_update");
        // Reports back at once, and `update` keeps its value, so a later request gives the same
        // answer again.
        done();
    }
    void RequestReview(std::function<void(std::optional<ReviewInfo>)> done) override {
        m_log.Record("store", "request_review");
        // An empty optional stands for a refusal; otherwise the token is a fixed one, which
        // LaunchReview does not look at.
        done(allowsReview ? std::optional(ReviewInfo{"local"}) : std::nullopt);
    }
    void LaunchReview(const ReviewInfo&, std::function<void(bool)> done) override {
        m_log.Record("store", "launch_review");
        done(reviewSucceeds);
    }
    std::string PageUrl(const std::string& appIdentifier) const override {
        return "https://store.example/store/apps/details?id=" + appIdentifier;
    }

private:
    ServiceLog& m_log;
};

}  // namespace kv
