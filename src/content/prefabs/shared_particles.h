#pragma once

#include "engine/core/object.h"

namespace kv {

/// The template of the `ParticleManager` and its effects, which survives scene loads.
void SharedParticles(Object& root);

}  // namespace kv
