#pragma once

#include "engine/core/component.h"

namespace kv {

class Particles;
class RigidBody;

/// A pooled shot that flies straight and bursts on the first thing it meets, other shots and blows apart.
class G11_Bullet : public Component {
public:
    Ref<RigidBody> rb;
    Ref<Object> bulletParticle;  ///< what is seen of it in flight
    Ref<Particles> explosion;

    /// Activates it where it is. `force` is its speed, metres a second.
    virtual void Shoot(Vec3 direction, float force);

    void OnZoneEnter(Collider& other) override;
    void OnHitEnter(const Collision& collision) override;
    /// Whatever is pending must not reach into the bullet's next flight.
    void OnDeactivated() override { CancelDelayedCalls(); }

protected:
    virtual bool StopsAt(const Collider& other) const;
    /// The end of the flight; called once a shot.
    virtual void Burst();
    void GoBackToPool();

private:
    void Return();

    bool isReturn = false;
};

}  // namespace kv
