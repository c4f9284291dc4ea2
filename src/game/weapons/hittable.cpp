/*
 * Turns contact with a hitbox into a knock-down. When a character enters a HitboxScript, the
 * script works out the direction of the blow, asks the target whether it can be hit and hands the
 * blow over. SlapHittable then disables the weapon controller, forces the ragdoll state, throws
 * the body and passes the hit to its children; leaving the ragdoll state undoes the block. The
 * knock-down and the shield share one flag, m_canBeHit.
 */
#include "game/weapons/hittable.h"

#include "engine/render/particles.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/particle_manager.h"
#include "game/slap/ragdoll_state.h"
#include "game/weapons/combatant.h"
#include "game/weapons/weapon_controller.h"

namespace kv {
namespace {

constexpr float kShieldSeconds = 3;

}  // namespace

void SlapHittable::OnCreate() { Get<RagdollState>().OnStateExit.Listen(*this, &SlapHittable::OnRagdollExit); }

void SlapHittable::OnRagdollExit() {
    // A character that is stealing gets up with its weapons still unusable, though it can be hit
    // again.
    if (!Get<Combatant>().IsStealing()) Get<WeaponController>().m_isUsable = true;
    m_canBeHit = true;
}

void SlapHittable::OnHit(PlayerHitInfo hit) {
    // Checked here as well as in HitboxScript, because PassingBomb calls OnHit without asking
    // CanBeHit first.
    if (!m_canBeHit) return;
    CharacterActor& actor = Get<CharacterActor>();
    actor.ForceNotGrounded(3);
    Get<WeaponController>().m_isUsable = false;
    Get<RagdollState>().SetStuntTime(hit.m_stunTime);
    Get<StateController>().ForceState<RagdollState>();
    // Clearing the old velocity makes the throw the same for a running and a standing target. Only
    // the direction of m_hitDir counts, not its length: an m_hitForce of 8 adds 8 m/s.
    actor.SetVelocity(Vec3(0));
    actor.Body().AddForceAt(Normalized(hit.m_hitDir) * hit.m_hitForce, actor.TopCenter(), Push::VelocityChange);
    m_canBeHit = false;

    // Walks a copy, since a child that calls AddChildHittable from its OnHit would otherwise
    // invalidate the loop.
    for (const Ref<ChildHittable>& child : std::vector(m_childHittables)) {
        if (child) child->OnHit(hit);
    }
    // Comes after the calls, so a child that has cleared m_canUpdate still hears this one hit.
    std::erase_if(m_childHittables, [](const Ref<ChildHittable>& child) { return !child || !child->CanUpdate(); });
}

void SlapHittable::AddChildHittable(ChildHittable& child) {
    if (std::ranges::find(m_childHittables, Ref(child)) == m_childHittables.end()) m_childHittables.emplace_back(child);
}

void SlapHittable::ToggleShield() {
    if (shieldParticle) shieldParticle->Play();
    m_canBeHit = false;
    // Without this, a shield renewed after two seconds would still end at three, by the first
    // countdown, instead of at five.
    m_shield.Stop();
    m_shield = After(kShieldSeconds, [this] { LoseShield(); });
}

void HitboxScript::ProcessEnterAction(CharacterActor& actor) {
    // With no owner set, nobody is exempt.
    if (m_hitboxStats.m_owningActor == &actor) return;
    CharacterDetector::ProcessEnterAction(actor);
    IHittable& target = actor.Get<IHittable>();
    // Rebuilt from m_ogDir on each entry; adding to m_hitDir itself would pile up the headings of
    // earlier hits. A heading of (1,0,0) with an m_ogDir of (0,1,0) gives (1,1,0), which OnHit
    // normalises.
    if (m_orientedHit) m_hitboxStats.m_hitDir = Normalized(Flat(Self().Forward())) + m_ogDir;
    // Leaving before the effects keeps a shielded or fallen target from sounding as if it were
    // struck.
    if (!target.CanBeHit()) return;
    AudioManager::Instance->PlayHitSound(Position());
    PlayParticle(&ParticleManager::m_hitParticle, actor.Center());
    target.OnHit(m_hitboxStats);
}

}  // namespace kv
