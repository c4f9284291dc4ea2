#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/render/environment.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"

namespace kv {

/// How a model is photographed. The camera stands off just far enough to fit it.
struct IconFraming {
    IVec2 size{192, 192};  ///< pixels
    float yaw = 25;        ///< degrees round the model; 0 looks at its +Z side, its face
    float pitch = 12;      ///< degrees above it
    float zoom = 1;
    std::optional<Bounds> focus;     ///< the part to fit, in the model's space; all of it by default
    std::optional<Environment> sky;  ///< a backdrop; without one the icon is cut out and has a dark rim
};

/// A picture of the meshes in a template. It is taken when first drawn, on an inactive copy whose hooks never run.
Sprite RenderIcon(Prefab model, const IconFraming& framing = {});
Sprite RenderIcon(MeshPtr mesh, const IconFraming& framing = {}, const Material& material = {});

}  // namespace kv
