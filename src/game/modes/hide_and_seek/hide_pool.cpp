/*
 * Recycles decoys: Spawn dresses a pooled object and arms it, the first attack collider breaks it,
 * and a second later it goes back to the pool. Breaking turns off the mesh and the collider, so
 * Spawn has to switch both on again.
 */
#include "game/modes/hide_and_seek/hide_pool.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_view.h"
#include "engine/render/particles.h"
#include "game/foundation/tags.h"
#include "game/foundation/utils.h"

namespace kv {

void G2_DuplicateObject::Spawn(const SO_G2_SkinMeshData& data, const Object& disguise) {
    isCloning = true;
    meshRenderer->m_mesh = data.mesh;
    meshRenderer->m_material = data.materials.value_or(Material{});
    meshRenderer->Self().SetActive(true);
    Self().SetPose(Utils::RandomAround(disguise.Position(), 0.5f), disguise.Rotation());
    Self().SetLocalScale(disguise.LocalScale());
    Get<Collider>().SetEnabled(true);
    Self().SetActive(true);
}

void G2_DuplicateObject::OnZoneEnter(Collider& other) {
    // The tag is tested first, so only an attack uses up isCloning, and later hits on a broken
    // decoy do nothing.
    if (!other.HasTag(tags::kAttackCollider) || !std::exchange(isCloning, false)) return;
    meshRenderer->Self().SetActive(false);
    Get<Collider>().SetEnabled(false);
    breakParticle->Play();
    // Deactivation cancels this call, so it cannot return a decoy that has since been spawned
    // again.
    AfterReal(1, [this] { G2_ObjectPool::Instance->Return(*this); });
}

void G2_ObjectPool::OnCreate() {
    Instance = this;
    Register(decoyPool);
    Register(bulletPool);
    Register(soundPointPool);
}

}  // namespace kv
