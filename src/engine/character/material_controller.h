#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class CharacterActor;

/// How the ground with that tag (ice, mud) changes walking. Each number multiplies.
struct SurfaceMaterial {
    std::string tag;
    float speed = 1, acceleration = 1, deceleration = 1;
};

/// How a trigger volume with that tag (water) changes moving. Each number multiplies.
struct VolumeMaterial {
    std::string tag;
    float speed = 1, acceleration = 1, deceleration = 1, gravityAscending = 1, gravityDescending = 1;
};

/// Knows what its character stands on and moves through. Anything unlisted changes nothing.
class MaterialController : public Component {
public:
    std::vector<SurfaceMaterial> m_surfaces;
    std::vector<VolumeMaterial> m_volumes;

    const SurfaceMaterial& CurrentSurface() const;
    /// Of the volumes it is in, the one entered last.
    const VolumeMaterial& CurrentVolume() const;

    void OnCreate() override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

private:
    struct Entered {
        uint32_t colliderId;
        size_t material;
    };
    Ref<CharacterActor> m_actor;
    std::vector<Entered> m_entered;
};

}  // namespace kv
