/*
 * Puts a weapon in the hand in place of the glove's model, and undoes that when the glove comes
 * off. The hammer strikes through the wearer's `SlapAction`, the trident borrows the wearer's
 * first hitbox and drives it by its own routine, and the ranged weapons spawn a projectile that
 * belongs to the wearer. What is borrowed or still in flight has to be settled in `OnAbilityExit`.
 */
#include "game/slap/weapon_gloves.h"

#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/render/flat_views.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/debug_logger.h"
#include "game/foundation/particle_manager.h"
#include "game/foundation/tags.h"
#include "game/slap/slap_action.h"

namespace kv {

void Weapon_GA::OnAbilityTaken() {
    Get<GloveData>().ApplyData(*m_info);
    Object& weapon = HeldWeapon();
    // The base version is named because the one in this class also turns the model for display,
    // and in the hand `meshRotation` applies.
    GloveAbility::AssignDisplayModel(weapon);
    weapon.SetLocalPosition(meshPosition);
    weapon.SetLocalRotation(Euler(meshRotation));
    weapon.SetLocalScale(meshScale);
    weapon.SetActive(true);
    m_info->m_gloveRenderer->Self().SetActive(false);
}

void Weapon_GA::OnAbilityExit() {
    DebugLogger::Log("Off");
    HeldWeapon().SetActive(false);
    m_info->m_gloveRenderer->Self().SetActive(true);
}

void Weapon_GA::AssignDisplayModel(Object& model) const {
    GloveAbility::AssignDisplayModel(model);
    model.SetLocalRotation(Euler(-90, 0, -90));
}

void Weapon_GA::PlaySwing() const { m_info->m_animator->CrossFade("Slapping", 0.1f); }

void Hammer_GA::OnAbilityActivation() {
    DebugLogger::Log("Hammer Attack");
    // For a bot, the activation is only the animation, the sound and the particle.
    if (IsPlayer()) m_info->m_slapAction->StartHit();
    PlaySwing();
    AudioManager::Instance->PlayHammerSound();
    PlayParticle(&ParticleManager::m_lightningImpactParticle, Holder().Position() + Holder().Forward() * offset);
}

void Trident_GA::OnAbilityTaken() {
    Weapon_GA::OnAbilityTaken();
    m_hitbox = FirstHitbox();
    // The second blow has to reach characters that the first has already thrown.
    m_hitbox->m_canHitRagdoll = true;
    m_hitboxParent = m_hitbox->Self().Parent();
    m_hitboxPosition = m_hitbox->Self().LocalPosition();
}

void Trident_GA::OnAbilityActivation() {
    AudioManager::Instance->PlayTridentSound();
    PlayParticle(&ParticleManager::m_waterImpactParticle, Holder().Position() + Holder().Forward() * offset);
    Start(Strike());
}

// Strikes twice: up to 0.5 seconds the hitbox only lifts, until 1 it is off, and until 1.5 it
// throws outwards and up. Switching it off in between also empties its list of characters hit, so
// the same ones can be struck again.
Routine Trident_GA::Strike() {
    constexpr float kPhase = 0.5f;  // seconds
    const auto setPush = [this](float force, float up) {
        m_hitbox->m_slapForceInfo.m_forceScale = force;
        m_hitbox->m_slapForceInfo.m_upScale = up;
    };
    PlaySwing();
    m_hitbox->launchDirZero = true;
    // Off the wearer, the hitbox stays where the blow fell while the wearer moves on.
    m_hitbox->Self().SetParent(nullptr);
    m_hitbox->Self().SetActive(true);
    co_await Seconds(kPhase);
    m_hitbox->Self().SetActive(false);
    co_await Seconds(kPhase);
    setPush(30, 30);
    m_hitbox->launchDirZero = false;
    m_hitbox->Self().SetActive(true);
    co_await Seconds(kPhase);
    // Leaves the gentle push ready for the first blow of the next strike.
    setPush(0, 8);
    ReturnHitbox();
}

void Trident_GA::ReturnHitbox() {
    Object& hitbox = m_hitbox->Self();
    hitbox.SetActive(false);
    hitbox.SetParent(m_hitboxParent.Get());
    hitbox.SetLocalPosition(m_hitboxPosition);
    hitbox.SetLocalRotation(kNoRotation);
}

void Trident_GA::OnAbilityExit() {
    Weapon_GA::OnAbilityExit();
    m_hitbox->m_canHitRagdoll = m_hitbox->launchDirZero = false;
    ReturnHitbox();
    // Null from here on, so that `OnRemoved` does not destroy a hitbox which has been given back.
    m_hitbox = nullptr;
}

// The wearer is being destroyed, perhaps in mid-strike.
void Trident_GA::OnRemoved() {
    // In mid-strike the hitbox has no parent and would outlive the wearer.
    if (m_hitbox) m_hitbox->Self().Destroy();
}

void RangeAttack_GA::OnAbilityActivation() {
    PlaySwing();
    HeldWeapon().SetActive(!disableWP);
    const Vec3 start = m_info->m_rightHandGlove->Position() + m_offset;
    Object& projectile = Spawn(m_prefab, start, LookRotation(AimFrom(start)));
    AudioManager::Instance->PlayRangeAttackSound();
    Shoot(start);
    // Without an owner, the projectile could hit the one who threw it.
    if (auto* ownable = projectile.Find<IOwnable>()) ownable->SetOwner(Holder());
    if (!disableWP) return;
    // Drops projectiles that are gone, so the list does not grow with every throw.
    std::erase(m_flying, nullptr);
    // The hidden weapon comes back when the projectile despawns, so a prefab used with `disableWP`
    // needs a `WallMove`.
    m_flying.emplace_back(projectile.Get<WallMove>())->wp = HeldWeapon();
}

// Aims at the right hand of the nearest bot in front, or level and straight ahead if there is
// none. Of one bot 4 metres away at 30 degrees and another 3 metres away at 70, the first is
// chosen, since the second is outside the angle. Only bots are aimed at, whoever throws.
Vec3 RangeAttack_GA::AimFrom(Vec3 start) const {
    constexpr float kWidestAngle = 60;
    Vec3 aim = Flat(Holder().Forward());
    std::optional<float> best;
    for (const auto& other : physics::OverlapBox(Position(), {10, 2, 10}, kNoRotation, {PhysicsLayer::Character})) {
        const Vec3 way = other->Position() - Position();
        const auto* info = other->Find<AbilityInfoContainer>();
        if (!other->HasTag(tags::kBot) || !info || info == m_info.Get() || !info->m_rightHandGlove) continue;
        if (Angle(way, Self().Forward()) >= kWidestAngle || (best && Length(way) >= *best)) continue;
        best = Length(way);
        aim = info->m_rightHandGlove->Position() - start;
    }
    return aim;
}

// What is still in the air must not put a weapon into a hand that has moved on to a glove.
void RangeAttack_GA::OnAbilityExit() {
    Weapon_GA::OnAbilityExit();
    for (const Ref<WallMove>& projectile : std::exchange(m_flying, {})) {
        if (projectile) projectile->wp = nullptr;
    }
}

void MagicWand_GA::Shoot(Vec3 endPoint) {
    // The caller passes the projectile's starting point, so the bolt joins the weapon to that
    // point and not to a target.
    lineRenderer->m_points = {HeldWeapon().Position(), endPoint};
    lineRenderer->SetEnabled(true);
    After(boltDuration, [this] { lineRenderer->SetEnabled(false); });
}

}  // namespace kv
