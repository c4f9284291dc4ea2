#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/storage/key_value_store.h"

struct sqlite3;

namespace kv {

/// The SQLite database behind a KeyValueStore, and the lock that keeps a second copy of the game out of its folder.
class SaveFile {
public:
    static constexpr const char* kFileName = "save.db";

    /// A failed read or write, in the database's own words.
    struct Error : std::runtime_error {
        Error(const std::string& reason, bool isDamage) : std::runtime_error(reason), damaged(isDamage) {}
        bool damaged;  ///< the file is at fault, not the disk
    };

    /// Takes the folder's lock, which the system releases however the process ends. Throws SaveInUse.
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// Everything saved so far, also from a disk that cannot be written. Throws Error.
    StoredValues Read();
    /// Writes the values of `keys` in one transaction. Throws Error.
    void Write(const StoredValues& values, const std::set<std::string>& keys);
    /// Moves the file to a name that nothing else has, and returns that name. Throws Error.
    std::filesystem::path RenameAside();

private:
    void Open(const char* options, int flags);
    void Close();
    StoredValues ReadRows();
    void Execute(const char* sql);
    int Check(int result) const;

    std::filesystem::path m_path;
    int m_lock = -1;
    sqlite3* m_db = nullptr;
    bool m_readyToWrite = false;
};

}  // namespace kv
