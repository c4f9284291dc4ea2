/*
 * Loads the player's stored values into per-run caches, replacing those that do not fit, and then
 * answers ownership, collection and offline-time questions. `OnCreate` depends on its order: the
 * cached skin lists come first, since the worn skins, the unlock of skin 0 and the list of skins
 * to offer are all worked out from them. `Set` changes cache and store together, while `Hold`
 * changes the cache alone, so a value corrected on loading stays as it was in the store until
 * something sets it.
 */
#include "game/foundation/data_controller.h"

#include "engine/core/random.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {
namespace {

constexpr std::chrono::minutes kLongestOfflineTime = std::chrono::hours(24);
constexpr int kLargestCount = 1'000'000;  ///< only a damaged save has more, and sums with it must not overflow

// Gives the key's fallback for a negative index or one at or past the table's end. The fallback
// itself is not checked against the table.
int IndexInto(const IntKey& key, size_t tableSize) {
    const int index = key.Get();
    return index >= 0 && size_t(index) < tableSize ? index : key.fallback;
}

/// The item in use, which the game only ever sets to one that is owned or free: any other is read as the default.
template <class Record>
int WornIndex(const IntKey& key, const std::vector<Record>& table, const std::function<bool(int)>& owned) {
    const int index = IndexInto(key, table.size());
    // The size is tested again because `IndexInto` may have returned the fallback, and in an empty
    // table even index 0 is out of range.
    return index < std::ssize(table) && (table[size_t(index)].m_adsAmount <= 0 || owned(index)) ? index : key.fallback;
}

}  // namespace

void DataController::OnCreate() {
    Instance = this;
    LoadUserValues();
    LoadLanguage();
    userOfflineTime = MinutesSinceLastTime();
    _brainRotOwnedData = PrefData::GetCollection();

    // The race and the lava game open on their map lists after every launch.
    PrefData::LavaCurrentMap.Set(-1);
    PrefData::RaceCurrentMap.Set(-1);

    // Builds the new list from the cached one and stores it, so running this before
    // `LoadUserValues` would overwrite the player's skins. It also has to precede the loop, which
    // would otherwise put skin 0 among the offers on a new save.
    SetSkinUnlock(0, true);
    for (int id = 0; id < std::ssize(shopData.shopItemData); ++id) {
        if (!IsSkinOwned(id)) m_popupSkinLists.push_back(id);
    }
    BuildAdCounters();
}

void DataController::LoadUserValues() {
    UserMoney.Load();
    // Only rebirths change these, and only upwards, so one below where a new game starts them is damage: a multiplier
    // that pays nothing, or a door that does not lock.
    UserBonusMoney.Hold(std::max(PrefData::UserBonusMoney.Get(), PrefData::UserBonusMoney.fallback));
    UserRebirth.Hold(std::clamp(PrefData::UserRebirth.Get(), 0, kLargestCount));
    UserLockTime.Hold(std::clamp(PrefData::UserLookTime.Get(), PrefData::UserLookTime.fallback, kLargestCount));
    // Both lists must be cached before the worn skins below, because `IsSkinOwned` and
    // `IsBrainrotSkinOwned` read the cache.
    UserSkinList.Load();
    UserBrainrotSkinList.Load();
    UserCurSkin.Hold(WornIndex(PrefData::UserCurSkin, shopData.shopItemData, IsSkinOwned));
    UserCurBrainrotSkin.Hold(
        WornIndex(PrefData::UserCurBrainrotSkin, brainrotShopData.m_brainrotShopData, IsBrainrotSkinOwned));
    UserCurGlove.Hold(WornIndex(PrefData::UserCurGlove, m_gloveShopData.gloveShopItemData, PrefData::UserGetGlove));
    UserRateShowed.Load();
    Setting_Music.Load();
    Setting_SFX.Load();
    Setting_Vibrate.Load();
    Setting_Sensitivity.Hold(std::clamp(PrefData::SettingSensitivity.Get(), kLeastSensitivity, kMostSensitivity));
}

void DataController::LoadLanguage() {
    const auto found = std::ranges::find(kLanguages, Services::Get().device.GetCulture().language);
    // A device language that is not in the table counts as index 0, English.
    const int deviceLanguage = found == kLanguages.end() ? 0 : int(found - kLanguages.begin());
    const int stored = PrefData::LanguageIndex.Get();
    // A negative index means that no language is stored yet, so the device's is saved. An index of
    // 16 or more is replaced in the cache only.
    if (stored < 0) {
        LanguageIndex.Set(deviceLanguage);
    } else {
        LanguageIndex.Hold(stored < std::ssize(kLanguages) ? stored : deviceLanguage);
    }
}

const Prefab& DataController::Data_GetBrainrot(int id) const { return brainrotData.brainrots.at(id).baseBrainrot; }

const Sprite& DataController::Data_GetBrainRotIcon(int id, Brainrot_Mutation mutation) const {
    return brainrotData.brainrots.at(id).brainrotIcon.at(size_t(mutation));
}

const Rebirth& DataController::Data_GetRebirth(int step) const { return rebirthData.rebirths.at(step); }

bool DataController::IsSkinOwned(int skinId) { return OwnershipKey::IsOwned(UserSkinList.Get(), skinId); }

bool DataController::IsBrainrotSkinOwned(int skinId) {
    return OwnershipKey::IsOwned(UserBrainrotSkinList.Get(), skinId);
}

void DataController::SetSkinUnlock(int skinId, bool unlocked) {
    UserSkinList.Set(OwnershipKey::WithItem(UserSkinList.Get(), skinId, unlocked));
    // Ends the offer of this skin in the current round. If it was offered already, it waits in
    // `m_skippedSkinLists`, and `GetRandomSkinPopup` filters it out at the next refill.
    std::erase(m_popupSkinLists, skinId);
}

void DataController::SetBrainrotSkinUnlock(int skinId, bool unlocked) {
    UserBrainrotSkinList.Set(OwnershipKey::WithItem(UserBrainrotSkinList.Get(), skinId, unlocked));
}

int DataController::GetRandomSkinPopup() {
    // A new round starts only when the current one is used up. With skins 3 and 5 unowned, two
    // calls return them in random order; if 3 is then unlocked, the third call refills with 5
    // alone. Once both are owned the refill stays empty and the result is -1.
    if (m_popupSkinLists.empty()) {
        std::ranges::remove_copy_if(m_skippedSkinLists, std::back_inserter(m_popupSkinLists), IsSkinOwned);
        m_skippedSkinLists.clear();
    }
    if (m_popupSkinLists.empty()) return -1;

    const int skinId = Random().Pick(m_popupSkinLists);
    std::erase(m_popupSkinLists, skinId);
    m_skippedSkinLists.push_back(skinId);
    return skinId;
}

void DataController::AddBrainRotOwned(int id, Brainrot_Mutation mutation) {
    // `insert` reports false in `second` for a mutation already recorded, so the store is written
    // only when the collection grows. The index operator creates the empty set for an id seen for
    // the first time.
    if (_brainRotOwnedData[id].insert(int(mutation)).second) PrefData::SetCollection(_brainRotOwnedData);
}

bool DataController::User_HadBrainRotMutation(int id, Brainrot_Mutation mutation) const {
    const auto owned = _brainRotOwnedData.find(id);
    return owned != _brainRotOwnedData.end() && owned->second.contains(int(mutation));
}

SlotRecord DataController::SavedBaseSlot(int slot) const {
    return PrefData::UserGetBrainrotBase(slot, int(brainrotData.brainrots.size()));
}

std::vector<SlotRecord> DataController::SavedBrainrotsOnTheWay() const {
    return PrefData::UserGetBrainrotsOnTheWay(int(brainrotData.brainrots.size()));
}

std::vector<SlotRecord> DataController::SavedPrizesOnShow() const {
    return PrefData::UserGetPrizesOnShow(int(brainrotData.brainrots.size()));
}

int DataController::MinutesSinceLastTime() {
    const std::optional<LocalTime> left = PrefData::User_LastTime.Get();
    if (!left) return 0;
    // The cast drops the part of a minute: 90 seconds away count as 1.
    const auto away = std::chrono::duration_cast<std::chrono::minutes>(Services::Get().device.Now() - *left);
    // Thirty hours away become 1440 minutes. The lower bound keeps a clock set far back within the
    // range of `int`, so the conversion cannot alter the value.
    return int(std::clamp(away, std::chrono::minutes(INT32_MIN), kLongestOfflineTime).count());
}

LocalTime DataController::SaveLastTime() {
    const LocalTime now = Services::Get().device.Now();
    PrefData::User_LastTime.Set(now);
    return now;
}

}  // namespace kv
