#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace kv {

/// Something that the arena's tutorial can wait for.
class TutorialStep : public Component {
public:
    Event<> StepDone;

    /// Its step has begun. If there is nothing to wait for, it may raise `StepDone` at once.
    virtual void TutorSetup() = 0;
    /// Its step is over.
    virtual void TutorDone() = 0;
};

}  // namespace kv
