/*
 * Works on small text files under one folder, opening and closing the file within each call. With
 * an empty path, reads give nothing and writes do nothing.
 */
#include "services/local/data_folder.h"

#include <fstream>
#include <sstream>

namespace kv {

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    std::error_code ignored;
    if (m_path.empty() || !std::filesystem::exists(m_path / name, ignored)) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(m_path / name).rdbuf();
    return text.str();
}

void DataFolder::Write(std::string_view name, std::string_view text) const {
    if (!m_path.empty()) std::ofstream(m_path / name) << text;
}

void DataFolder::Append(std::string_view name, std::string_view text, std::size_t maxBytes) const {
    if (m_path.empty()) return;
    const std::filesystem::path file = m_path / name;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file sets `error`, so it skips this step and the append creates it. With a limit
    // of 100, 90 bytes on disk and 11 to add make 101, so the old file moves aside first.
    if (!error && size + text.size() > maxBytes) std::filesystem::rename(file, file.string() + ".old", error);
    std::ofstream(file, std::ios::app) << text;
}

}  // namespace kv
