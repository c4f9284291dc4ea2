#pragma once

#include <deque>

#include "game/slap/slap_hitbox.h"

namespace kv {

/// Goes off a moment after someone steps on it and blows everybody near away. A placed mine arms itself again; the
/// player's dynamite is used up.
class Mine : public Component {
public:
    Ref<Object> red;    ///< shows while it is armed
    Ref<Object> green;  ///< and this once it has been set off
    Ref<Collider> thisCollider;
    Ref<Collider> bombCollider;  ///< on the hitbox's object
    Ref<SlapHitBoxMine> hitbox;
    bool isPlayerDynamite = false;  ///< only bots set it off
    float timeRespawn = 15;         ///< seconds

private:
    void OnEnabled() override { Arm(true); }
    void OnZoneEnter(Collider& other) override;
    void Arm(bool armed);
    Routine Explode();
};

/// Hands out the player's dynamite.
class MinePool : public Component {
public:
    static inline Ref<MinePool> Instance;

    Prefab m_mine;
    int initialSize = 5;
    Ref<CharacterActor> characterActor;  ///< the player, whom its own dynamite never pushes

    Mine& Spawn(Vec3 position, Quat rotation);
    void Despawn(Mine& mine);

private:
    void OnCreate() override;
    void Grow() { Despawn(Self().Spawn(m_mine).Get<Mine>()); }

    std::deque<Ref<Mine>> pool;
};

}  // namespace kv
