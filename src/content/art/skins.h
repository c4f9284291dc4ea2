#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace kv {

/// One look of the character, modelled on the bones of character_rig.h.
struct SkinArt {
    std::string name;
    MeshPtr mesh;
    MeshPtr wings;     ///< round the wing joint; null for most
    Color wingGlints;  ///< the colour of the sparkles that the wings shed
};

/// By skin id.
const std::vector<SkinArt>& Skins();

}  // namespace kv
