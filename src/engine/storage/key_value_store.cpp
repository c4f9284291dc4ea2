/*
 * Answers reads from a map in memory and uses the save file only to fill that map at the start and
 * to store changes. Set notes each changed key in m_pending, and Commit hands those keys to the
 * file in one go. Without a file nothing ever becomes pending.
 */
#include "engine/storage/key_value_store.h"

#include <fmt/format.h>

#include "engine/storage/save_file.h"

namespace kv {

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const std::filesystem::path& folder) : m_file(std::make_unique<SaveFile>(folder)) {
    // SaveInUse is thrown while m_file is being initialised, before this block, so it reaches the
    // caller.
    try {
        m_values = m_file->Read();
    } catch (const SaveFile::Error& unreadable) {
        try {
            fmt::print(stderr, "The save file cannot be read ({}); it is kept as {} and the game starts afresh.\n",
                       unreadable.what(), m_file->RenameAside().string());
        } catch (const SaveFile::Error& stuck) {
            // Writing now would go into the very file that must be kept.
            m_file.reset();
            ReportUnwritable(fmt::format("{}; {}", unreadable.what(), stuck.what()));
        }
    }
}

KeyValueStore::~KeyValueStore() { Commit(); }

const StoredValue* KeyValueStore::Find(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
    // std::get_if returns null for a null pointer too, which covers an absent key.
    const auto* value = std::get_if<std::int32_t>(Find(key));
    return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = std::get_if<float>(Find(key));
    return value ? *value : fallback;
}

std::string KeyValueStore::GetText(std::string_view key, std::string_view fallback) const {
    const auto* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
    // A float that is not a number never equals itself, so setting it again always counts as a
    // change.
    if (const StoredValue* current = Find(key); current && *current == value) return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    // Commit uses m_file unchecked and relies on this condition.
    if (m_file) m_pending.emplace(key);
}

void KeyValueStore::Commit() {
    if (m_pending.empty()) return;
    try {
        m_file->Write(m_values, m_pending);
        // Reached only when Write did not throw, so refused keys wait for the next Commit.
        m_pending.clear();
    } catch (const SaveFile::Error& error) {
        ReportUnwritable(error.what());
    }
}

void KeyValueStore::ReportUnwritable(std::string_view reason) {
    if (m_reportedUnwritable) return;
    m_reportedUnwritable = true;
    fmt::print(stderr, "Progress cannot be saved ({}); the game goes on without saving.\n", reason);
}

}  // namespace kv
