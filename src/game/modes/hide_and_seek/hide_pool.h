#pragma once

#include "game/foundation/data_assets.h"
#include "game/foundation/object_pool.h"

namespace kv {

class G11_Bullet;
class MeshView;
class Particles;

/// A decoy: a copy of the player's disguise that breaks at the first blow or shot.
class G2_DuplicateObject : public Component {
public:
    Ref<MeshView> meshRenderer;
    Ref<Particles> breakParticle;

    /// Appears with that look beside `disguise`, turned and sized like it.
    void Spawn(const SO_G2_SkinMeshData& data, const Object& disguise);

private:
    void OnZoneEnter(Collider& other) override;
    void OnDeactivated() override { CancelDelayedCalls(); }

    bool isCloning = false;
};

/// The decoys, bullets and sound points of both hide-and-seek games.
class G2_ObjectPool : public ObjectPool {
public:
    static inline Ref<G2_ObjectPool> Instance;

    ComponentPool<G2_DuplicateObject> decoyPool;
    ComponentPool<G11_Bullet> bulletPool;
    Pool soundPointPool;  ///< its template returns itself

    void OnCreate() override;
};

}  // namespace kv
