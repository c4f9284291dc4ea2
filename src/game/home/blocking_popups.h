#pragma once

#include "game/foundation/base_popup.h"

namespace kv {

/// A popup that freezes the game behind it.
class BlockingPopup : public BasePopup {
public:
    void Show() override;
};

/// Shows while the device is offline.
class NoInternetPopup : public BlockingPopup {
public:
    Ref<ButtonEffectLogic> btnWifi;

    void OnCreate() override;
    void Hide() override;
    void OnHidden() override;
    void OpenWifi();

private:
    void OnFrame() override;
};

/// Shows for good when this version is too old, and only leads to the store.
class ForceUpdatePopup : public BlockingPopup {
public:
    Ref<ButtonEffectLogic> buttonForce;

    void OnCreate() override;
    void OpenStore();
};

}  // namespace kv
