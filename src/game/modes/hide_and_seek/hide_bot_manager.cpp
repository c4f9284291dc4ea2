/*
 * Fills both sides with bots, passes the game's orders on to them and answers their questions
 * about who is near. `Init` has to come before the orders, since they go to the bots in the two
 * lists. Distances are judged by the `Senses` given at construction, so the variants differ only
 * in those numbers.
 */
#include "game/modes/hide_and_seek/hide_bot_manager.h"

#include "engine/core/random.h"
#include "engine/render/mesh_view.h"
#include "game/characters/player_data_setter.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/utils.h"
#include "game/modes/hide_and_seek/hide_bot.h"
#include "game/modes/hide_and_seek/hide_map.h"
#include "game/modes/hide_and_seek/hide_player.h"

namespace kv {

void HunterSeeker_BotManager::Init(int seekerCount, int hunterCount, const HunterSeeker_MapManager& map) {
    SetUpSide(true, seekerCount, map);
    SetUpSide(false, hunterCount, map);
}

void HunterSeeker_BotManager::SetUpSide(bool isSeeker, int count, const HunterSeeker_MapManager& map) {
    auto& bots = isSeeker ? botPlayers_Seeker : botPlayers_Hunter;
    const int skinCount = int(DataController::Instance->shopData.shopItemData.size());
    for (int i = 0; i < count; ++i) {
        const Vec3 position = Utils::RandomAround(map.GetSpawnerPoint(isSeeker), 2.5f);
        // `i` equals the size only when the list has run out, so the new bot lands at index `i`.
        // With three bots left from the last game and a count of five, 0 to 2 are reused and 3 and
        // 4 are spawned.
        if (i == std::ssize(bots)) bots.emplace_back(Self().Spawn(botPlayer, position).Get<HunterSeeker_Bot>());
        HunterSeeker_Bot& bot = *bots[i];
        // A bot caught in the gun game has switched its object off.
        bot.Self().SetActive(true);
        bot.Teleport(position);
        bot.Init(isSeeker ? HunterSeeker_CharacterType::Seeker : HunterSeeker_CharacterType::Hunter);
        PlayerDataSetter::AssignSkin(bot.Self().FindInChildren<JointedMeshView>(), Random().Int(0, skinCount));
    }
}

void HunterSeeker_BotManager::Bot_Stopped() {
    for (const auto& bot : botPlayers_Hunter) bot->Stopped();
    for (const auto& bot : botPlayers_Seeker) bot->Stopped();
}

void HunterSeeker_BotManager::Seeker_CallStarting(const HunterSeeker_MapManager& map) {
    for (const auto& bot : botPlayers_Seeker) bot->Seeker_CallStarting(map.GetRandomObject());
}

void HunterSeeker_BotManager::Hunter_CallSearching() {
    for (const auto& bot : botPlayers_Hunter) bot->Hunter_CallSearching();
}

void HunterSeeker_BotManager::Seeker_CallSound() {
    for (const auto& bot : botPlayers_Seeker) bot->SoundLeak();
}

bool HunterSeeker_BotManager::Seeker_CheckDistance(Vec3 position) const {
    // Either is enough: the player within one limit, or any hunter bot within the other. The
    // player's side is not looked at.
    return Distance(position, m_player->Position()) <= m_senses.fleesPlayer ||
           std::ranges::any_of(botPlayers_Hunter, [&](const auto& hunter) {
               return Distance(position, hunter->Position()) <= m_senses.fleesHunter;
           });
}

HunterSeeker_BaseCharacter* HunterSeeker_BotManager::Hunter_Scan(Vec3 position) {
    using enum HunterSeeker_CharacterState;
    // The player is found only as a seeker, in range and with `CheckMovement` true, so keeping
    // still can hide them at any distance.
    if (m_player->IsSeeker() && Distance(position, m_player->Position()) <= m_senses.seesPlayer &&
        m_player->CheckMovement()) {
        return m_player.Get();
    }
    for (const auto& bot : botPlayers_Seeker) {
        // Passes over seekers that are hidden, caught or already taken by another hunter.
        if (bot->CheckState(Stealth) || bot->CheckState(Stun) || bot->GetTargetState()) continue;
        if (Distance(position, bot->Position()) > m_senses.seesBot) continue;
        // The first match in list order is taken, not the nearest. The mark holds until the hunter
        // drops its target or the seeker is set up again.
        bot->SetTargetByHunter(true);
        return bot.Get();
    }
    return nullptr;
}

}  // namespace kv
