/*
 * Plays the remote config server on the desktop. A fetch joins the values set through Serve with
 * those of the JSON file, or with the defaults when there is no file, and keeps the result aside
 * until Activate makes it readable. The defaults fix which keys exist and the kind each must have.
 * Both callbacks run before Fetch or Activate returns.
 */
#include "services/local/local_remote_config.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"

namespace kv {
namespace {

using Json = nlohmann::json;

/// `json` as a value of the same kind as `example`. Throws std::invalid_argument.
RemoteValue Convert(std::string_view key, const Json& json, const RemoteValue& example) {
    if (std::holds_alternative<std::string>(example)) {
        if (json.is_string()) return json.get<std::string>();
        throw std::invalid_argument(Format("\"{}\" must be a text", key));
    }
    // The range is checked as a double before narrowing, so 4294967296 is refused rather than cut
    // down to 32 bits. A number written 3.0 is refused too, as JSON holds it as a float.
    const bool whole = json.is_number_integer() && json.get<double>() >= INT32_MIN && json.get<double>() <= INT32_MAX;
    if (std::holds_alternative<std::int32_t>(example)) {
        if (whole) return json.get<std::int32_t>();
        throw std::invalid_argument(Format("\"{}\" must be a whole number of at most 32 bits", key));
    }
    if (json.is_boolean()) return json.get<bool>();
    if (whole && (json == 0 || json == 1)) return json == 1;
    throw std::invalid_argument(Format("\"{}\" must be true, false, 1 or 0", key));
}

RemoteValues ParseFile(const std::string& text, const RemoteValues& defaults) {
    const Json file = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!file.is_object()) throw std::invalid_argument("it is not one well-formed JSON object");
    RemoteValues values;
    for (const auto& [key, example] : defaults) {
        // Keys without a default are ignored, and a default that the file lacks is not filled in,
        // so Has is false for it after activation unless Serve set it.
        if (file.contains(key)) values[key] = Convert(key, file[key], example);
    }
    return values;
}

}  // namespace

void LocalRemoteConfig::Serve(std::string_view key, std::string_view text) {
    const auto known = m_defaults.find(key);
    if (known == m_defaults.end()) throw std::invalid_argument(Format("there is no remote key \"{}\"", key));
    const bool isText = std::holds_alternative<std::string>(known->second);
    // A text is taken as it stands, without quotes. Anything else is parsed, and malformed input
    // becomes a discarded value, which Convert refuses because it is of no kind.
    const Json json = isText ? Json(text) : Json::parse(text, nullptr, /*allow_exceptions=*/false);
    m_changed[known->first] = Convert(key, json, known->second);
}

void LocalRemoteConfig::Reset() {
    m_fetched.clear();
    m_active.clear();
}

std::optional<RemoteValues> LocalRemoteConfig::AskServer() const {
    if (!m_device.IsInternetReachable()) return std::nullopt;
    const std::optional<std::string> file = m_folder.Read(kFileName);
    try {
        RemoteValues values = m_changed;
        // merge adds only the keys that are still absent, so a served 5 wins over a 3 in the file.
        values.merge(file ? ParseFile(*file, m_defaults) : RemoteValues(m_defaults));
        return values;
    } catch (const std::invalid_argument& fault) {
        Log::Error("{} is ignored: {}", kFileName, fault.what());
        return std::nullopt;
    }
}

void LocalRemoteConfig::Fetch(std::chrono::seconds, std::function<void(FetchStatus)> done) {
    const std::optional<RemoteValues> values = AskServer();
    // A failed fetch leaves the earlier fetched values in place, and a later Activate still
    // applies them.
    if (values) m_fetched = *values;
    done(values ? FetchStatus::Success : FetchStatus::Failure);
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
    m_active = m_fetched;
    done();
}

}  // namespace kv
