/*
 * Moves the fighters in a circle between waiting area and arena. A death disarms a character and
 * sends it back to wait; the teleporter puts it at a random arena point and lets it slap again,
 * and a bot then starts to hunt. Slaps reported by SlapRoster raise a count that is stored and
 * shown at once. The player's death and return are two separate events, whereas a bot's whole
 * return is handled in one callback.
 */
#include "game/modes/arena/arena_manager.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/ads/ads_adapter.h"
#include "game/characters/camera_setters.h"
#include "game/characters/normal_movement.h"
#include "game/characters/status_effect_manager.h"
#include "game/courses/skin_zone.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/tags.h"
#include "game/slap/glove_shelf.h"
#include "game/slap/slap_action.h"
#include "game/slap/slap_roster.h"
#include "game/startup/game_manager.h"
#include "game/startup/tracking_event.h"

namespace kv {
namespace {

/// Death ends whatever the glove and the effects were doing, and there is no slapping in the waiting area.
void Disarm(const Component& character) {
    auto& action = character.Get<SlapAction>();
    if (action.m_currentGA) action.m_currentGA->TakeOff();
    character.Get<StatusEffectManager>().RemoveAllStatusEffects();
    // Stays off until OnTeleport turns it on again.
    action.m_canUse = false;
}

void PutGloveOn(const Component& character) {
    if (const Ref<GloveAbility> glove = character.Get<SlapAction>().m_currentGA) glove->PutOn();
}

void StartHunting(const Component& bot) { bot.Get<CharacterBrain>().SetAIBehaviour(bot.Get<AISlapBehaviour>()); }

}  // namespace

void G5_AIManager::OnCreate() {
    if (!ClaimInstance(m_instance)) return;
    for (const Ref<SlapAIRespawn>& bot : m_aiList) bot->m_deathEvent = {*this, &G5_AIManager::OnAIKilled};
    m_player->m_characterDeathEvent.Listen(*this, &G5_AIManager::PlayerKill);
    m_player->m_playerRespawnEvent.Listen(*this, [this] {
        ReturnPlayer();
        AdsAdapter::Instance->ShowInterstitialAdsBreak(AdPlacement::inter_respawn_player);
    });
    m_teleporter->m_teleportEvent.Listen(*this, &G5_AIManager::OnTeleport);
    // A negative stored count is read as zero, which also keeps the subtraction in AddSlaps from
    // overflowing.
    m_slaps = std::max(PrefData::UserSlaps.Get(), 0);

    SlapRoster::Enrol(*this, m_aiList, m_player);
    SlapRoster::playerSlapped.Listen(*this, &G5_AIManager::AddOneSlap);
}

void G5_AIManager::OnStart() {
    AudioManager::Instance->SetPlayer(m_player->Self());
    TrackingEvent::LogStartMiniGame(GameManager::MiniGameIndex());
    StockSkinPads();
    // Adding nothing is enough to put the stored count on the screen.
    AddSlaps(0);
    m_player->Get<SlapAction>().m_canUse = false;
    ReturnPlayer();
    Start(SpawnBots());
}

// Lays out only skins the player does not own, each at most once. With 3 such skins and 5 pads, 3
// pads are filled and the other 2 are left alone.
void G5_AIManager::StockSkinPads() {
    std::vector<int> skins;
    for (int id = 0; id < int(DataController::Instance->shopData.shopItemData.size()); ++id) {
        if (!DataController::IsSkinOwned(id)) skins.push_back(id);
    }
    Random().Shuffle(skins);
    for (size_t i = 0; i < std::min(skins.size(), m_skinZones.size()); ++i) m_skinZones[i]->AssignSkin(skins[i]);
}

Routine G5_AIManager::SpawnBots() {
    // Multiplying before dividing loses the least to rounding: of 10 bots, 30 / 4 gives 7 for the
    // arena, and the other 3 walk in through the teleporter.
    const size_t inArena = m_aiList.size() * 3 / 4;
    for (size_t i = 0; i < m_aiList.size(); ++i) {
        SlapAIRespawn& bot = *m_aiList[i];
        // The bot is placed while still inactive, so it does not show up at its old position
        // first.
        bot.TeleportTo(i < inArena ? Random().Pick(m_respawnPos) : m_waitingArea);
        bot.Self().SetActive(true);
        i < inArena ? StartHunting(bot) : SendToTeleporter(bot);
        GiveRandomGlove(bot.Get<SlapAction>(), m_shelves);
        // With 10 bots, 7 appear a second apart and the rest two seconds apart, the last one 11
        // seconds after the first.
        co_await Seconds(i < inArena ? 1 : 2);
    }
}

void G5_AIManager::SendToTeleporter(SlapAIRespawn& bot) {
    auto& wander = bot.Get<AISlapWanderBehaviour>();
    wander.SetCurrentDes(m_teleporter->Position());
    bot.brain->SetAIBehaviour(wander);
}

void G5_AIManager::OnTeleport(CharacterActor& character) {
    character.Teleport(Random().Pick(m_respawnPos) + kUp * 0.2f);
    character.Get<SlapAction>().m_canUse = true;
    if (!character.HasTag(tags::kPlayer)) StartHunting(character);
}

void G5_AIManager::PlayerKill() {
    // The glove stays off during the respawn; ReturnPlayer puts it back when the respawn event
    // comes.
    Disarm(*m_player);
    m_player->RespawnCharacter();
}

void G5_AIManager::ReturnPlayer() {
    PutGloveOn(*m_player);
    m_player->SetCharacterPosition(m_waitingArea, m_teleporter->Position() - m_waitingArea);
    m_inputSetter->ResetAngle();
    // Checked only on a return, not at the slap itself. The stored total counts, so a player who
    // already has 5 slaps finishes the step on the next return, while one with 2 does not.
    if (m_tutorOn && m_slaps > 2) StepDone();
}

// The glove goes back on last, so that what it does all the time is not cleared along with the other effects.
void G5_AIManager::OnAIKilled(SlapAIRespawn& bot) {
    Disarm(bot);
    PutGloveOn(bot);
    SendToTeleporter(bot);
    // The checkpoint has to be in place before Respawn, so that this very respawn leads to the
    // waiting area.
    bot.SetCheckPoint(m_waitingArea);
    bot.Respawn();
}

void G5_AIManager::AddSlaps(int amount) {
    // The count stops at the greatest int instead of overflowing: at 2147483640, adding 10 adds
    // only 7.
    m_slaps += std::min(amount, std::numeric_limits<int>::max() - m_slaps);
    PrefData::UserSlaps.Set(m_slaps);
    G5_UIManager::m_instance->SetCurrentSlaps(m_slaps);
}

void G5_AIManager::PlaySlapSound(const SlapReactor& reactor) const {
    AudioManager::Instance->PlaySlapSoundDistance(reactor);
}

void G5_AIManager::PlaySound(const Clip& clip, Vec3 position) const {
    AudioManager::Instance->PlaySoundDistance(clip, position);
}

void G5_UIManager::SetCurrentSlaps(int slaps) { m_slapText->SetText(std::to_string(slaps)); }

void CustomJumpAnimation::OnCreate() {
    Get<NormalMovement>().OnNotGroundedJumpPerformed.Listen(*this, [this](int jumpsLeft) {
        if (jumpsLeft == 0) Get<CharacterActor>().m_animator->Play("BackFlip");
    });
}

}  // namespace kv
