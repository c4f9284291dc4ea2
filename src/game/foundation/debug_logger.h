#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace kv {

/// The game's own diagnostics, silent unless a developer flips `IsDebugLog`.
class DebugLogger {
public:
    static constexpr bool IsDebugLog = false;

    static void Log(std::string_view message) {
        if (IsDebugLog) kv::Log::Info("{}", message);
    }
    static void LogWarning(std::string_view message) {
        if (IsDebugLog) kv::Log::Warning("{}", message);
    }
    static void LogError(std::string_view message) {
        if (IsDebugLog) kv::Log::Error("{}", message);
    }
};

}  // namespace kv
