/*
 * Takes a character through death and return. Contacts and landings go through KillCheck, which
 * runs the death action if there is one and KillCharacter if not; that raises the death event. A
 * later call to RespawnCharacter or Respawn starts RespawnRoutine, which waits and then runs the
 * EnableActor of the player or the bot. While isDead or m_isRespawning is set, KillCheck ignores
 * contacts.
 */
#include "game/characters/respawn.h"

#include "engine/character/character_actor.h"
#include "engine/core/random.h"
#include "game/characters/normal_movement.h"
#include "game/characters/shield_component.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/particle_manager.h"
#include "game/foundation/tags.h"
#include "game/foundation/vibration.h"

namespace kv {
namespace {

constexpr int kBuzzMilliseconds = 50;

}  // namespace

void BaseRespawn::OnStart() {
    isDead = false;
    m_deathAction = Find<IDeathAction>();
    character->landed.Listen(*this, [this](Vec3 velocity) {
        // The ground is checked first, so that a landing that kills does not raise the fall event
        // as well.
        KillCheck(character->GroundObject());
        if (!isDead) m_fallEvent(velocity);
    });
}

void BaseRespawn::OnZoneEnter(Collider& other) { KillCheck(&other.Self()); }

void BaseRespawn::OnHitEnter(const Collision& collision) { KillCheck(&collision.other.Self()); }

void BaseRespawn::KillCheck(const Object* other) {
    if (isDead || m_isRespawning || !other) return;
    // A dead zone kills with or without the shield, a kill block only while the shield is down,
    // and an object with neither tag does nothing.
    if (!other->HasTag(tags::kDeadZone) && (!other->HasTag(tags::kKillBlock) || ShieldComponent::IsOn())) return;
    m_deathAction ? m_deathAction->DeathAction() : KillCharacter();
}

void BaseRespawn::SetCheckPoint(const Component& checkpoint) {
    latestCheckPoint = checkpoint.Position();
    m_respawnUp = checkpoint.Self().Forward();
}

void BaseRespawn::SetCharacterPosition(Vec3 position, std::optional<Vec3> facing) {
    latestCheckPoint = position;
    // Without a facing, the present heading is tilted along with the up axis. With up +y, heading
    // +x and a respawn up of +x, the new heading is -y, which lies in the new surface.
    const Vec3 ahead = facing.value_or(FromToRotation(Self().Up(), m_respawnUp) * Self().Forward());
    character->Teleport(position + m_respawnUp * 0.3f, LookRotation(ProjectOnPlane(ahead, m_respawnUp), m_respawnUp));
    if (character->IsRunning()) brain->SetEnabled(true);
    OnPlaced();
}

void BaseRespawn::KillCharacter() {
    isDead = true;
    // Listeners run before the overrides below call DisableActor, so they see isDead set on a
    // character that is not yet switched off.
    m_characterDeathEvent(*this);
}

void BaseRespawn::DisableActor() {
    brain->SetEnabled(false);
    character->SetEnabled(false);
    SetGravity(false);
    character->SetVelocity({});
}

void BaseRespawn::ManualDisableCharacter() {
    DisableActor();
    m_graphicComponent->SetActive(false);
}

void BaseRespawn::SetGravity(bool on) { Get<NormalMovement>().SetUseGravity(on); }

Routine BaseRespawn::RespawnRoutine() {
    m_isRespawning = true;
    co_await Seconds(m_respawnTime);
    co_await EnableActor();
}

Routine BaseRespawn::EnableActor() { co_await NextFrame(); }

void PlayerRespawn::OnPhysicsStep() {
    ++m_stepsSincePlaced;
    if (character->IsGrounded()) m_lastGroundPosition = Position();
}

void PlayerRespawn::SetCheckPoint(const Component& checkpoint) {
    BaseRespawn::SetCheckPoint(checkpoint);
    Vibration::Vibrate(kBuzzMilliseconds);
}

void PlayerRespawn::KillCharacter() {
    BaseRespawn::KillCharacter();
    if (AudioManager::Instance) AudioManager::Instance->PlayerDead();
    DisableActor();
    Vibration::Vibrate(kBuzzMilliseconds);
}

void PlayerRespawn::RespawnCharacter() {
    if (!isDead || m_isRespawning) return;
    Self().SetActive(true);  // a death action may have taken the whole player out of the scene
    Start(RespawnRoutine());
}

Routine PlayerRespawn::EnableActor() {
    m_graphicComponent->SetActive(true);
    m_playerRespawnEvent();
    character->SetEnabled(true);
    brain->SetEnabled(true);
    // isDead is cleared only after this frame, so contacts met on reappearing do not kill again.
    co_await NextFrame();
    isDead = false;
    SetGravity(true);
    m_isRespawning = false;
}

void BaseAIRespawn::KillCharacter() {
    BaseRespawn::KillCharacter();
    DisableActor();
    PlayParticle(&ParticleManager::m_deathParticle, Position());
}

void BaseAIRespawn::Respawn() {
    // Ends a respawn that is still waiting, so that two routines do not bring the bot back side by
    // side.
    StopRoutines();
    Start(RespawnRoutine());
}

void BaseAIRespawn::TeleportTo(Vec3 position) {
    SetCharacterPosition(position);
    isDead = false;
}

Routine BaseAIRespawn::EnableActor() {
    m_graphicComponent->SetActive(true);
    ResetActions();
    // A random heading on level ground, tilted so that it lies in the surface whose up is
    // m_respawnUp. The bot lands 1 to 2 units aside, on a wall as well as on a floor.
    const Vec3 aside = FromToRotation(kUp, m_respawnUp) * Yaw(Random().Float(0, 360)) * kForward;
    SetCharacterPosition(latestCheckPoint + aside * Random().Float(1, 2) + m_respawnUp * 0.2f);
    isDead = false;
    SetGravity(true);
    character->SetEnabled(true);
    m_playerRespawnEvent();
    co_await NextFrame();
    m_isRespawning = false;
    isDead = false;
    // The wait is drawn for each bot, so bots that came back together do not set off together.
    co_await Seconds(Random().Float(0.5f, 3));
    brain->SetEnabled(true);
}

void FallDeath_RespawnAddon::OnStart() {
    if (!m_respawn) m_respawn = Get<BaseRespawn>();
}

void FallDeath_RespawnAddon::OnPhysicsStep() {
    BaseRespawn& respawn = *m_respawn;
    // With a respawn point at height 12 and a limit of 10, falling below 2 kills. KillCharacter is
    // called directly, so neither the shield nor a death action prevents it, and isDead keeps it
    // from repeating each step.
    if (!respawn.isDead && respawn.latestCheckPoint.y > Position().y + m_maximumFallDistance) respawn.KillCharacter();
}

}  // namespace kv
