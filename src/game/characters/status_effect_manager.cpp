/*
 * Keeps at most one active effect per type and drives it: OnApply on entry, OnUpdate each frame,
 * OnPhysicsTick each physics step, OnRemove at the end. A newcomer whose slot is taken goes to
 * ResolveStatusEffect.
 */
#include "game/characters/status_effect_manager.h"

#include "game/slap/ability_info_container.h"

namespace kv {

StatusEffect* StatusEffectManager::ActiveEffect(StatusEffectType type) const {
    const auto found = std::ranges::find(m_activeEffects, type, &StatusEffect::m_type);
    return found == m_activeEffects.end() ? nullptr : found->get();
}

void StatusEffectManager::AddStatusEffect(EffectPtr effect) {
    if (ActiveEffect(effect->m_type)) return ResolveStatusEffect(std::move(effect));
    m_activeEffects.push_back(effect);
    effect->OnApply(*m_abilityInfoContainer);
}

void StatusEffectManager::ResolveStatusEffect(EffectPtr effect) {
    StatusEffect& active = *ActiveEffect(effect->m_type);
    if (!active.m_canOverride || active.m_type != StatusEffectType::SpeedChange) return;
    // A speed change of 0.5 gives way to 0.5 or 0.8, which brings its own duration, but not to
    // 0.3.
    if (active.m_value > effect->m_value) return;
    // The old effect goes first: its OnRemove would otherwise reset what the new OnApply has set,
    // and AddStatusEffect would find the slot still taken.
    RemoveStatusEffect(active);
    AddStatusEffect(std::move(effect));
}

void StatusEffectManager::RemoveStatusEffect(StatusEffect& effect) {
    effect.OnRemove(*m_abilityInfoContainer);
    // The type is copied because the erasure may destroy the effect that the reference points to.
    std::erase_if(m_activeEffects, [type = effect.m_type](const EffectPtr& active) { return active->m_type == type; });
}

void StatusEffectManager::RemoveAllStatusEffects() {
    for (const EffectPtr& effect : std::exchange(m_activeEffects, {})) effect->OnRemove(*m_abilityInfoContainer);
}

void StatusEffectManager::OnFrame() {
    for (size_t i = 0; i < m_activeEffects.size();) {
        // This copy keeps the effect alive through its own removal. The index then stays put, as
        // the next effect has moved into its place.
        const EffectPtr effect = m_activeEffects[i];
        effect->OnUpdate(*m_abilityInfoContainer, Time::Delta());
        effect->m_duration -= Time::Delta();
        if (effect->m_useDuration && effect->m_duration <= 0) {
            RemoveStatusEffect(*effect);
        } else {
            ++i;
        }
    }
}

void StatusEffectManager::OnPhysicsStep() {
    for (size_t i = 0; i < m_activeEffects.size(); ++i) {
        const EffectPtr effect = m_activeEffects[i];
        effect->OnPhysicsTick(*m_abilityInfoContainer, Time::kStep);
    }
}

}  // namespace kv
