/*
 * Lists the points in the game that request ads; AdsAdapter sends the names from `NameOf` as the
 * placement parameter of its reports.
 */
#pragma once

namespace kv {

/// The places in the game that ask for an ad. Ad events carry their names.
enum class AdPlacement {
    // The `inter_` entries are passed with interstitial requests, for example `inter_afk` for the
    // idle break.
    inter_resume_app,
    inter_ad_break,
    inter_afk,
    inter_play_game,
    inter_back_home,
    inter_next_end,
    inter_no_thank,
    inter_respawn_player,
    inter_brainrot_buy,
    inter_brainrot_shop_popup,
    inter_bonus_attack,
    rw_brainrot_unlock_base_slot,
    rw_brainrot_lock_base,
    rw_brainrot_item_in_map,
    rw_brainrot_teleport_home,
    rw_brainrot_unlock_base_enemy,
    rw_brainrot_lucky_block,
    rw_brainrot_steal_brainrot,
    rw_brainrot_skin_shop_item,
    rw_brainrot_weapon_shop_item,
    rw_brainrot_free_money,
    rw_brainrot_boots_money,
    rw_brainrot_rebirth,
    rw_brainrot_unlock_gate,
    rw_brainrot_gold_lucky_block,
    rw_shield,
    rw_buy_skin_shop,
    rw_buy_skin_in_map,
    rw_buy_dynamite,
    rw_buy_skin_now,
    rw_buy_skip_cp,
    rw_slap_shop,
    rw_jetpack,
    rw_revive,
    rw_buy_glove_in_game,
    rw_return_cp,
    rw_changeside,
};

// The returned text ends up in analytics and attribution parameters, so changing a name splits the
// reported data.
const char* NameOf(AdPlacement placement);

}  // namespace kv
