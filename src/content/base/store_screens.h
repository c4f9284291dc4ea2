#pragma once

namespace kv {

class InventoryPopup;
class Object;
class StorePopup;
class WeaponController;

StorePopup& AddStorePopup(Object& canvas);
InventoryPopup& AddInventoryPopup(Object& canvas);
/// Has the button show the weapon in that hand in place of its icon.
void ShowHeldWeapon(Object& button, WeaponController& hand);
/// A hidden haze of bees, under everything else on the canvas.
Object& AddBeeFilter(Object& canvas);

}  // namespace kv
