/*
 * Fills one inventory cell for a weapon or a glove. Both forms of InitItem pass through Show,
 * which names the object and sets caption and icon; the glove form also stores its index and the
 * action for a tap.
 */
#pragma once

#include "engine/ui/graphics.h"
#include "game/foundation/button_effect_logic.h"
#include "game/foundation/data_assets.h"

namespace kv {

/// One weapon or glove in an inventory. Its object takes the item's name.
class InventoryItemUI : public Component {
public:
    Ref<ui::Picture> m_image;
    Ref<ui::Label> m_weaponName;
    Ref<ButtonEffectLogic> m_button;
    Ref<Object> m_selectHighlight;

    std::string m_itemName;
    int DataIndex = 0;  ///< of a glove
    Callback<> OnClick;

    void InitItem(const WeaponShopData& weapon) { Show(weapon.m_weaponName, weapon.m_displayName, weapon.m_shopIcon); }
    void InitItem(const GloveShopData& glove, int dataIndex, Callback<> onClick) {
        Show(glove.name, glove.name, glove.m_shopIcon);
        DataIndex = dataIndex;
        OnClick = std::move(onClick);
    }
    void SetSelected(bool selected) { m_selectHighlight->SetActive(selected); }

private:
    void OnCreate() override {
        // OnClick is read at the moment of the tap, so the callback that InitItem stores after
        // creation is the one that runs.
        m_button->onClick.Listen(*this, [this] { OnClick(); });
    }
    void Show(const std::string& itemName, const std::string& caption, const Sprite& icon) {
        Self().name = m_itemName = itemName;
        m_weaponName->SetText(caption);
        m_image->m_sprite = icon;
    }
};

}  // namespace kv
