#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "services/culture.h"

// The kinds of stored key. Each is a name with the default that an absent key, or one of another kind, reads as.
namespace kv {

struct IntKey {
    std::string_view name;
    int fallback = 0;

    int Get() const;
    void Set(int value) const;
};

/// A stored value that is not finite reads as the default.
struct FloatKey {
    std::string_view name;
    float fallback = 0;

    float Get() const;
    void Set(float value) const;
};

struct TextKey {
    std::string_view name;
    std::string_view fallback = "";

    std::string Get() const;
    void Set(std::string value) const;
};

/// Stored as 1 or 0, and true only when it is exactly 1.
struct FlagKey {
    std::string_view name;
    bool fallback = false;

    bool Get() const;
    void Set(bool value) const;
};

/// 64 bits as decimal text. A negative amount is not written, and a stored one reads as a text that is no number does,
/// as 0: read as it stands, every change made from it would be negative too, and none would be saved.
struct MoneyKey {
    std::string_view name;
    std::string_view fallback;

    int64_t Get() const;
    void Set(int64_t value) const;
};

/// A moment on the device's clock, written in the form that reads alike in every locale. A text in the device's own
/// date format, as saves held it before, is read in the locale of the device now: the best guess at the one that
/// wrote it. Absent, or neither, reads as none.
struct DateTimeKey {
    std::string_view name;

    std::optional<LocalTime> Get() const;
    void Set(LocalTime value) const;
};

/// Three floats, under the name followed by "_x", "_y" and "_z".
struct PositionKey {
    std::string_view name;
    Vec3 fallback;

    Vec3 Get() const;
    void Set(Vec3 value) const;
};

/// One character an item, '1' when it is owned. The first read stores a text in which nothing is.
struct OwnershipKey {
    static constexpr int kItemCount = 50;

    std::string_view name;

    std::string Get() const;
    void Set(std::string list) const;

    /// False past the end of a list that is too short.
    static bool IsOwned(std::string_view list, int id);
    /// `list`, padded to full length, with one item changed; `list` itself for an id that no item can have.
    static std::string WithItem(std::string list, int id, bool owned);
};

}  // namespace kv
