/*
 * Ties each remote configuration key to the stored preference that holds its value, in one table
 * that both public functions walk. MirrorRemoteValues goes from the service to the preferences,
 * and DefaultRemoteValues turns the preferences' fallbacks into a set of remote values. Neither
 * function keeps state of its own. The type of the stored key decides how a row is read, so a row
 * settles both the name and the type of a value.
 */
#include "game/startup/remote_mirror.h"

#include "game/foundation/pref_data.h"

namespace kv {
namespace {

// The alternative held by `stored` picks the getter: a FlagKey row is read with Flag, an IntKey
// row with Number and a TextKey row with Text.
struct Mirrored {
    std::string_view remoteKey;
    std::variant<FlagKey, IntKey, TextKey> stored;
};

// A new remote value needs just a row here, since both functions loop over the table.
constexpr Mirrored kMirror[] = {
    {"on_off_ads", PrefData::on_off_ads},
    {"open_ad_on_off", PrefData::open_ad_on_off},
    {"show_open_ads_first_open", PrefData::show_open_ads_first_open},
    {"resume_ads", PrefData::resume_ads},
    {"show_open_ads_resume", PrefData::show_open_ads_resume},
    {"open_ads_capping_time", PrefData::open_ads_capping_time},
    {"banner_ad_on_off", PrefData::banner_ad_on_off},
    {"banner_size_option", PrefData::banner_size_option},
    {"inter_ad_on_off", PrefData::inter_ad_on_off},
    {"no_inter_duration_1st_open", PrefData::no_inter_duration_1st_open},
    {"no_inter_duration_2nd_open", PrefData::no_inter_duration_2nd_open},
    {"inter_capping_time", PrefData::inter_capping_time},
    {"mrec_ad_on_off", PrefData::mrec_ad_on_off},
    {"on_off_ads_break", PrefData::on_off_ads_break},
    {"ads_break_time", PrefData::ads_break_time},
    {"on_off_no_internet", PrefData::on_off_no_internet},
    {"app_update_on_off", PrefData::app_update_on_off},
    {"app_update_min_version", PrefData::app_update_min_version},
    {"afk_inter_capping_time", PrefData::afk_inter_capping_time},
    {"user_highly_engagement_on_off", PrefData::user_highly_engagement_on_off},
    {"user_highly_engagement_time", PrefData::user_highly_engagement_time},
    {"user_highly_engagement_inter_adbreak_capping", PrefData::user_highly_engagement_inter_adbreak_capping},
    {"delay_call", PrefData::delay_call},
    {"open_ad_id", PrefData::open_ad_id},
    {"banner_ad_id", PrefData::banner_ad_id},
    {"mrec_ad_id", PrefData::mrec_ad_id},
    {"inter_ad_id", PrefData::inter_ad_id},
    {"reward_ad_id", PrefData::reward_ad_id},
    {"on_off_checkpoint_popup", PrefData::on_off_checkpoint_popup},
    {"on_off_iconads_checkpoint_skin", PrefData::on_off_iconads_checkpoint_skin},
    {"on_off_bonus_inter", PrefData::on_off_bonus_inter},
    {"on_off_rate", PrefData::on_off_rate},
};

void Copy(const RemoteConfigService& remote, std::string_view from, FlagKey to) { to.Set(remote.Flag(from)); }
void Copy(const RemoteConfigService& remote, std::string_view from, IntKey to) { to.Set(remote.Number(from)); }
void Copy(const RemoteConfigService& remote, std::string_view from, TextKey to) { to.Set(remote.Text(from)); }

}  // namespace

void MirrorRemoteValues(const RemoteConfigService& remote) {
    // The generic lambda gets the key as its concrete type, so overload resolution finds the
    // matching Copy at compile time. A key type without a Copy overload does not build.
    for (const Mirrored& row : kMirror) std::visit([&](auto key) { Copy(remote, row.remoteKey, key); }, row.stored);
}

RemoteValues DefaultRemoteValues() {
    RemoteValues values;
    for (const Mirrored& row : kMirror) {
        // Takes the fallback, not the value stored now, so earlier mirroring does not alter the
        // defaults. The cast gives the entry the type that Get returns.
        std::visit([&](auto key) { values.emplace(row.remoteKey, decltype(key.Get())(key.fallback)); }, row.stored);
    }
    return values;
}

}  // namespace kv
