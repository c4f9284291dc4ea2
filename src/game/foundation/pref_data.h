#pragma once

#include <map>
#include <set>
#include <vector>

#include "game/foundation/enums.h"
#include "game/foundation/stored_key.h"

namespace kv {

/// The brainrot seated in a slot of the player's base.
struct SlotRecord {
    int id = -1;  ///< -1 for an empty slot
    Brainrot_Mutation mutation = Brainrot_Mutation::Default;

    bool operator==(const SlotRecord&) const = default;
};

/// For each brainrot id, the mutation values that it has been owned in.
using BrainrotCollection = std::map<int, std::set<int>>;

/// Every stored key, and the only way to the store: `PrefData::UserSlaps.Get()`, `PrefData::UserSlaps.Set(3)`.
/// The names are in players' save files and must stay as they are, misspellings and trailing blanks included.
/// What `DataController` caches is read and written there, where it has also been checked against its table.
class PrefData {
public:
    // The base mode
    static constexpr MoneyKey UserMoney{"user_money", "1000"};
    static constexpr FloatKey UserBonusMoney{"user_bonus_money", 1};  ///< income multiplier
    static constexpr IntKey UserRebirth{"user_rebirth", 0};
    static constexpr IntKey UserLookTime{"user_look_time", 60};  ///< seconds that the base door stays locked
    static constexpr TextKey User_HadBrainRotCollection{"user_had_brainrot_collection"};
    static constexpr TextKey User_Name{"user_name"};
    static constexpr FlagKey FirstTimeOpen{"first_time_open", true};
    static constexpr DateTimeKey User_LastTime{"user_last_time"};  ///< when the base mode was last seen running

    static BrainrotCollection GetCollection();
    static void SetCollection(const BrainrotCollection& collection);
    /// A record that is damaged, or whose id is not below `brainrotCount`, reads as empty.
    static SlotRecord UserGetBrainrotBase(int slot, int brainrotCount);
    /// An id below 0 empties the slot.
    static void UserSetBrainrotBase(int slot, int id, Brainrot_Mutation mutation = Brainrot_Mutation::Default);
    /// The player's brainrots that were bought or won and are still walking home, in the order they set off. A damaged
    /// entry, or one whose id is not below `brainrotCount`, is left out.
    static std::vector<SlotRecord> UserGetBrainrotsOnTheWay(int brainrotCount);
    static void UserSetBrainrotsOnTheWay(const std::vector<SlotRecord>& brainrots);
    /// The lucky-block prizes won for the player's base and still on show, kept as the walking ones are. They hold no
    /// seat: one that finds none when the show ends stays where it is.
    static std::vector<SlotRecord> UserGetPrizesOnShow(int brainrotCount);
    static void UserSetPrizesOnShow(const std::vector<SlotRecord>& prizes);
    /// `index` is the slot's position among its base's reward slots.
    static bool User_GetUnlockSlot(int index);
    static void User_SetUnlockSlot(int index);
    static bool User_GetTutorialBrainRot(int step);
    static void User_SetTutorialBrainRot(int step);

    // Skins and gloves
    static constexpr IntKey UserCurSkin{"user_cur_skin", 0};
    static constexpr IntKey UserCurBrainrotSkin{"user_cur_brainrot_skin", 0};
    static constexpr IntKey UserCurGlove{"user_cur_glove", 0};
    static constexpr OwnershipKey UserSkinList{"user_skin_list"};
    static constexpr OwnershipKey UserBrainrotSkinList{"user_brainrot_skin_list"};

    static bool UserGetSkin(int id);
    static bool UserGetBrainrotSkin(int id);
    /// Glove 0 is owned from the start.
    static bool UserGetGlove(int index);
    static void UserSetGlove(int index, bool owned);

    // Settings
    static constexpr FlagKey SettingMusic{"setting_music", true};
    static constexpr FlagKey SettingSFX{"setting_sfx", true};
    static constexpr FlagKey SettingVibrate{"setting_vibrate", true};
    static constexpr FloatKey SettingSensitivity{"setting_sensitivity", 360};
    static constexpr IntKey LanguageIndex{"language_index", -1};  ///< below 0: not chosen yet

    // Progress
    static constexpr Vec3 kNoTowerPosition{-1, -20, -1};
    static constexpr FlagKey UserTowerFell{"tower_fell", false};  ///< the tower climb's
    static constexpr PositionKey UserLastTowerPos{"user_last_tower", kNoTowerPosition};
    static constexpr FlagKey UserTowerFallUnreported{"tower_fall_unreported", false};
    static constexpr IntKey SlapCurrentStep{"slap_step", 0};
    static constexpr IntKey UserSlaps{"user_slaps", 0};
    static constexpr IntKey LavaCurrentMap{"lava_current_map", -1};   ///< -1 shows the map list
    static constexpr IntKey LavaMapProgress{"lava_map_progress", 0};  ///< bit n: map n has been won
    static constexpr IntKey RaceCurrentMap{"race_current_map", -1};
    static constexpr IntKey RaceMapProgress{"race_map_progress", 0};

    /// The last checkpoint reached; in the race and the lava game, the number of maps won.
    static int UserGetCheckPoint(int gameId);
    static void UserSetCheckPoint(int gameId, int checkpoint);
    static bool UserGetMapCompleted(int gameId);
    static void UserSetMapCompleted(int gameId, bool completed);
    static bool GetUserTowerFell(int gameId);
    static void SetUserTowerFell(int gameId, bool fell);
    static Vec3 GetUserLastTowerPos(int gameId);
    static void SetUserLastTowerPos(int gameId, Vec3 position);
    /// A tower's fall that was saved while the player was still in the air, and that has not been reported yet.
    static bool GetUserTowerFallUnreported(int gameId);
    static void SetUserTowerFallUnreported(int gameId, bool unreported);

    // Counters and prompts
    static constexpr IntKey count_open_app{"count_open_app", 0};
    static constexpr FlagKey User_RateShowed{"user_rate_showed", false};
    static constexpr IntKey UserLevel{"user_level", 0};
    static constexpr IntKey SettingLanguageIndex{"language", -1};
    static constexpr FlagKey AppRated{"app_rated", false};

    // The mirror of the remote configuration. Times are in seconds unless marked.
    static constexpr FlagKey on_off_ads{"on_off_ads", true};
    static constexpr FlagKey open_ad_on_off{"open_ad_on_off", true};
    static constexpr FlagKey show_open_ads_first_open{"show_open_ads_first_open", false};
    static constexpr FlagKey resume_ads{"resume_ads", true};
    static constexpr FlagKey show_open_ads_resume{"show_open_ads_resume", true};
    static constexpr IntKey open_ads_capping_time{"open_ads_capping_time ", 25};
    static constexpr FlagKey banner_ad_on_off{"banner_ad_on_off", true};
    static constexpr IntKey banner_size_option{"banner_size_option", 1};  ///< 1 is the full-width banner
    static constexpr FlagKey inter_ad_on_off{"inter_ad_on_off", true};
    static constexpr IntKey no_inter_duration_1st_open{"no_inter_duration_1st_open", 60};
    static constexpr IntKey no_inter_duration_2nd_open{"no_inter_duration_2nd_open", 30};
    static constexpr IntKey inter_capping_time{"inter_capping_time", 10};
    static constexpr IntKey afk_inter_capping_time{"afk_inter_capping_time", 20};
    static constexpr FlagKey user_highly_engagement_on_off{"user_highly_engagement_on_off", true};
    static constexpr IntKey user_highly_engagement_time{"user_highly_engagement_time", 5};  ///< minutes
    static constexpr IntKey user_highly_engagement_inter_adbreak_capping{"user_highly_engagement_inter_adbreak_capping",
                                                                         45};
    static constexpr IntKey delay_call{"delay_call", 700};  ///< milliseconds
    static constexpr FlagKey mrec_ad_on_off{"mrec_ad_on_off", true};
    static constexpr FlagKey on_off_ads_break{"on_off_ads_break", true};
    static constexpr IntKey ads_break_time{"ads_break_time ", 30};
    static constexpr FlagKey on_off_no_internet{"on_off_no_internet", true};
    static constexpr FlagKey app_update_on_off{"app_update_on_off", true};
    static constexpr TextKey app_update_min_version{"app_update_min_version", "1.0"};
    static constexpr TextKey open_ad_id{"open_ad_id", "kelvaro-app-open"};
    static constexpr TextKey banner_ad_id{"banner_ad_id", "kelvaro-banner"};
    static constexpr TextKey mrec_ad_id{"mrec_ad_id", "kelvaro-rectangle"};
    static constexpr TextKey inter_ad_id{"inter_ad_id", "kelvaro-interstitial"};
    static constexpr TextKey reward_ad_id{"reward_ad_id", "kelvaro-rewarded"};
    static constexpr FlagKey on_off_checkpoint_popup{"skin_popup_on_off", false};
    static constexpr FlagKey on_off_iconads_checkpoint_skin{"on_off_iconads_checkpoint_skin", false};
    static constexpr FlagKey on_off_bonus_inter{"on_off_bonus_inter", true};
    static constexpr FlagKey on_off_rate{"on_off_rate", false};
};

}  // namespace kv
