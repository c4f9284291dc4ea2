/*
 * Joins prefix, message and newline into one string first, so that a single `fputs` puts out the
 * whole line.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>

namespace kv {
namespace {

std::atomic<bool> g_enabled = false;

}  // namespace

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }

bool Log::IsEnabled() { return g_enabled; }

void Log::Write(std::string_view prefix, std::string_view message) {
    std::fputs(Format("{}{}\n", prefix, message).c_str(), stderr);
}

}  // namespace kv
