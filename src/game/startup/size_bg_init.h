#pragma once

#include "engine/core/component.h"

namespace kv {

/// Enlarges a background that has a size of its own, keeping its shape, so that it covers the screen.
class V1_SizeBgInit : public Component {
public:
    void OnCreate() override;
};

}  // namespace kv
