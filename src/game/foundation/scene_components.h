#pragma once

#include "engine/core/component.h"

namespace kv {

/// Keeps its object across scene loads.
class DontDestroy : public Component {
    void OnCreate() override { Self().KeepAcrossScenes(); }
};

/// Passes its object's life on to listeners.
class CallBackEvent : public Component {
public:
    Event<> onAwake, onEnable, onDisable, onDestroy;

    void OnCreate() override { onAwake(); }
    void OnEnabled() override { onEnable(); }
    void OnDeactivated() override { onDisable(); }
    void OnRemoved() override { onDestroy(); }
};

}  // namespace kv
