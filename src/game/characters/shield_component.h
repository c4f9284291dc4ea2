#pragma once

#include "engine/core/component.h"

namespace kv {

/// The player's bubble. While it is up, kill blocks and slaps do nothing.
class ShieldComponent : public Component {
public:
    static inline Ref<ShieldComponent> Instance;

    Ref<Object> shieldEffect;
    bool isShield = false;
    /// With the new state; the slap reactor listens.
    Event<bool> toggled;

    static bool IsOn() { return Instance && Instance->isShield; }

    void ToggleEffect(bool isActive) {
        isShield = isActive;
        shieldEffect->SetActive(isActive);
        toggled(isActive);
    }

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace kv
