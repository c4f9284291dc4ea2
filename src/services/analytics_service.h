#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace kv {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// Collects named events. Starting it also starts the remote configuration.
class AnalyticsService {
public:
    struct Dependencies {
        bool available = false;
        std::string status;  ///< the service's name for the outcome
    };

    virtual ~AnalyticsService() = default;

    virtual void CheckAndFixDependencies(std::function<void(Dependencies)> done) = 0;
    /// May throw.
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace kv
