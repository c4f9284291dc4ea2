#pragma once

#include "engine/physics/layers.h"
#include "game/weapons/base_weapon.h"
#include "game/weapons/hittable.h"

namespace kv {

/// Something that a weapon plants.
class ICreateable {
public:
    virtual ~ICreateable() = default;

    virtual void SetOwningParent(CharacterActor& planter) = 0;
};

/// Plants a thing on the ground below its model.
class CreateType_WP : public BaseWeapon {
public:
    Prefab m_creatable;  ///< has an `ICreateable` on its root
    LayerSet m_scanLayer = PhysicsLayer::World;

private:
    void OnCreate() override;
    void WeaponAction() override;
};

/// Snaps shut on the first character to step in it, other than its planter.
class BoobyTrap : public HitboxScript, public ICreateable {
public:
    float m_idleReturnDuration = 60;  ///< seconds until an untouched one is gone
    Ref<Object> m_trappedMode;
    Ref<Object> m_untrappedMode;

    void SetOwningParent(CharacterActor& planter) override { SetOwningActor(planter); }
    /// Starts the idle time afresh.
    void OnSpawned() { VanishAfter(m_idleReturnDuration); }

private:
    void OnCreate() override;
    void ProcessEnterAction(CharacterActor& actor) override;
    void SetTrapped(bool trapped);
    void VanishAfter(float seconds);

    bool m_trapped = false;
};

}  // namespace kv
