#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace kv {

class SaveFile;

using StoredValue = std::variant<std::int32_t, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Another running copy of the game holds the save folder.
class SaveInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Integers, floats and texts that outlive a run. A write is readable at once and reaches the disk with the next
/// Commit, together with every other write since the last one.
class KeyValueStore {
public:
    /// A store that lives in memory only.
    KeyValueStore();
    /// Opens the save in `folder`, creating both if need be. An unreadable file is renamed aside and the store starts
    /// empty; an unwritable disk leaves it working from memory. Each says so in one line on stderr. Throws SaveInUse.
    explicit KeyValueStore(const std::filesystem::path& folder);
    /// Commits.
    ~KeyValueStore();

    /// An absent key, or one that holds another kind of value, reads as `fallback`.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    /// Null when the key is absent.
    const StoredValue* Find(std::string_view key) const;
    const StoredValues& All() const { return m_values; }

    void Set(std::string_view key, StoredValue value);

    /// Saves all pending writes or none; those that the disk refuses stay pending. Free when nothing changed.
    void Commit();

private:
    void ReportUnwritable(std::string_view reason);

    StoredValues m_values;
    std::set<std::string> m_pending;
    std::unique_ptr<SaveFile> m_file;
    bool m_reportedUnwritable = false;
};

}  // namespace kv
