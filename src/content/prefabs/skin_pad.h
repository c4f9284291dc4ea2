#pragma once

#include "game/courses/skin_zone.h"

namespace kv {

/// A golden pad, 2 m across, with a model on it. While the remote switch hides the model, a gift box stands in.
SkinZone& AddSkinPad(Object& parent, Vec3 localPosition = {});

}  // namespace kv
