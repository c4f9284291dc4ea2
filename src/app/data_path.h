#pragma once

#include <filesystem>

namespace kv {

/// The player's own folder for the save and the stand-ins' files: `$XDG_DATA_HOME/Kelvaro`. Empty, after one line
/// of warning, when it cannot be made.
std::filesystem::path DataPath();

}  // namespace kv
