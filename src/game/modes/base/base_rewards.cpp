/*
 * Turns a player's stay in a ring into a rewarded ad, and its reward into an extra slot or a
 * locked door. Control passes by callbacks: entering the zone hands `OfferAd` to the ring,
 * `OfferAd` hands the grant to the ads adapter, and leaving resets the ring. Once unlocked, a
 * reward slot behaves as a plain `BaseSlot`.
 */
#include "game/modes/base/base_rewards.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_view.h"
#include "engine/render/particles.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/pref_data.h"
#include "game/foundation/tags.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/player.h"
#include "game/modes/base/unlock_ring.h"

namespace kv {

namespace {

constexpr float kLockedLookLingers = 1.5f;  // seconds
constexpr int kRewardedLockSeconds = 600;

}  // namespace

void Reward_BaseSlot::Init_Locked(int index, bool unlocked) {
    m_rewardIndex = index;
    SetLocked(!unlocked);
    // A slot unlocked on an earlier visit drops its locked look at once, without sound or
    // particles.
    if (unlocked) lodLocked->Destroy();
}

void Reward_BaseSlot::SetLocked(bool isLocked) {
    _isLocked = isLocked;
    locked->SetActive(isLocked);
    // One trigger is on at a time, so the ring and the money plate never answer together.
    _boxCollider->SetEnabled(!isLocked);
    _capsuleCollider->SetEnabled(isLocked);
    collectButtonRenderer->m_material.color = isLocked ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
}

void Reward_BaseSlot::OnZoneEnter(Collider& other) {
    if (!_isLocked) return BaseSlot::OnZoneEnter(other);
    if (!other.HasTag(tags::kPlayer)) return;
    unlock_ring::Fill(*circleRenderer, {*this, &Reward_BaseSlot::OfferAd});
}

void Reward_BaseSlot::OnZoneExit(Collider& other) {
    if (_isLocked && other.HasTag(tags::kPlayer)) unlock_ring::Reset(*circleRenderer);
}

void Reward_BaseSlot::OfferAd() {
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_brainrot_unlock_base_slot,
                                            {*this, &Reward_BaseSlot::Unlock});
}

void Reward_BaseSlot::Unlock() {
    // A second reward for the same slot must not register it with the base again.
    if (!_isLocked) return;
    PrefData::User_SetUnlockSlot(m_rewardIndex);
    AudioManager::Instance->PlayUnlockSlot();
    SetLocked(false);
    baseManager->UnlockSlot(*this);
    lockedParticle->Stop();
    unlockedParticle->Play();
    // The locked look stays for 1.5 seconds while the unlocking particles play.
    AfterReal(kLockedLookLingers, [this] { lodLocked->Destroy(); });
}

void Reward_LockedBase::OnZoneEnter(Collider& other) {
    if (other.HasTag(tags::kPlayer)) unlock_ring::Fill(*circleRenderer, {*this, &Reward_LockedBase::OfferAd});
}

void Reward_LockedBase::OnZoneExit(Collider& other) {
    if (other.HasTag(tags::kPlayer)) unlock_ring::Reset(*circleRenderer);
}

void Reward_LockedBase::OfferAd() {
    // Emptied before the ad, because this ring stays in use and has to fill again for the next
    // offer.
    unlock_ring::Reset(*circleRenderer);
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_brainrot_lock_base, {*this, &Reward_LockedBase::LockBase});
}

void Reward_LockedBase::LockBase() {
    AudioManager::Instance->PlayLockedDoor();
    Player::Instance->Base().TurnOnDoor(kRewardedLockSeconds, true);
}

}  // namespace kv
