#pragma once

#include "engine/core/math.h"

namespace kv::ui {

class DrawList;

/// Sends a draw list to GL. Blending and the depth test are the caller's.
void Paint(const DrawList& list, const Mat4& toClipSpace);

}  // namespace kv::ui
