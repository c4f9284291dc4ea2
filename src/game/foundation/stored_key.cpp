/*
 * Gives each kind of stored key its typed reading and writing over one shared key-value store.
 * Keys hold only a name and a fallback, so each Get reads the store afresh. Values that cannot be
 * used are replaced on reading, by the fallback or by a neutral value.
 */
#include "game/foundation/stored_key.h"

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "game/foundation/text_parsing.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {
namespace {

KeyValueStore& Saved() { return Services::Get().saved; }

std::string AxisName(std::string_view name, int axis) { return Format("{}_{}", name, "xyz"[axis]); }

/// What a money key writes, and so all that it reads as stored.
bool IsAmount(int64_t value) { return value >= 0; }

}  // namespace

int IntKey::Get() const { return Saved().GetInt(name, fallback); }
void IntKey::Set(int value) const { Saved().Set(name, value); }

float FloatKey::Get() const {
    const float value = Saved().GetFloat(name, fallback);
    // NaN or infinity in the store would spread through later arithmetic, so the fallback takes
    // its place.
    return std::isfinite(value) ? value : fallback;
}
void FloatKey::Set(float value) const { Saved().Set(name, value); }

std::string TextKey::Get() const { return Saved().GetText(name, fallback); }
void TextKey::Set(std::string value) const { Saved().Set(name, std::move(value)); }

std::optional<LocalTime> DateTimeKey::Get() const {
    const std::string text = Saved().GetText(name);
    // Set writes the ISO form, so that is tried first; other text is then read by the device
    // culture's rules.
    if (const std::optional<LocalTime> time = ParseIsoDateTime(text)) return time;
    return Services::Get().device.GetCulture().ParseDateTime(text);
}
void DateTimeKey::Set(LocalTime value) const { Saved().Set(name, IsoDateTime(value)); }

// Only 1 counts as true, so a stored 2 reads as false even when the fallback is true.
bool FlagKey::Get() const { return Saved().GetInt(name, fallback ? 1 : 0) == 1; }
void FlagKey::Set(bool value) const { Saved().Set(name, value ? 1 : 0); }

int64_t MoneyKey::Get() const {
    const std::string text = Saved().GetText(name, fallback);
    const std::optional<int64_t> amount = ParseInt64(text);
    // The fallback is text and is parsed the same way, but it serves only a missing key. Damaged
    // or negative text, such as "-5", gives 0.
    if (amount && IsAmount(*amount)) return *amount;
    Log::Warning("[UserMoney] Invalid data: {0}. Reset to 0.", text);
    return 0;
}
void MoneyKey::Set(int64_t value) const {
    // A negative amount is not written, and the previous one stays.
    if (IsAmount(value)) Saved().Set(name, std::to_string(value));
}

Vec3 PositionKey::Get() const {
    Vec3 value;
    for (int axis = 0; axis < 3; ++axis) value[axis] = Saved().GetFloat(AxisName(name, axis), fallback[axis]);
    // One axis that is not finite discards all three, so a position never mixes stored and
    // fallback values for that reason.
    return IsFinite(value) ? value : fallback;
}
void PositionKey::Set(Vec3 value) const {
    for (int axis = 0; axis < 3; ++axis) Saved().Set(AxisName(name, axis), value[axis]);
}

std::string OwnershipKey::Get() const {
    // The first read stores a full list of '0', one character per item, so callers get a list of
    // usable length.
    if (Saved().GetText(name).empty()) Set(std::string(kItemCount, '0'));
    return Saved().GetText(name);
}
void OwnershipKey::Set(std::string list) const { Saved().Set(name, std::move(list)); }

bool OwnershipKey::IsOwned(std::string_view list, int id) {
    // Ids outside the list count as not owned: in "010", item 1 is owned and item 5 is not.
    return id >= 0 && size_t(id) < list.size() && list[size_t(id)] == '1';
}

std::string OwnershipKey::WithItem(std::string list, int id, bool owned) {
    if (id < 0 || id >= kItemCount) return list;
    // A shorter list is padded with unowned items before the write below, which needs the index to
    // exist. The result is only returned, and the caller has to store it with Set.
    if (list.size() < kItemCount) list.resize(kItemCount, '0');
    list[size_t(id)] = owned ? '1' : '0';
    return list;
}

}  // namespace kv
