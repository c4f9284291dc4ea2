/*
 * Carries out the gloves that act on activation: an anchor drop, spawned objects, a diamond shell,
 * a dash, a pull, a jump and a swap. Several of them go on after the activation returns, as
 * tweens, routines or status effects. Their exit methods therefore restore what an interrupted
 * action would leave behind, such as a hidden animator layer, an active collider or a wearer who
 * cannot be hit.
 */
#include "game/slap/power_gloves.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "game/characters/movement_animation.h"
#include "game/characters/status_effects.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/debug_logger.h"
#include "game/foundation/particle_manager.h"
#include "game/slap/slap_action.h"
#include "game/slap/slap_roster.h"

namespace kv {
namespace {

// Takes a pointer to a member, so the caller names a field of SoundBank and the clip is looked up
// when it is played.
void PlayNear(Clip SoundBank::*clip, Vec3 position) {
    AudioManager::Instance->PlaySoundDistance(AudioManager::Instance->clips.*clip, position);
}

}  // namespace

void Anchor_GA::OnAbilityTaken() {
    GloveAbility::OnAbilityTaken();
    m_anchor->SetActive(false);
    // Detached so that the anchor stays where it lands while the wearer moves on. OnAbilityExit
    // attaches it again.
    m_anchor->SetParent(nullptr);
    FirstHitbox().m_slapEvent.Listen(*this, &Anchor_GA::Redirect);
}

void Anchor_GA::OnAbilityActivation() {
    constexpr float kDropSpeed = 50;
    m_anchor->SetActive(true);
    // The ray starts 4 above the wearer and is 10 long, so it finds terrain down to 6 below the
    // wearer's position.
    const auto ground = physics::CastRay(Holder().Position() + kUp * 4.0f, -kUp, 10, {.layers = m_terrainLayer});
    if (!ground) return;
    // Ends a drop still under way, which would otherwise compete with the new one for the anchor's
    // position.
    tween::Kill(*m_anchor);
    m_anchor->SetPosition(Position() + kUp * 10.0f);
    // The number is a speed, not a time: a fall of 10 takes about 0.2 seconds. Stopping m_ySize
    // above the hit point allows for the anchor's own height.
    tween::Move(*m_anchor, ground->point + kUp * m_ySize, kDropSpeed)
        .BySpeed()
        .SetEase(Ease::InQuad)
        .OnComplete(*this, &Anchor_GA::Slam);
}

void Anchor_GA::Slam() {
    constexpr float kReach = 5;
    const Vec3 anchor = m_anchor->Position();
    PlayParticle(&ParticleManager::m_slamParticle, anchor);
    PlayNear(&SoundBank::m_anchorSlam, anchor);
    for (const Ref<Object>& other : SlapRoster::Participants()) {
        auto* reactor = other->Find<SlapReactor>();
        // The wearer is passed over, so the slam does not throw its own user.
        if (!reactor || other == &Holder().Self() || Distance(other->Position(), anchor) > kReach) continue;
        reactor->SetSlapReact(other->Position() - anchor, {.m_forceScale = 6, .m_upScale = 6, .m_stunTime = 1.5f},
                              false);
    }
}

// Works only while the anchor is out. The new velocity adds the direction to the anchor and the
// wearer's backward direction, times the glove's force. With a force of 10, an anchor straight
// behind the wearer gives 20 that way; one level and straight to the side gives 10 sideways and 10
// back.
void Anchor_GA::Redirect(SlapReactor& slapped) {
    if (!m_anchor->IsActive()) return;
    const Vec3 toAnchor = Normalized(m_anchor->Position() - slapped.Position());
    slapped.Actor().SetVelocity((toAnchor - Holder().Forward()) * Get<GloveData>().m_statusOverride.m_forceScale);
}

void Anchor_GA::OnAbilityExit() {
    // Stopped first, so that the Slam due at the end of a drop does not follow once the glove is
    // off.
    tween::Kill(*m_anchor);
    m_anchor->SetActive(false);
    m_anchor->SetParent(&Self());
}

void Anchor_GA::OnRemoved() {
    // A detached anchor would not go with the glove, so it is destroyed by hand; it may already be
    // gone.
    if (m_anchor) m_anchor->Destroy();
}

void Create_GA::OnAbilityActivation() {
    Object& made =
        Spawn(m_prefab, m_info->m_leftHandGlove->Position() + m_offset, LookRotation(Flat(Holder().Forward())));
    // A prefab without an owner interface is allowed and simply gets none.
    if (auto* ownable = made.Find<IOwnable>()) ownable->SetOwner(Holder());
}

void Slicer_GA::OnAbilityActivation() { Start(Slice()); }

// The holding layer is off for the whole swing, 1.7 seconds. The slice is launched after the first
// 0.7, from where the wearer stands and faces by then.
Routine Slicer_GA::Slice() {
    SetHoldingLayer(0);
    m_info->m_animator->CrossFade("SwordSwing", 0.1f);
    PlayNear(&SoundBank::m_sliceCharge, Position());
    m_chargeParticle->Play();
    co_await Seconds(0.7f);
    // The call must stay qualified: an unqualified one would reach this class's override and start
    // another Slice.
    Create_GA::OnAbilityActivation();
    PlayNear(&SoundBank::m_sliceLaunch, Position());
    co_await Seconds(1);
    SetHoldingLayer(1);
}

// Restores the layer for a swing that has not reached its last line.
void Slicer_GA::OnAbilityExit() { SetHoldingLayer(1); }

void Slicer_GA::SetHoldingLayer(float weight) {
    Animator& animator = *m_info->m_animator;
    if (animator.LayerCount() > kHoldingLayer) return animator.SetLayerWeight(kHoldingLayer, weight);
    DebugLogger::LogWarning(animator.Self().name);
    DebugLogger::LogWarning("Animator has only one layer. Index 1 is invalid.");
}

void Diamond_GA::OnAbilityTaken() {
    GloveAbility::OnAbilityTaken();
    m_diamond = FirstHitbox().Self().Parent()->Spawn(m_diamondPrefab);
    m_diamond->SetActive(false);
}

void Diamond_GA::OnAbilityActivation() {
    // The diamond's own active flag is the toggle: the first activation encases the wearer and the
    // next one releases.
    if (!m_diamond->IsActiveSelf()) return Encase();
    Release();
    PlayNear(&SoundBank::m_diamondDisappear, Position());
    Effects().AddStatusEffect(std::make_shared<Slow_SE>(2.0f, 0.2f, true, true));
}

void Diamond_GA::Encase() {
    // Both effects are kept in members so that Release can remove exactly these two.
    Effects().AddStatusEffect(m_stoppingEffect = std::make_shared<Slow_SE>(5.0f, 0.0f, false, false));
    Effects().AddStatusEffect(m_lookEffect = std::make_shared<LookingChange_SE>(1.0f, 0.0f, false));
    PlayNear(&SoundBank::m_diamondAppear, Position());
    m_diamond->SetActive(true);
    m_info->m_reactor->m_isReactable = false;
}

void Diamond_GA::Release() {
    Effects().RemoveStatusEffect(*m_stoppingEffect);
    Effects().RemoveStatusEffect(*m_lookEffect);
    m_diamond->SetActive(false);
    m_info->m_reactor->m_isReactable = true;
}

void Diamond_GA::OnAbilityExit() {
    // The effect pointers are empty until the first Encase, so Release may run only while the
    // diamond is shown.
    if (m_diamond->IsActiveSelf()) Release();
    m_diamond->Destroy();
}

void Flash_GA::OnAbilityTaken() {
    GloveAbility::OnAbilityTaken();
    m_flashCollider->SetOwner(Holder());
}

void Flash_GA::OnAbilityActivation() { Start(Charge()); }

Routine Flash_GA::Charge() {
    m_flashCollider->Self().SetActive(true);
    PlayParticle(&ParticleManager::m_lightningParticle, Position());
    Effects().AddStatusEffect(std::make_shared<Slow_SE>(m_flashDuration, m_flashMul, true, true));
    Effects().AddStatusEffect(std::make_shared<AccelChange_SE>(m_flashDuration, m_flashMul, true));
    Effects().AddStatusEffect(std::make_shared<Gravity_SE>(m_flashDuration, 2.0f, true, 2.0f));
    PlayNear(&SoundBank::m_lightningStrike, Position());
    if (IsPlayer()) AudioManager::Instance->PlayLightningStrike();
    co_await Seconds(m_flashDuration);
    m_flashCollider->Self().SetActive(false);
}

// Covers a dash that is cut short before Charge switches the collider off.
void Flash_GA::OnAbilityExit() { m_flashCollider->Self().SetActive(false); }

void Gravity_GA::OnAbilityActivation() {
    PlayNear(&SoundBank::m_zeroGravity, Position());
    Effects().AddStatusEffect(std::make_shared<Gravity_SE>(5.0f, 0.0f, true, 0.0f));
}

void Magnet_GA::OnAbilityActivation() {
    // Ends an earlier pull even if no new target is found, so two pulls do not steer the wearer at
    // once.
    StopRoutines();
    Object* target = NearestBot(m_range);
    if (!target) return;
    PlayNear(&SoundBank::m_magnetPull, Position());
    Start(Pull(target));
}

// The target is held by value and tested on each pass, as it may vanish between frames.
Routine Magnet_GA::Pull(Ref<Object> target) {
    constexpr float kLongestPull = 2;  // seconds
    constexpr float kNearEnough = 4;
    for (float time = 0; time < kLongestPull && target && Holder().IsRunning(); time += Time::Delta()) {
        const Vec3 way = target->Position() - Position();
        // Turns the velocity towards the target by a share per frame: a speed scale of 5 and a
        // frame of 0.02 seconds give a tenth. The clamp keeps a long frame from overshooting.
        Holder().SetVelocity(
            Lerp(Holder().Velocity(), Normalized(way) * m_forceScale, Clamp01(m_speedScale * Time::Delta())));
        if (Length(way) <= kNearEnough) break;
        co_await NextFrame();
    }
}

void SuperJump_GA::OnAbilityActivation() {
    // Half the cooldown, so a cooldown of 10 seconds gives effects of 5, which run out before the
    // next jump.
    const float duration = m_cooldown * 0.5f;
    Effects().AddStatusEffect(std::make_shared<Jump_SE>(duration, m_jumpHeight, true, m_slamRange, m_slamForce));
    Effects().AddStatusEffect(std::make_shared<Gravity_SE>(duration, 1.0f, true, 3.0f));
}

bool Swapper_GA::CanActivate() const { return GloveAbility::CanActivate() && Holder().IsGrounded(); }

void Swapper_GA::OnAbilityActivation() {
    // A mode that lists only its bots does so for the magnet.
    Object* bot = SlapRoster::listParticipants ? NearestBot(m_radius) : nullptr;
    if (!bot) return;
    // Saved before either teleport, because the bot's position changes with the first one and the
    // wearer would then be sent to its own spot.
    const Vec3 there = bot->Position();
    PlayNear(&SoundBank::m_teleport, Position());
    PlayParticle(&ParticleManager::m_teleportParticle, there);
    bot->Get<CharacterActor>().Teleport(Holder().Position());
    Holder().Teleport(there);
}

}  // namespace kv
