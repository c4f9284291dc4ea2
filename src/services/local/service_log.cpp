/*
 * Writes each record twice over: as one JSON line for the file and, if lines are kept, as plain
 * text for Take.
 */
#include "services/local/service_log.h"

#include <nlohmann/json.hpp>

#include "engine/core/format.h"

namespace kv {

void ServiceLog::Record(std::string_view service, std::string_view name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json record = {{"service", service}, {"name", name}};
    std::string line = Format("{} {}", service, name);
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit(
            [&](const auto& value) {
                // A repeated name overwrites the earlier value in the JSON, while the text line
                // shows both.
                record["parameters"][parameter.name] = value;
                line += Format(" {}={}", parameter.name, value);
            },
            parameter.value);
    }
    // Invalid UTF-8 is replaced, since dump would otherwise throw.
    m_folder.Append(kFileName, record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n',
                    kMaxFileBytes);
    if (m_keepLines) m_lines.push_back(std::move(line));
}

}  // namespace kv
