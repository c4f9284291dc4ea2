#pragma once

#include "game/modes/hide_and_seek/hide_bot.h"
#include "game/modes/hide_and_seek/hide_player.h"
#include "game/modes/hide_and_seek/hide_screen.h"

namespace kv {

class OverheadBlow;
class TriggerBox;

/// The hammer game's equipment, over the player's or a bot's role. One blow catches a seeker, who is left dizzy.
template <class Role>
class G2_BaseCharacter : public Role {
public:
    Ref<OverheadBlow> m_blow;
    Ref<Object> hammer;
    Ref<Object> visionCone;
    Ref<Particles> stunParticle;
    Ref<Particles> explosionParticle;

    void Init(HunterSeeker_CharacterType type) override;
    void ResetState() override;
    void Attack();

private:
    void ShowCaught() override;
};

using G2_Player = G2_BaseCharacter<HunterSeeker_Player>;

class G2_BotPlayer : public G2_BaseCharacter<HunterSeeker_Bot> {
public:
    Ref<TriggerBox> triggerBox;  ///< the player coming into it prompts a blow

    void OnCreate() override;

private:
    bool GivesUpTargetAt(float distance) const override { return distance > 10; }
    void AttackTarget() override { CallAttack(); }
    Vec3 NextSearchPoint() override;
    void CallAttack();
};

class G2_UIManager : public HunterSeeker_BaseUIManager {
public:
    Ref<G2_Player> m_player;
    float timeAttackCD = 0.8f;  ///< seconds between blows

private:
    void Player_Attack() override;
};

extern template class G2_BaseCharacter<HunterSeeker_Player>;
extern template class G2_BaseCharacter<HunterSeeker_Bot>;

}  // namespace kv
