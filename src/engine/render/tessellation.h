#pragma once

#include "engine/render/mesh.h"

namespace kv {

/// Turns a mesh's shapes into triangles.
Geometry Tessellate(const Mesh& mesh, Detail detail);

std::array<std::int8_t, 4> PackNormal(Vec3 unit);
std::uint8_t PackUnit(float zeroToOne);
std::array<std::uint8_t, 4> PackColor(Color color);

}  // namespace kv
