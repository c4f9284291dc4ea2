/*
 * Applies a debuff for a set time and then takes it off again. OnDebuff starts Suffer, which calls
 * the virtual SetDebuffState before and after its wait, so a player's extra effects switch along
 * with the common ones.
 */
#include "game/weapons/character_debuff.h"

#include "game/characters/camera_setters.h"
#include "game/weapons/character_info_holder.h"
#include "game/weapons/combatant.h"
#include "game/weapons/weapon_controller.h"

namespace kv {

void CharacterDebuff::OnDebuff(float duration, DebuffType type) {
    // Nothing is queued or extended: stone that arrives 2 seconds into 5 seconds of bees is
    // dropped, and the bees still end at 5.
    if (!m_debuffCoroutine.IsRunning()) m_debuffCoroutine = Start(Suffer(duration, type));
}

Routine CharacterDebuff::Suffer(float duration, DebuffType type) {
    SetDebuffState(true, type);
    co_await Seconds(duration);
    SetDebuffState(false, type);
}

void CharacterDebuff::SetDebuffState(bool state, DebuffType type) {
    switch (type) {
        case DebuffType::MEDUSA:
            Get<CharacterInfoHolder>().SetMedusaState(state);
            // A statue can't use its weapons; the thaw sets this to true whatever it was before.
            Get<WeaponController>().m_isUsable = !state;
            break;
        case DebuffType::BEES:
            m_beeEffect->SetActive(state);
            Get<CharacterInfoHolder>().SetInvert(state);
            Get<Combatant>().SetBee(state);
            break;
    }
}

void PlayerDebuff::SetDebuffState(bool state, DebuffType type) {
    CharacterDebuff::SetDebuffState(state, type);
    if (type != DebuffType::BEES) return;
    if (m_beeCam) m_beeCam->SetBeeFOV(state);
    beeStateChanged(state);
}

}  // namespace kv
