#pragma once

#include <optional>

#include "services/device_service.h"
#include "services/local/data_folder.h"
#include "services/remote_config_service.h"

namespace kv {

/// A file in the data folder plays the server; without one, the defaults are served. The file is one JSON object in
/// which a flag is true, false, 1 or 0, a number is whole and a text is a string. Anything else fails the fetch.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    static constexpr const char* kFileName = "remote_config.json";

    /// The defaults also tell which keys there are, and the kind of each.
    LocalRemoteConfig(const DataFolder& folder, const DeviceService& device, RemoteValues defaults)
        : m_folder(folder), m_device(device), m_defaults(std::move(defaults)) {}

    /// Changes what later fetches get for one key. Throws std::invalid_argument when the key is unknown or the text
    /// is not of its kind.
    void Serve(std::string_view key, std::string_view text);
    /// Forgets what an earlier run fetched.
    void Reset();

    void Fetch(std::chrono::seconds maxCacheAge, std::function<void(FetchStatus)> done) override;
    void Activate(std::function<void()> done) override;
    bool Has(std::string_view key) const override { return m_active.contains(key); }
    bool Flag(std::string_view key) const override { return Read<bool>(key); }
    std::int32_t Number(std::string_view key) const override { return Read<std::int32_t>(key); }
    std::string Text(std::string_view key) const override { return Read<std::string>(key); }

private:
    std::optional<RemoteValues> AskServer() const;

    template <class T>
    T Read(std::string_view key) const {
        const auto found = m_active.find(key);
        const T* value = found == m_active.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    const DataFolder& m_folder;
    const DeviceService& m_device;
    RemoteValues m_defaults, m_changed, m_fetched, m_active;
};

}  // namespace kv
