/*
 * Counts rewarded ads for each item and unlocks the item once its counter is full. An element
 * registers with the counter of its item and is told the count at once; when it raises its
 * increase event, the counter goes up, a full one triggers the unlock, and then the elements of
 * that counter are refreshed. Weapons and gloves are found by name, skins by position.
 * BuildAdCounters must run before elements register, because the lookups use at, which throws for
 * an unknown key.
 */
#include "game/foundation/ad_unlocks.h"

#include "engine/core/format.h"
#include "game/foundation/data_controller.h"
#include "game/startup/tracking_event.h"

namespace kv {
namespace {

void UnlockAndWearSkin(int id) {
    DataController::Instance->SetSkinUnlock(id, true);
    DataController::UserCurSkin.Set(id);
    AdUnlocks::skinUnlocked(id);
}

}  // namespace

void BaseItemAdStats::Register(IAdAmount& element) {
    // Refresh only skips elements that are gone; this is where they leave the list, so that it
    // does not grow with each new screen.
    std::erase(m_items, nullptr);
    m_items.emplace_back(element);
    element.OnUpdateAdAmount(Count, MaxCount);
}

void BaseItemAdStats::Refresh() const {
    // A copy, since an element may answer by opening a shop that registers more.
    for (const Ref<IAdAmount>& element : std::vector(m_items)) {
        // Checked at each turn, as the answer of an earlier element may have destroyed this one.
        if (element) Guarded([&] { element->OnUpdateAdAmount(Count, MaxCount); });
    }
}

void PurchasableItemDataHolder::AddInit(const BaseShopData& record) {
    // A negative amount becomes 0, and the first ad then fills the counter, as 1 >= 0. Records
    // must come in the order of their ids.
    m_items.push_back({.MaxCount = std::max(record.m_adsAmount, 0)});
}

void PurchasableItemDataHolder::AddItem(IAdAmount& element) {
    element.OnIncrease.Listen(*this, &PurchasableItemDataHolder::UpdateIncrease);
    m_items.at(element.ItemId()).Register(element);
}

void PurchasableItemDataHolder::UpdateIncrease(IAdAmount& element) {
    BaseItemAdStats& counter = m_items.at(element.ItemId());
    // With a MaxCount of 3, the third ad gives true, and so does any further one, so the unlock
    // must bear being repeated.
    if (counter.Increase()) OnAmountFull(element);
    counter.Refresh();
}

// This does not pass through OnAmountFull, so no ad purchase is logged.
void SkinItemDataHolder::AutoFillSkin(int id) {
    BaseItemAdStats& counter = m_items.at(id);
    counter.Count = counter.MaxCount;
    UnlockAndWearSkin(id);
    counter.Refresh();
}

void SkinItemDataHolder::OnAmountFull(IAdAmount& element) {
    UnlockAndWearSkin(element.ItemId());
    TrackingEvent::LogAnalytics(Format("rw_buy_in_shop_skin_{0}", element.ItemId()));
}

void BrainrotSkinItemDataHolder::OnAmountFull(IAdAmount& element) {
    DataController::Instance->SetBrainrotSkinUnlock(element.ItemId(), true);
    DataController::UserCurBrainrotSkin.Set(element.ItemId());
    AdUnlocks::brainrotSkinUnlocked(element.ItemId());
}

// Meant to run once: a second run would append the skins again and replace the weapon counters,
// with their counts and elements.
void DataController::BuildAdCounters() {
    for (const WeaponShopData& weapon : weaponShopData.m_weaponItemData) {
        // The counter keeps a pointer to the shop record, so the weapon list must not be moved or
        // resized afterwards.
        m_weaponAds[weapon.m_weaponName] = {{.MaxCount = weapon.m_adsAmount}, &weapon};
    }
    for (const GloveShopData& glove : m_gloveShopData.gloveShopItemData)
        m_slapAds[glove.name].MaxCount = glove.m_adsAmount;
    for (const ShopData& skin : shopData.shopItemData) m_skinAds.AddInit(skin);
    for (const BrainrotShopData& skin : brainrotShopData.m_brainrotShopData) m_brainrotSkinAds.AddInit(skin);
}

void DataController::AddWeapon(IAdAmount& element) {
    element.OnIncrease.Listen(*this, &DataController::WeaponUpdateIncrease);
    // Only weapons can start over; gloves and skins do not listen to OnReset.
    element.OnReset.Listen(*this, &DataController::SetReset);
    m_weaponAds.at(element.ItemName()).Register(element);
}

void DataController::AddSlap(IAdAmount& element) {
    element.OnIncrease.Listen(*this, &DataController::GloveUpdateIncrease);
    m_slapAds.at(element.ItemName()).Register(element);
}

// A counter at 3 of 3 goes back to 0, while one at 2 of 3 keeps its ads. The elements are not told
// here.
void DataController::ResetFullWeaponCounters() {
    for (auto& [name, counter] : m_weaponAds) {
        if (counter.Count >= counter.MaxCount) counter.Count = 0;
    }
}

// Forgets the elements of the gloves but keeps the counts, which an element gets when it registers
// again.
void DataController::ClearUIRefs() {
    for (auto& [name, counter] : m_slapAds) counter.m_items.clear();
}

// Counts an ad by name, with no element involved. The result of Increase is not used, so no unlock
// is raised from here.
void DataController::UpdateSlapAmount(const std::string& slapName) {
    BaseItemAdStats& counter = m_slapAds.at(slapName);
    counter.Increase();
    counter.Refresh();
}

void DataController::WeaponUpdateIncrease(IAdAmount& element) {
    ItemAdStats& counter = m_weaponAds.at(element.ItemName());
    if (counter.Increase()) {
        // The same weapon is logged under a different prefix depending on where its ad was
        // watched.
        TrackingEvent::LogItemReward(element.IsShopRow() ? "rw_brainrot_buy_weapon_" : "rw_item_in_map_",
                                     element.ItemName());
        AdUnlocks::weaponUnlocked(*counter.m_shopData);
    }
    counter.Refresh();
}

void DataController::GloveUpdateIncrease(IAdAmount& element) {
    BaseItemAdStats& counter = m_slapAds.at(element.ItemName());
    if (counter.Increase()) {
        TrackingEvent::LogItemReward(element.IsShopRow() ? "rw_buy_in_shop_weapon_" : "rw_buy_in_map_weapon_",
                                     element.ItemName());
        AdUnlocks::gloveUnlocked(element.ItemName());
    }
    counter.Refresh();
}

void DataController::SetReset(IAdAmount& element) {
    ItemAdStats& counter = m_weaponAds.at(element.ItemName());
    counter.Count = 0;
    counter.Refresh();
}

}  // namespace kv
