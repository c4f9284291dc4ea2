#pragma once

#include "engine/core/component.h"

namespace kv {

/// Makes the collider on its object something to press in the world.
class ButtonCollider : public Component {
public:
    Event<> onClick;

private:
    void OnCreate() override;
    void OnWorldPressed(Vec2 pixel);
};

}  // namespace kv
