/*
 * Changes how a character looks when it dies and undoes that when it returns, by listening to the
 * `BaseRespawn` beside it. On death the ragdoll comes apart, with or without a blast, or the
 * shadow goes. Only the blast waits a frame, in a routine of its own.
 */
#include "game/characters/death_addons.h"

#include "engine/character/ragdoll.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_view.h"
#include "game/characters/respawn.h"

namespace kv {

void JointDeathAddon::OnCreate() {
    Get<BaseRespawn>().m_characterDeathEvent.Listen(*this, &JointDeathAddon::DisconnectJoints);
    Get<BaseRespawn>().m_playerRespawnEvent.Listen(*this, &JointDeathAddon::ReConnectJoints);
}

void JointDeathAddon::DisconnectJoints() { Get<Ragdoll>().FallApart(); }

void JointDeathAddon::ReConnectJoints() { Get<Ragdoll>().Rise(0); }

void ExplodeDeathAddon::OnCreate() {
    Get<BaseRespawn>().m_characterDeathEvent.Listen(*this, &ExplodeDeathAddon::ExplodeDeath);
    Get<BaseRespawn>().m_playerRespawnEvent.Listen(*this, &ExplodeDeathAddon::ResetParts);
}

Routine ExplodeDeathAddon::Explode() {
    constexpr float kRadius = 40;
    co_await NextFrame();
    // If the graphic has been switched off by the frame after the death, the ragdoll stays whole.
    if (!Get<BaseRespawn>().m_graphicComponent->IsActive()) co_return;
    auto& ragdoll = Get<Ragdoll>();
    ragdoll.FallApart();
    for (const Ref<RigidBody>& part : ragdoll.Parts()) {
        // Clearing the velocity first lets the blast alone decide how a part flies, however fast
        // the character was moving.
        part->SetVelocity({});
        part->AddExplosionForce(Random().Float(m_minExplosionForce, m_maxExplosionForce), Position(), kRadius);
        part->AddTorque(Random().InsideUnitSphere() * m_minExplosionForce);
    }
}

void ExplodeDeathAddon::ResetParts() { Get<Ragdoll>().Rise(0); }

void BlobDisableRespawnAddon::OnCreate() {
    // A projector set beforehand wins over the search. With neither, `SetBlob` does nothing.
    if (auto* shadow = Self().FindInChildren<DropShadow>(); shadow && !m_projector) m_projector = shadow->Self();
    Get<BaseRespawn>().m_characterDeathEvent.Listen(*this, [this] { SetBlob(false); });
    Get<BaseRespawn>().m_playerRespawnEvent.Listen(*this, [this] { SetBlob(true); });
}

void BlobDisableRespawnAddon::SetBlob(bool shown) {
    if (m_projector) m_projector->SetActive(shown);
}

}  // namespace kv
