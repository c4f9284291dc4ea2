#pragma once

#include "game/modes/base/base_slot.h"

// What the player's base offers for a rewarded ad.
namespace kv {

class ArcRing;
class MeshView;
class Particles;

/// An extra slot, which an ad unlocks for good.
class Reward_BaseSlot : public BaseSlot {
public:
    Ref<BaseManager> baseManager;
    Ref<MeshView> collectButtonRenderer;  ///< red while locked
    Ref<Object> lodLocked;                ///< the locked look, destroyed once it has no more use
    Ref<Object> locked;                   ///< the padlock
    Ref<ArcRing> circleRenderer;
    Ref<Particles> lockedParticle;
    Ref<Particles> unlockedParticle;
    Ref<Collider> _boxCollider;      ///< the trigger once unlocked
    Ref<Collider> _capsuleCollider;  ///< the trigger while locked

    /// `index` is its place among its base's reward slots.
    void Init_Locked(int index, bool unlocked);

private:
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;
    void SetLocked(bool isLocked);
    void OfferAd();
    void Unlock();

    int m_rewardIndex = 0;
    bool _isLocked = true;
};

/// A ring in which an ad locks the player's base for ten minutes more.
class Reward_LockedBase : public Component {
public:
    Ref<ArcRing> circleRenderer;

private:
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;
    void OfferAd();
    void LockBase();
};

}  // namespace kv
