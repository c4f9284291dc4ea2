#pragma once

#include "engine/core/component.h"

namespace kv {

/// Makes its canvas keep its height on a screen at least as wide as `width` by `height`, and its width otherwise.
class CanvasScalerFitter : public Component {
public:
    float height = 1280;
    float width = 720;

private:
    void OnStart() override;
};

}  // namespace kv
