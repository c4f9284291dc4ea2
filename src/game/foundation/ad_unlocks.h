#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace kv {

struct BaseShopData;
struct WeaponShopData;

/// A shop cell or a zone that shows an item which unlocks after a number of rewarded ads. It registers with the
/// `DataController`, raises `OnIncrease` for every ad watched to the end, and is told each new count.
class IAdAmount {
public:
    virtual ~IAdAmount() = default;

    /// The key of a weapon or a glove.
    virtual std::string ItemName() const { return {}; }
    /// The key of a skin.
    virtual int ItemId() const { return 0; }
    /// Analytics tell a shop's row from a zone in the map.
    virtual bool IsShopRow() const { return false; }
    virtual void OnUpdateAdAmount(int amount, int maxAmount) = 0;

    Event<IAdAmount&> OnIncrease;
    Event<IAdAmount&> OnReset;
};

/// The ads watched for one item in this run, and the elements that show them.
struct BaseItemAdStats {
    int Count = 0;
    int MaxCount = 0;
    std::vector<Ref<IAdAmount>> m_items;

    /// Adds the element and tells it the count.
    void Register(IAdAmount& element);
    /// Counts one ad; true when that is enough.
    bool Increase() { return ++Count >= MaxCount; }
    /// Tells the count to every element that still exists.
    void Refresh() const;
};

/// The counter of a weapon.
struct ItemAdStats : BaseItemAdStats {
    const WeaponShopData* m_shopData = nullptr;
};

/// Where the scene hears of an unlock, after it is stored and before the elements are refreshed.
struct AdUnlocks {
    static inline Event<int> skinUnlocked;                      ///< for the scene's skin applier
    static inline Event<int> brainrotSkinUnlocked;              ///< for whoever dresses the brainrots
    static inline Event<const WeaponShopData&> weaponUnlocked;  ///< for the weapon shop, which hands it over
    static inline Event<const std::string&> gloveUnlocked;      ///< for the shelves, which store it
};

/// The counters of one kind of skin; the position is the item's id.
class PurchasableItemDataHolder : public Tracked {
public:
    std::vector<BaseItemAdStats> m_items;

    /// Appends the counter of the next id.
    void AddInit(const BaseShopData& record);
    void AddItem(IAdAmount& element);

protected:
    virtual void OnAmountFull(IAdAmount&) {}

private:
    void UpdateIncrease(IAdAmount& element);
};

class SkinItemDataHolder : public PurchasableItemDataHolder {
public:
    /// Unlocks and wears the skin without its ads.
    void AutoFillSkin(int id);

private:
    void OnAmountFull(IAdAmount& element) override;
};

class BrainrotSkinItemDataHolder : public PurchasableItemDataHolder {
private:
    void OnAmountFull(IAdAmount& element) override;
};

}  // namespace kv
