#pragma once

#include "engine/render/draw_lists.h"
#include "engine/render/environment.h"

namespace kv {

/// Gives the scene its environment. Of several, the one switched on last holds, so a map can bring its own.
class Sky : public Listed<Sky, &DrawLists::skies> {
public:
    explicit Sky(const Environment& environment = {}) : m_environment(environment) {}

    Environment m_environment;
};

}  // namespace kv
