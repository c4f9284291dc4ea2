#pragma once

#include "engine/core/object.h"

namespace kv {

struct JetpackModel {
    Object& root;
    Object& flames;  ///< inactive; show them while it thrusts
};

/// Two rockets, worn behind `back`.
JetpackModel AddJetpackModel(Object& back);

}  // namespace kv
