/*
 * Holds the gloves that work just by being worn or by landing a slap. On being taken, a glove
 * changes its wearer or listens to the slaps of its first hitbox. On exit it takes back what would
 * otherwise stay on the wearer, such as animator values, hand positions and status effects.
 * Dual_GA goes furthest, with a second hitbox and a second hand model.
 */
#include "game/slap/passive_gloves.h"

#include "engine/animation/animator.h"
#include "game/characters/normal_movement.h"
#include "game/characters/status_effects.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/particle_manager.h"
#include "game/slap/slap_action.h"
#include "game/slap/slap_roster.h"

namespace kv {

void Boomerang_GA::OnAbilityTaken() {
    GloveAbility::OnAbilityTaken();
    FirstHitbox().m_slapEvent.Listen(*this, [this](SlapReactor& slapped) {
        // The direction is read at the moment of the slap: opposite to the wearer's facing, so
        // someone struck in front is drawn back towards the wearer.
        slapped.Get<StatusEffectManager>().AddStatusEffect(
            std::make_shared<Pullback_SE>(1.5f, m_boomerangStrength, true, -Holder().Forward()));
    });
}

void Bull_GA::OnAbilityTaken() {
    GloveAbility::OnAbilityTaken();
    m_info->m_animator->SetFloat("SlapSpeed", m_animSpeed);
}

// The animator belongs to the wearer, so the next glove would inherit the changed swing speed
// without this.
void Bull_GA::OnAbilityExit() { m_info->m_animator->SetFloat("SlapSpeed", 1); }

void Dual_GA::OnAbilityTaken() {
    Object& second = FirstHitbox().Self().Clone();
    second.SetActive(false);
    // Mirrors the hitbox to the other side: a local x of 0.3 becomes -0.3.
    second.SetLocalPosition(second.LocalPosition() * Vec3{-1, 1, 1});
    m_secondGlove = second.Get<SlapHitbox>();
    auto& hitboxes = m_info->m_slapAction->m_hitBox;
    // Added ahead of the base call, so the list already holds both hitboxes when that runs.
    hitboxes.push_back(m_secondGlove);
    GloveAbility::OnAbilityTaken();

    m_info->m_leftHandGlove->SetActive(true);
    // The qualified call puts a single model on the left hand; this class's own override would
    // build a pair there.
    GloveAbility::AssignDisplayModel(*m_info->m_leftHandGlove);
    const auto useBothHands = [this] { m_info->m_animator->SetFloat("Slap", 1); };
    useBothHands();
    if (!IsPlayer()) return;
    m_info->m_movement->entered.Listen(*this, useBothHands);
    // One more playerSlapped for a hit by either hand is what makes the player's slaps count
    // double.
    for (const Ref<SlapHitbox>& hitbox : hitboxes)
        hitbox->m_slapEvent.Listen(*this, [] { SlapRoster::playerSlapped(); });
}

void Dual_GA::OnAbilityExit() {
    // Taken off the wearer's list before it is destroyed, so that the list keeps no reference to
    // it.
    std::erase(m_info->m_slapAction->m_hitBox, m_secondGlove);
    m_secondGlove->Self().SetActive(false);
    m_secondGlove->Self().Destroy();
    m_info->m_movement->entered.Remove(*this);
    m_info->m_leftHandGlove->SetActive(false);
    m_info->m_animator->SetFloat("Slap", 0);
}

// The two lean apart, one behind the other.
void Dual_GA::AssignDisplayModel(Object& model) const {
    Object& twin = AddMesh(*model.Parent(), nullptr).Self();
    // Read before the loop, which alters the model itself: read inside, the second pass would
    // scale by 0.8 twice and start from a shifted position.
    const Vec3 scale = model.LocalScale() * 0.8f, position = model.LocalPosition();
    for (const auto& [glove, side] : {std::pair{&model, -1.0f}, std::pair{&twin, 1.0f}}) {
        GloveAbility::AssignDisplayModel(*glove);
        glove->SetLocalScale(scale);
        glove->SetLocalPosition(position + kForward * (0.15f * side));
        glove->SetLocalRotation(Euler(0, side > 0 ? 180 : 0, 20));
    }
}

void Extended_GA::OnAbilityTaken() {
    GloveAbility::OnAbilityTaken();
    m_info->m_rightHandGlove->SetLocalPosition(kUp * 0.5f);
}

// The hand model is expected to rest at its parent's origin.
void Extended_GA::OnAbilityExit() { m_info->m_rightHandGlove->SetLocalPosition({}); }

void Orbit_GA::OnAbilityTaken() {
    GloveAbility::OnAbilityTaken();
    for (const Ref<BaseSlapHitbox>& orbit : m_orbits) orbit->SetOwner(Holder());
    FirstHitbox().m_slapEvent.Listen(*this, &Orbit_GA::ShowNextOrbit);
}

void Orbit_GA::ShowNextOrbit() {
    // With 3 orbits, the first three slaps show one each and later ones add nothing.
    if (m_shown == m_orbits.size()) return;
    m_orbits[m_shown++]->Self().SetActive(true);
    AudioManager::Instance->PlaySoundDistance(AudioManager::Instance->clips.m_orbitAppear, Position());
}

void Orbit_GA::OnAbilityExit() {
    m_shown = 0;
    for (const Ref<BaseSlapHitbox>& orbit : m_orbits) orbit->Self().SetActive(false);
}

void Slow_GA::OnAbilityTaken() {
    GloveAbility::OnAbilityTaken();
    FirstHitbox().m_slapEvent.Listen(*this, [](SlapReactor& slapped) {
        slapped.Get<StatusEffectManager>().AddStatusEffect(std::make_shared<Slow_SE>(5.0f, 0.1f, true, true));
        PlayParticle(&ParticleManager::m_snowParticle, slapped.Actor().Center());
    });
}

void Speedrun_GA::OnAbilityTaken() {
    GloveAbility::OnAbilityTaken();
    // Both effects are kept because the exit has to remove these very objects.
    Effects().AddStatusEffect(m_speed = std::make_shared<Slow_SE>(1.0f, 3.0f, false, true));
    Effects().AddStatusEffect(m_acceleration = std::make_shared<AccelChange_SE>(1.0f, 3.0f, false));
}

void Speedrun_GA::OnAbilityExit() {
    Effects().RemoveStatusEffect(*m_speed);
    Effects().RemoveStatusEffect(*m_acceleration);
}

}  // namespace kv
