/*
 * Places a shared effect in the world and starts it. The overloads differ only in how the rotation
 * is given, and all of them end in the quaternion one, which sets the pose before playing.
 */
#include "game/foundation/particle_manager.h"

namespace kv {

void ParticleManager::PlayParticleAtPosition(Vec3 position, Ref<Particles> particle) {
    PlayParticleAtPosition(position, particle->Self().Rotation(), particle);
}

void ParticleManager::PlayParticleAtPosition(Vec3 position, Quat rotation, Ref<Particles> particle) {
    particle->Self().SetPose(position, rotation);
    particle->Play();
}

void ParticleManager::PlayParticleAtPosition(Vec3 position, Vec3 eulerDegrees, Ref<Particles> particle) {
    PlayParticleAtPosition(position, Euler(eulerDegrees), particle);
}

void ParticleManager::PlayParticleAtPosition(Vec3 position, Ref<Particles> particle, Vec3 upDir) {
    PlayParticleAtPosition(position, LookRotation(upDir), particle);
}

void ParticleManager::StopParticle(Ref<Particles> particle, Stopping behaviour) { particle->Stop(behaviour); }

// The effect is given as a pointer to member, so it is looked up only once the manager is known to
// exist; without one the call does nothing.
void PlayParticle(Ref<Particles> ParticleManager::*effect, Vec3 position) {
    if (ParticleManager* manager = ParticleManager::Instance.Get())
        manager->PlayParticleAtPosition(position, manager->*effect);
}

}  // namespace kv
