#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace kv {

using RemoteValue = std::variant<bool, std::int32_t, std::string>;
using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

enum class FetchStatus { Success, Failure, Pending };

/// Settings kept on a server. Fetched values can be read once they have been activated.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual void Fetch(std::chrono::seconds maxCacheAge, std::function<void(FetchStatus)> done) = 0;
    virtual void Activate(std::function<void()> done) = 0;

    virtual bool Has(std::string_view key) const = 0;
    /// An absent key reads as false, 0 or the empty text.
    virtual bool Flag(std::string_view key) const = 0;
    virtual std::int32_t Number(std::string_view key) const = 0;
    virtual std::string Text(std::string_view key) const = 0;
};

}  // namespace kv
