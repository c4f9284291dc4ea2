#pragma once

namespace kv {

class InventoryPopup;
class Object;
class StorePopup;

StorePopup& AddStorePopup(Object& canvas);
InventoryPopup& AddInventoryPopup(Object& canvas);
/// A hidden haze of bees, under everything else on the canvas.
Object& AddBeeFilter(Object& canvas);

}  // namespace kv
