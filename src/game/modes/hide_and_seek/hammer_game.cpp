/*
 * Arms hunters with a hammer and shows a caught seeker dizzy. The player strikes from the attack
 * button with a cooldown, while a bot strikes when the player enters its trigger box or when
 * tracking calls `AttackTarget`; both end in `Attack`.
 */
#include "game/modes/hide_and_seek/hammer_game.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_view.h"
#include "engine/render/particles.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/trigger_relays.h"
#include "game/foundation/utils.h"
#include "game/weapons/overhead_blow.h"

namespace kv {

template <class Role>
void G2_BaseCharacter<Role>::Init(HunterSeeker_CharacterType type) {
    Role::Init(type);
    // A blow still under way from the last game must not carry over into the new one.
    m_blow->Cancel();
    hammer->SetActive(!this->IsSeeker());
    visionCone->SetActive(!this->IsSeeker());
}

template <class Role>
void G2_BaseCharacter<Role>::ResetState() {
    Role::ResetState();
    stunParticle->Stop(Stopping::Clear);
}

template <class Role>
void G2_BaseCharacter<Role>::Attack() {
    m_blow->Attack();
}

template <class Role>
void G2_BaseCharacter<Role>::ShowCaught() {
    AudioManager::Instance->PlayStunSound();
    explosionParticle->Play();
    this->meshRenderer->Self().SetActive(false);
    // The disguise gives way to the figure, which has to be active before it can play the stun
    // animation.
    this->characterAnimator->Self().SetActive(true);
    this->characterAnimator->CrossFade("Stun", 0.1f);
    stunParticle->Play();
}

template class G2_BaseCharacter<HunterSeeker_Player>;
template class G2_BaseCharacter<HunterSeeker_Bot>;

void G2_BotPlayer::OnCreate() {
    triggerBox->onTriggerEnter.Listen(*this, [this](Collider& other) {
        if (other.HasTag(tags::kPlayer) && !IsSeeker() && !CheckState(State::Frozen)) CallAttack();
    });
}

Vec3 G2_BotPlayer::NextSearchPoint() { return Utils::RandomAround(Position(), 10); }

void G2_BotPlayer::CallAttack() {
    if (!hunterTarget) return;
    const Vec3 offset = hunterTarget->Position() - Position();
    // Prey more than half a metre higher up makes the hunter jump, whether or not it then strikes.
    if (offset.y > 0.5f) botBehaviour->CheckJump();
    // Depth is left out, so a hunter also swings at thin air now and then.
    if (Length(Vec2(offset.x, offset.y)) < 1) Attack();
}

void G2_UIManager::Player_Attack() {
    // Presses during the cooldown are dropped, not saved up.
    if (!canAttack) return;
    m_player->Attack();
    CountDownAttack(timeAttackCD);
}

}  // namespace kv
