#pragma once

#include <deque>
#include <map>

#include "engine/core/component.h"
#include "game/foundation/ad_unlocks.h"
#include "game/foundation/data_assets.h"
#include "game/foundation/pref_data.h"

namespace kv {

/// This run's copy of one stored key. `Set` writes through to the store.
template <const auto& Key>
class Cached {
public:
    using Value = decltype(Key.Get());

    const Value& Get() { return *m_value; }
    void Set(Value value) {
        m_value = value;
        Key.Set(std::move(value));
    }

private:
    friend class DataController;
    void Load() { m_value = Key.Get(); }
    /// Takes a value and leaves the store as it is.
    void Hold(Value value) { m_value = std::move(value); }

    PerRun<Value> m_value;
};

/// The player's data and the game's tables, for the whole run: `DataController::UserMoney.Get()`,
/// `DataController::Instance->shopData`. A stored value that does not fit its table is cached as the default.
class DataController : public Component {
public:
    static constexpr std::array<std::string_view, 16> kLanguages = {
        "English",    "Japanese", "Vietnamese", "Korean", "Polish",  "French",  "German",     "Italian",
        "Portuguese", "Spanish",  "Turkish",    "Thai",   "Russian", "Chinese", "Indonesian", "Hindi"};

    static inline Ref<DataController> Instance;

    /// The camera sensitivity that the settings slider spans; a stored one outside it is read as its nearest end.
    static constexpr float kLeastSensitivity = 240, kMostSensitivity = 480;

    static inline Cached<PrefData::UserMoney> UserMoney;
    static inline Cached<PrefData::UserBonusMoney> UserBonusMoney;
    static inline Cached<PrefData::UserRebirth> UserRebirth;
    static inline Cached<PrefData::UserLookTime> UserLockTime;
    static inline Cached<PrefData::UserCurSkin> UserCurSkin;
    static inline Cached<PrefData::UserSkinList> UserSkinList;
    static inline Cached<PrefData::UserCurBrainrotSkin> UserCurBrainrotSkin;
    static inline Cached<PrefData::UserBrainrotSkinList> UserBrainrotSkinList;
    static inline Cached<PrefData::UserCurGlove> UserCurGlove;
    static inline Cached<PrefData::User_RateShowed> UserRateShowed;
    static inline Cached<PrefData::SettingMusic> Setting_Music;
    static inline Cached<PrefData::SettingSFX> Setting_SFX;
    static inline Cached<PrefData::SettingVibrate> Setting_Vibrate;
    static inline Cached<PrefData::SettingSensitivity> Setting_Sensitivity;
    static inline Cached<PrefData::LanguageIndex> LanguageIndex;
    /// Whole minutes between leaving the base mode and this launch: a day at most, negative if the clock went back.
    static inline PerRun<int> userOfflineTime;

    SO_MiniGameData miniGameData;
    SO_ShopData shopData;
    SO_BrainrotShopData brainrotShopData;
    SO_WeaponShopData weaponShopData;
    SO_GloveShopData m_gloveShopData;
    SO_BrainrotData brainrotData;
    SO_RebirthData rebirthData;

    SkinItemDataHolder m_skinAds;
    BrainrotSkinItemDataHolder m_brainrotSkinAds;

    void OnCreate() override;

    // An id outside its table throws std::out_of_range.
    const Prefab& Data_GetBrainrot(int id) const;
    const Sprite& Data_GetBrainRotIcon(int id, Brainrot_Mutation mutation) const;
    const Rebirth& Data_GetRebirth(int step) const;

    static bool IsSkinOwned(int skinId);
    static bool IsBrainrotSkinOwned(int skinId);
    void SetSkinUnlock(int skinId, bool unlocked);
    void SetBrainrotSkinUnlock(int skinId, bool unlocked);
    /// The next skin to offer, or -1. Every unowned skin comes once before any comes again.
    int GetRandomSkinPopup();

    void AddBrainRotOwned(int id, Brainrot_Mutation mutation);
    bool User_HadBrainRotMutation(int id, Brainrot_Mutation mutation) const;
    /// What is saved for that slot of the player's base, checked against the brainrot table.
    SlotRecord SavedBaseSlot(int slot) const;
    /// What is saved of the player's brainrots on their way home, checked against the brainrot table.
    std::vector<SlotRecord> SavedBrainrotsOnTheWay() const;
    /// What is saved of the prizes won for the player's base and still on show, checked against the brainrot table.
    std::vector<SlotRecord> SavedPrizesOnShow() const;
    /// Whole minutes since the moment last saved by `SaveLastTime`: a day at most, negative if the clock went back,
    /// and 0 when none was saved. Offline time, both at launch and on coming back to the foreground.
    static int MinutesSinceLastTime();
    /// Saves the present moment as the start of the next offline time, and returns it.
    static LocalTime SaveLastTime();

    // Each ties an element to its item's count of watched ads, and tells it that count at once.
    void AddSkin(IAdAmount& element) { m_skinAds.AddItem(element); }
    void AddBrainrotSkin(IAdAmount& element) { m_brainrotSkinAds.AddItem(element); }
    void AddWeapon(IAdAmount& element);
    void AddSlap(IAdAmount& element);
    /// Weapons last one visit to their mode, so those that were unlocked need their ads again on the next.
    void ResetFullWeaponCounters();
    /// Forgets the elements of every glove.
    void ClearUIRefs();
    /// Counts an ad for a glove whose unlock the caller sees to.
    void UpdateSlapAmount(const std::string& slapName);

    /// For this run only.
    static void OnChangeLanguage(int index) { LanguageIndex.Hold(index); }

private:
    void LoadUserValues();
    static void LoadLanguage();
    void BuildAdCounters();
    void WeaponUpdateIncrease(IAdAmount& element);
    void GloveUpdateIncrease(IAdAmount& element);
    void SetReset(IAdAmount& element);

    std::map<std::string, ItemAdStats> m_weaponAds;
    std::map<std::string, BaseItemAdStats> m_slapAds;
    BrainrotCollection _brainRotOwnedData;
    std::vector<int> m_popupSkinLists;
    std::deque<int> m_skippedSkinLists;
};

}  // namespace kv
