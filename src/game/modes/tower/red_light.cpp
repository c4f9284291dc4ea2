/*
 * Alternates green and red light over a zone and punishes movement under red. Cycle sets the pace,
 * TurnHead swings the head, and SetLight changes the rule once the turn is finished. The zone
 * events keep the list of bots inside, from which one is marked per round and left unfrozen until
 * it is killed. The player is checked separately at each physics step.
 */
#include "game/modes/tower/red_light.h"

#include "engine/core/random.h"
#include "game/bots/follow_waypoints.h"
#include "game/characters/shield_component.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/tags.h"
#include "game/modes/tower/tower_manager.h"

namespace kv {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kSecondsToKill = 1.5f;
// The head is heard only by a player who has come up to its section.
constexpr int kOwnCheckpoint = 8;
constexpr float kOwnHeight = 70;

}  // namespace

Routine RedLightGreenLight::Cycle() {
    for (;;) {
        TurnHead(false);
        co_await Seconds(greenLightTime);
        // Marking comes before the turn because SetLight(true) freezes the bots that are not in
        // characterKill; marked later, the victim would stand still too.
        MarkOneBot();
        TurnHead(true);
        co_await Seconds(kSecondsToKill);
        // Loops over a copy, since RemoveCharacterPlay erases from characterKill and a kill that
        // takes a bot out of the zone would upset a loop over the list itself.
        for (const Ref<AIRespawn>& bot : std::vector(characterKill)) {
            if (bot && !bot->isDead) bot->KillCharacter();
        }
        // With the defaults a round takes 5.1 s: 2.6 + 1.5 + 1. Each light lags its turn by 0.5 s,
        // so red lasts 2.5 s and green 2.6 s.
        co_await Seconds(redLightTime);
    }
}

void RedLightGreenLight::TurnHead(bool watching) {
    m_checking = watching;
    bossHeadTween = tween::RotateLocal(*bossHead, {0, 0, watching ? 0 : 180}, kTurnSeconds);
    // Until the turn completes, m_checking and isRedLight differ: IsWatching is already true while
    // the head swings round, but moving is not yet fatal.
    bossHeadTween.OnComplete(*this, [this, watching] { SetLight(watching); });
}

void RedLightGreenLight::SetLight(bool red) {
    isRedLight = red;
    redLight->SetActive(red);
    greenLight->SetActive(!red);
    for (const Ref<AIRespawn>& bot : characterInGame) {
        if (bot && std::ranges::count(characterKill, bot) == 0) bot->m_followAI->ForceStopAndMovement(red);
    }
    if (!red && Kelvaro_AIManager::m_instance->CurrentIndex() == kOwnCheckpoint && player->Position().y > kOwnHeight) {
        AudioManager::Instance->PlayDollSound();
    }
}

void RedLightGreenLight::MarkOneBot() {
    // A bot alone in the zone is never marked.
    if (characterInGame.size() < 2) return;
    std::vector<Ref<AIRespawn>> candidates = characterInGame;
    std::erase_if(candidates, [](const Ref<AIRespawn>& bot) { return !bot || !bot->Self().IsActive(); });
    if (!candidates.empty()) characterKill.push_back(Random().Pick(candidates));
}

void RedLightGreenLight::OnPhysicsStep() {
    if (!isRedLight || !playerInGame || player->isDead || ShieldComponent::IsOn()) return;
    // Tests the stick input rather than the body's speed, so a player who is pushed or sliding
    // under red survives.
    if (Length(player->brain->Actions().movement) >= 1e-5f) player->KillCharacter();
}

void RedLightGreenLight::OnDeactivated() {
    bossHeadTween.Kill();
    StopRoutines();
}

void RedLightGreenLight::AddCharacterPlay(AIRespawn& bot) {
    // Listing a bot once, however often it enters, keeps the count in MarkOneBot right and its
    // pick even.
    if (std::ranges::count(characterInGame, Ref(bot)) == 0) characterInGame.emplace_back(bot);
}

void RedLightGreenLight::RemoveCharacterPlay(AIRespawn& bot) {
    std::erase(characterInGame, Ref(bot));
    std::erase(characterKill, Ref(bot));
    // One that is slapped out of the zone while frozen would never see the green light.
    if (isRedLight) bot.m_followAI->ForceStopAndMovement(false);
}

void RedLightGreenLight::OnZoneEnter(Collider& other) {
    if (other.HasTag(tags::kPlayer)) playerInGame = true;
    if (auto* bot = other.Find<AIRespawn>()) AddCharacterPlay(*bot);
}

void RedLightGreenLight::OnZoneExit(Collider& other) {
    if (other.HasTag(tags::kPlayer)) playerInGame = false;
    if (auto* bot = other.Find<AIRespawn>()) RemoveCharacterPlay(*bot);
}

}  // namespace kv
