/*
 * Turns analytics and attribution calls into ServiceLog records, tagged "analytics" or
 * "attribution". Both classes hold a reference to the log, which must outlive them. Their public
 * fields set what the next query answers, and recording does not depend on them.
 */
#pragma once

#include "services/analytics_service.h"
#include "services/attribution_service.h"
#include "services/local/service_log.h"

namespace kv {

/// Analytics that go no further than the service log.
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(ServiceLog& log) : m_log(log) {}

    bool available = true;

    void CheckAndFixDependencies(std::function<void(Dependencies)> done) override {
        // Answers before returning, with the value that the field has at that moment.
        done({.available = available, .status = available ? "Available" : "Unavailable"});
    }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        m_log.Record("analytics", name, parameters);
    }

private:
    ServiceLog& m_log;
};

/// Attribution that goes no further than the service log.
class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(ServiceLog& log) : m_log(log) {}

    bool stopped = false;

    bool IsStopped() const override { return stopped; }
    void SendEvent(const std::string& name, const AttributionParameters& parameters) override {
        Record(name, {}, parameters);
    }
    void LogAdRevenue(const AdRevenue& revenue, const AttributionParameters& parameters) override {
        // The fixed revenue fields go first and the caller's parameters follow them.
        Record("ad_revenue",
               {{"monetization_network", revenue.monetizationNetwork},
                {"mediation_network", revenue.mediationNetwork},
                {"revenue_currency", revenue.currency},
                {"revenue", revenue.revenue}},
               parameters);
    }

private:
    void Record(std::string_view name, AnalyticsParameters record, const AttributionParameters& parameters) {
        // Attribution parameters are copied one by one into the analytics form that the log takes.
        // `record` is passed by value, so it can be extended here.
        for (const auto& [key, value] : parameters) record.push_back({key, value});
        m_log.Record("attribution", name, record);
    }

    ServiceLog& m_log;
};

}  // namespace kv
