/*
 * Handles wearing a glove and using its power. Putting one on copies its swing data to the
 * wearer's hitboxes and dresses the hand; subclasses add their effects through the OnAbility
 * hooks. A power runs only while the glove is worn and off cooldown. m_info must point at the
 * wearer before any of this.
 */
#include "game/slap/glove_ability.h"

#include "game/characters/status_effect_manager.h"
#include "game/foundation/tags.h"
#include "game/slap/slap_action.h"
#include "game/slap/slap_roster.h"

namespace kv {

void GloveData::ApplyData(AbilityInfoContainer& abInfo) const {
    for (const Ref<SlapHitbox>& hitbox : abInfo.m_slapAction->m_hitBox) {
        auto& box = hitbox->Get<BoxCollider>();
        box.SetSize(m_sizeOffset);
        box.SetCenter(m_posOffset);
        hitbox->m_slapForceInfo = m_statusOverride;
    }
}

void GloveAbility::PutOn() {
    // The exchange sets the flag and returns its old value, so OnAbilityTaken runs only on the
    // change from off to on.
    if (!std::exchange(m_worn, true)) OnAbilityTaken();
}

void GloveAbility::TakeOff() {
    if (!std::exchange(m_worn, false)) return;
    StopRoutines();
    // Drops whatever this glove listens for on the first hitbox, so the wearer's later slaps no
    // longer reach it. OnAbilityExit then runs with routines and listener already gone.
    FirstHitbox().m_slapEvent.Remove(*this);
    OnAbilityExit();
}

void GloveAbility::OnAbilityTaken() {
    Get<GloveData>().ApplyData(*m_info);
    AssignPlayerModel();
}

void GloveAbility::ActivateAbility() {
    if (!m_worn || !CanActivate()) return;
    OnAbilityActivation();
    // The cooldown counts from the activation, not from the end of any routine the power has
    // started.
    AbilityCooldown();
}

// Not a routine: those end when the glove comes off, which would leave it cooling down for good.
void GloveAbility::AbilityCooldown() {
    m_canActivate = false;
    After(m_cooldown, [this] { m_canActivate = true; });
}

// The qualified name bypasses virtual dispatch, so a subclass that changes how its shelf model is
// dressed doesn't change the hand.
void GloveAbility::AssignPlayerModel() { GloveAbility::AssignDisplayModel(m_info->m_gloveRenderer->Self()); }

void GloveAbility::AssignDisplayModel(Object& model) const {
    auto& view = model.Get<MeshView>();
    view.m_mesh = Get<GloveData>().m_mesh;
    view.m_material = m_mat;
}

bool GloveAbility::IsPlayer() const { return m_info->HasTag(tags::kPlayer); }

StatusEffectManager& GloveAbility::Effects() const { return m_info->Get<StatusEffectManager>(); }

// Needs at least one hitbox in the wearer's list.
SlapHitbox& GloveAbility::FirstHitbox() const { return *m_info->m_slapAction->m_hitBox.front(); }

Object* GloveAbility::NearestBot(float range) const {
    Object* nearest = nullptr;
    float best = 0;
    for (const Ref<Object>& bot : SlapRoster::Bots()) {
        if (bot == &m_info->Self() || !bot->IsActive()) continue;
        const float distance = Distance(bot->Position(), Position());
        // A bot exactly at the range still counts, and a tie keeps the earlier one: with range 10
        // and bots at 6, 4 and 4, the second wins.
        if (distance > range || (nearest && distance >= best)) continue;
        nearest = bot.Get();
        best = distance;
    }
    return nearest;
}

}  // namespace kv
