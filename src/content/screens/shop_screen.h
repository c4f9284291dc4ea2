#pragma once

#include "content/screens/kit.h"
#include "game/home/base_shop.h"

namespace kv::kit {

/// Gives a shop's cell its look.
void DressShopCell(BaseShopItemButton& cell);

/// Builds the preview, the action button ("Action") and the grid inside `body`, which should be about 900 by 450, and
/// wires them to the shop. Returns the empty caption above the preview.
ui::Label& DressShop(BaseShopPopup& shop, ui::Node body);

/// The template of a shop's cells.
template <class Cell>
void ShopCell(Object& object) {
    DressShopCell(object.Add<Cell>());
}

}  // namespace kv::kit
