#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kv {

/// Names and their values.
using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
};

/// Ties events and ad revenue to where an install came from. It starts itself; both senders may throw.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual bool IsStopped() const = 0;
    virtual void SendEvent(const std::string& name, const AttributionParameters& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const AttributionParameters& parameters) = 0;
};

}  // namespace kv
