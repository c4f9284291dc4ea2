#pragma once

#include "engine/core/component.h"

namespace kv {

/// After the boot, sends an install that is older than the remote minimum through the store's update.
class ForceUpdateGame : public Component {
public:
    void OnStart() override { Start(CheckForUpdate()); }

private:
    Routine CheckForUpdate();
};

}  // namespace kv
