#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// The stand-ins' small files. Without a path there are none. A write that fails is dropped: the save file's own
/// message has told the player about the disk.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path path) : m_path(std::move(path)) {}

    /// Nothing when there is no such file.
    std::optional<std::string> Read(std::string_view name) const;
    void Write(std::string_view name, std::string_view text) const;
    /// A file that would grow past `maxBytes` first replaces the one of the same name with ".old" added.
    void Append(std::string_view name, std::string_view text, std::size_t maxBytes) const;

private:
    std::filesystem::path m_path;
};

}  // namespace kv
