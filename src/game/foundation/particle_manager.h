#pragma once

#include "engine/render/particles.h"

namespace kv {

/// The game's shared particle effects. There is one of each, so playing an effect again restarts it at the new place.
class ParticleManager : public Component {
public:
    static inline Ref<ParticleManager> Instance;

    Ref<Particles> m_glassParticle;
    Ref<Particles> m_checkpointParticle;  ///< thrown along its forward axis
    Ref<Particles> m_deathParticle;
    Ref<Particles> m_hitParticle;
    Ref<Particles> m_slamParticle;
    Ref<Particles> m_teleportParticle;
    Ref<Particles> m_slashCharge;
    Ref<Particles> m_lightningParticle;
    Ref<Particles> m_lightningImpactParticle;
    Ref<Particles> m_snowParticle;
    Ref<Particles> m_explosionParticle;
    Ref<Particles> m_waterImpactParticle;
    Ref<Particles> m_magicParticle;
    Ref<Particles> m_gratzParticle;

    /// The effect keeps the rotation that it has.
    void PlayParticleAtPosition(Vec3 position, Ref<Particles> particle);
    void PlayParticleAtPosition(Vec3 position, Quat rotation, Ref<Particles> particle);
    void PlayParticleAtPosition(Vec3 position, Vec3 eulerDegrees, Ref<Particles> particle);
    /// Turns the effect's forward axis to `upDir`.
    void PlayParticleAtPosition(Vec3 position, Ref<Particles> particle, Vec3 upDir);
    void StopParticle(Ref<Particles> particle, Stopping behaviour);

private:
    void OnCreate() override { ClaimInstance(Instance); }
};

/// Plays a shared effect, if there is a manager: `PlayParticle(&ParticleManager::m_hitParticle, where)`.
void PlayParticle(Ref<Particles> ParticleManager::*effect, Vec3 position);

}  // namespace kv
