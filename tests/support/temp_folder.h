/*
 * Gives a test a uniquely named directory under the system's temporary one, reads and writes whole
 * files in it, and deletes it with all its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kv {

/// An empty folder that is removed with this.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer.
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;

    void Write(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }
    std::string Read(const std::string& name) const {
        std::ostringstream text;
        text << std::ifstream(path / name).rdbuf();
        return text.str();
    }

    std::filesystem::path path;
};

}  // namespace kv
