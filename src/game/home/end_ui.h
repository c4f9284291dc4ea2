#pragma once

#include "engine/ui/graphics.h"
#include "game/foundation/skin_setter.h"

namespace kv {

/// On a win or lose screen: shows the player's skin, and keeps the rectangle ad up while it is active.
class EndUI : public Component, public ISkinSetter {
public:
    Ref<ui::Picture> m_playerImage;  ///< optional

    void AssignSkin(const ShopData& shopData) override;
    void OnStart() override;

private:
    void OnEnabled() override;
    void OnDeactivated() override;
};

}  // namespace kv
