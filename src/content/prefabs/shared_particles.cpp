/*
 * Builds a single object that carries a ParticleManager and hands it one effect for each slot set
 * here. The effects are made under that same root, so its one KeepAcrossScenes call covers them
 * too. The function is a builder in the form Spawn takes, and the boot scene uses it that way.
 */
#include "content/prefabs/shared_particles.h"

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "game/foundation/particle_manager.h"

namespace kv {

void SharedParticles(Object& root) {
    root.name = "Particles";
    root.KeepAcrossScenes();
    auto& manager = root.Add<ParticleManager>();
    manager.m_glassParticle = AddParticles(root, effects::GlassShatter());
    manager.m_checkpointParticle = AddParticles(root, effects::CheckpointCheer());
    // Turned only after creation, through the pointer stored by the line above, so the two lines
    // must keep their order.
    manager.m_checkpointParticle->Self().SetForward(kUp);
    manager.m_deathParticle = AddParticles(root, effects::Poof());
    manager.m_hitParticle = AddParticles(root, effects::Hit());
    manager.m_slamParticle = AddParticles(root, effects::Slam());
    manager.m_teleportParticle = AddParticles(root, effects::Teleport());
    manager.m_slashCharge = AddParticles(root, effects::Charge(palette::kCyan));
    manager.m_lightningParticle = AddParticles(root, effects::Lightning());
    manager.m_lightningImpactParticle = AddParticles(root, effects::LightningImpact());
    manager.m_snowParticle = AddParticles(root, effects::Snow());
    manager.m_explosionParticle = AddParticles(root, effects::Explosion());
    manager.m_waterImpactParticle = AddParticles(root, effects::Splash());
    manager.m_magicParticle = AddParticles(root, effects::Magic());
    manager.m_gratzParticle = AddParticles(root, effects::Confetti());
}

}  // namespace kv
