/*
 * Finds targets for aimed weapons and applies each weapon's effect to them. A button press reaches
 * CanActivate, which runs FindTarget, and WeaponAction follows only if that found someone; this is
 * why the actions use the target without a null check. The effects go through components on the
 * target, such as IDebuffable and IHittable. WebSlinger_WP alone holds on to its target after the
 * shot, and Release undoes everything that the hold set up.
 */
#include "game/weapons/aimed_weapons.h"

#include "engine/physics/joints.h"
#include "engine/render/camera.h"
#include "engine/render/flat_views.h"
#include "game/foundation/particle_manager.h"
#include "game/weapons/character_debuff.h"
#include "game/weapons/character_info_holder.h"
#include "game/weapons/combatant.h"

namespace kv {
namespace {

constexpr float kWebBreakingForce = 50000;
constexpr float kWebEarlyRelease = 0.5f;  // seconds before the stun ends

}  // namespace

void GunType_WP::OnInventorySet(CharacterInfoHolder& holder) {
    BaseWeapon::OnInventorySet(holder);
    // A player's weapon also aims along its own object when there is no main camera.
    m_referenceTransform = holder.IsPlayer() && Camera::Main() ? Camera::Main()->Self() : Self();
}

// The search comes first and runs at every press, even during the cooldown, so the target is fresh
// when the action uses it.
bool GunType_WP::CanActivate() { return FindTarget() && BaseWeapon::CanActivate(); }

std::vector<Ref<Object>> GunType_WP::CharactersInRange() const {
    std::vector<Ref<Object>> found = WeaponTargets::Instance->m_players;
    std::erase_if(found, [this](const Ref<Object>& character) {
        // The weapon's parent is its carrier. Someone at exactly m_range still counts as in range.
        return character == Self().Parent() || Distance(character->Position(), Position()) > m_range;
    });
    return found;
}

bool GunType_WP::FindTarget() {
    m_foundTarget = nullptr;
    float best = m_angleLimit;
    for (const Ref<Object>& character : CharactersInRange()) {
        const float angle = Angle(character->Position() - Position(), Flat(m_referenceTransform->Forward()));
        // Starting from the limit makes one test do two jobs. With a limit of 35, characters at
        // 40, 20 and 10 degrees are rejected, taken, and taken in place of the second; one at
        // exactly 35 is not taken.
        if (angle < best) {
            best = angle;
            m_foundTarget = character;
        }
    }
    return bool(m_foundTarget);
}

void BeeLauncher_WP::WeaponAction() { m_foundTarget->Get<IDebuffable>().OnDebuff(m_duration, DebuffType::BEES); }

void Medusa_WP::OnEquip() {
    GunType_WP::OnEquip();
    m_rangeVisual->SetActive(true);
}

void Medusa_WP::OnUnEquip() {
    GunType_WP::OnUnEquip();
    m_rangeVisual->SetActive(false);
}

// Replaces the search by angle and leaves m_foundTarget null, so Medusa_WP's action must use
// m_foundTargets.
bool Medusa_WP::FindTarget() {
    m_foundTargets = CharactersInRange();
    return !m_foundTargets.empty();
}

void Medusa_WP::WeaponAction() {
    GunType_WP::WeaponAction();
    PlayParticle(&ParticleManager::m_magicParticle, Position());
    for (const Ref<Object>& target : m_foundTargets)
        target->Get<IDebuffable>().OnDebuff(m_duration, DebuffType::MEDUSA);
}

void StunGun_WP::WeaponAction() {
    GunType_WP::WeaponAction();
    // Set at each shot, because the weapon can pass to another carrier.
    m_hitInfo.m_owningActor = Carrier();
    m_foundTarget->Get<IHittable>().OnHit(m_hitInfo);
    m_particle->Self().SetForward(m_particle->Position() - m_foundTarget->Position() + kUp * 0.5f);
    m_particle->Play();
}

// One web at a time: a second shot would overwrite m_targetStatus and leave the teleport listener
// on the first target.
bool WebSlinger_WP::CanActivate() { return GunType_WP::CanActivate() && !m_targetStatus; }

void WebSlinger_WP::WeaponAction() {
    GunType_WP::WeaponAction();
    IHittable& target = m_foundTarget->Get<IHittable>();
    // The cooldown has already begun here, so a shot at someone who can't be hit is spent.
    if (!target.CanBeHit()) return;
    m_hitboxStats.m_owningActor = Carrier();
    target.OnHit(m_hitboxStats);

    m_targetStatus = m_foundTarget->Get<Combatant>();
    m_targetStatus->OnTeleport.Listen(*this, &WebSlinger_WP::Release);
    m_joint->m_connectedBody = m_foundTarget->Get<RigidBody>();
    m_line->SetEnabled(true);
    // A stun of 3 seconds holds the web for 2.5.
    m_disableJointCoroutine = After(m_hitboxStats.m_stunTime - kWebEarlyRelease, [this] { Release(); });
}

void WebSlinger_WP::OnUpdate(float) {
    if (!m_targetStatus) return;
    if (m_joint->CurrentForce() >= kWebBreakingForce) return Release();
    m_line->m_points = {m_weaponModel->Position(), m_targetStatus->Position()};
}

void WebSlinger_WP::OnUnEquip() {
    GunType_WP::OnUnEquip();
    Release();
}

// Reached from the timer, a teleport, a strained joint or unequipping, and harmless when nothing
// is held. Stopping the timer keeps it from cutting the next web short, and the listener has to go
// before the reference to its target is cleared.
void WebSlinger_WP::Release() {
    m_disableJointCoroutine.Stop();
    if (m_targetStatus) m_targetStatus->OnTeleport.Remove(*this);
    m_targetStatus = nullptr;
    m_joint->m_connectedBody = nullptr;
    m_line->m_points.clear();
    m_line->SetEnabled(false);
}

void Swapper_WP::WeaponAction() {
    GunType_WP::WeaponAction();
    CharacterActor& target = m_foundTarget->Get<CharacterActor>();
    // Kept before the first teleport; read afterwards, it would be the target's own place.
    const Vec3 here = Carrier().Position();
    Carrier().Teleport(target.Position());
    target.Teleport(here);
}

}  // namespace kv
