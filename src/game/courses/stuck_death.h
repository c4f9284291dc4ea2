#pragma once

#include "engine/core/component.h"

namespace kv {

class AIRespawn;

/// Kills a course bot that has stopped getting anywhere, so that the course brings it back.
class StuckDeath_Addon : public Component {
public:
    float m_minDis = 2;          ///< metres that it must move between checks
    float m_checkInterval = 10;  ///< seconds
    int m_waitIteration = 4;     ///< checks that a bot waiting at a gate is spared

private:
    void OnStart() override;
    Routine Watch(Ref<AIRespawn> bot);
};

}  // namespace kv
