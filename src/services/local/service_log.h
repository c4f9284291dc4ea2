#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/analytics_service.h"
#include "services/local/data_folder.h"

namespace kv {

/// What the stand-ins were given, in place of sending it anywhere: a JSON line each in the data folder.
class ServiceLog {
public:
    static constexpr const char* kFileName = "events.jsonl";
    static constexpr std::size_t kMaxFileBytes = 512 * 1024;

    /// `keepLines` also collects them for `Take`.
    ServiceLog(const DataFolder& folder, bool keepLines) : m_folder(folder), m_keepLines(keepLines) {}

    void Record(std::string_view service, std::string_view name, const AnalyticsParameters& parameters = {});
    /// The records since the last call, each as "service name key=value ...".
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

private:
    const DataFolder& m_folder;
    bool m_keepLines;
    std::vector<std::string> m_lines;
};

}  // namespace kv
