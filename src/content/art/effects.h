#pragma once

#include <vector>

#include "engine/render/particles.h"

/// Particle effects for `AddParticles`. Scale the object to make one larger.
namespace kv::effects {

using Emitters = std::vector<Emitter>;

// Bursts, which wait for `Play`.
Emitters GlassShatter();
/// Thrown along +Z.
Emitters CheckpointCheer();
/// A puff of smoke: a death, a disguise, a broken decoy.
Emitters Poof();
Emitters Hit();
Emitters Slam();
Emitters Teleport();
Emitters Charge(Color color);
/// Strikes from above.
Emitters Lightning();
Emitters LightningImpact();
Emitters Snow();
Emitters Explosion();
Emitters Splash();
Emitters Magic();
Emitters Confetti();
Emitters Coins();

// Endless ones, which start with their object.
/// Twinkles in a box of that size.
Emitters Sparkles(Color color, Vec3 area = Vec3(1), float perSecond = 8);
/// Motes that rise from a ring on the ground.
Emitters Aura(Color color, float radius = 1);
/// A jet in that direction of the object's space.
Emitters Flame(Vec3 direction = kUp);
Emitters DizzyStars();

}  // namespace kv::effects
