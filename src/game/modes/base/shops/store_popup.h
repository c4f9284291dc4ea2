#pragma once

#include "game/foundation/base_popup.h"

namespace kv {

/// The base mode's store: a page of costumes and a page of tools.
class StorePopup : public BasePopup {
public:
    Ref<ButtonEffectLogic> buttonBrainrotSkin, buttonTools;
    Ref<Object> brainrotShopPopup, weaponPopup;  ///< the pages, inactive at first

    void ShowPage(Object& page);
    void Hide() override;

private:
    void OnCreate() override;

    Ref<Object> m_currentPopup;
};

}  // namespace kv
