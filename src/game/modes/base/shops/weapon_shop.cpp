/*
 * Sells weapons for money or for ads and keeps the shop panels and the inventory in step with what
 * the player carries. Both kinds of purchase end in `SetPlayerWeapon`, which hands the weapon over
 * through the pool. The player's received and removed signals then update the inventory rows and
 * the panels, so weapons that come or go by another route are handled alike.
 */
#include "game/modes/base/shops/weapon_shop.h"

#include "engine/core/format.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/consts.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/ui_notify.h"
#include "game/foundation/utils.h"
#include "game/modes/base/player.h"
#include "game/modes/base/shops/inventory_popup.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_pool.h"

namespace kv {
namespace {

const std::vector<WeaponShopData>& Entries() { return DataController::Instance->weaponShopData.m_weaponItemData; }

}  // namespace

const WeaponShopData& WeaponEntry(const std::string& name) {
    // An unknown name gives an index equal to the size, and `at` throws.
    return Entries().at(std::ranges::find(Entries(), name, &WeaponShopData::m_weaponName) - Entries().begin());
}

void WeaponItemPanel::OnCreate() {
    m_buyButton->onClick.Listen(*this, &WeaponItemPanel::SpendMoney);
    m_adBuyButton->onClick.Listen(*this, &WeaponItemPanel::WatchAd);
}

std::string WeaponItemPanel::ItemName() const { return m_data->m_weaponName; }

bool WeaponItemPanel::HasAd() const { return m_data->m_adsAmount > 0; }

void WeaponItemPanel::Init(const WeaponShopData& data) {
    // The panel keeps a pointer into the shop data, so that list must outlive it and stay in
    // place.
    m_data = &data;
    Self().name = data.m_weaponName;
    m_buyButton->Self().name = m_adBuyButton->Self().name = "Buy" + data.m_weaponName;
    m_icon->m_sprite = data.m_shopIcon;
    m_name->SetText(data.m_displayName);
    m_description->SetText(data.m_description);
    m_price->SetText(Utils::FormatPriceText(data.m_price, TypeTextDisplayBrainRot::Price));
    SetBought(WeaponShopController::Instance->m_player->HasWeapon(data.m_weaponName));
}

// Exactly one of the three buttons shows: bought, or else the ad button when the entry asks for
// ads, or else the price.
void WeaponItemPanel::SetBought(bool bought) {
    m_buyButton->Self().SetActive(!bought && !HasAd());
    m_adBuyButton->Self().SetActive(!bought && HasAd());
    m_boughtButton->SetActive(bought);
}

void WeaponItemPanel::SpendMoney() {
    // The weapon is handed over only once the money has been taken; a refusal just notifies.
    if (Player::Instance->SpendMoney(m_data->m_price)) {
        BuyItem();
    } else {
        UINotify::Instance->Notify(Consts::Notify_Gear_Money);
    }
}

void WeaponItemPanel::BuyItem() {
    SetBought(true);
    WeaponShopController::Instance->SetPlayerWeapon(*m_data);
}

void WeaponItemPanel::WatchAd() {
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_brainrot_weapon_shop_item,
                                            {*this, [this] { OnIncrease(*this); }});
}

void WeaponItemPanel::OnUpdateAdAmount(int amount, int maxAmount) {
    m_adText->SetText(Format("{} / {}", amount, maxAmount));
    // This only marks the panel. The weapon arrives by `AdUnlocks::weaponUnlocked`, which the
    // controller listens to.
    if (amount >= maxAmount) SetBought(true);
}

// Puts the weapon on sale again and resets its ad count, so that it must be earned anew.
void WeaponItemPanel::ResetShopItem() {
    SetBought(false);
    OnReset(*this);
}

void WeaponShopPopup::OnEnabled() { _scrollRect->ScrollToTop(); }

void WeaponShopPopup::OnStart() {
    for (const WeaponShopData& entry : Entries()) {
        auto& panel = m_panelParent->Spawn(m_shopItemPanel).Get<WeaponItemPanel>();
        panel.Init(entry);
        m_itemPanelDict[entry.m_weaponName] = panel;
        // Registered after `Init`, since `ItemName` reads the entry set there. Weapons sold for
        // money are not registered.
        if (entry.m_adsAmount > 0) DataController::Instance->AddWeapon(panel);
    }
}

void WeaponShopPopup::ResetItemBuyState(const std::string& name) {
    // A name without a panel is passed over; indexing the map alone would insert an empty one.
    // Before the page has started there are no panels, and `Init` asks the player for the state
    // later.
    if (m_itemPanelDict.contains(name)) m_itemPanelDict[name]->ResetShopItem();
}

void WeaponShopPopup::MarkBought(const std::string& name) {
    if (m_itemPanelDict.contains(name)) m_itemPanelDict[name]->SetBought(true);
}

void WeaponShopPopup::WatchAd(const std::string& name) {
    if (m_itemPanelDict.contains(name)) m_itemPanelDict[name]->PurchaseItem();
}

void WeaponShopController::OnCreate() {
    if (!ClaimInstance(Instance)) return;
    DataController::Instance->ResetFullWeaponCounters();
    AdUnlocks::weaponUnlocked.Listen(*this, &WeaponShopController::SetPlayerWeapon);
    // The listeners are in place before `OnStart` hands over the first weapon, which so gets its
    // row like any other.
    m_player->weaponReceived.Listen(*this, &WeaponShopController::AddItemToInventory);
    m_player->weaponRemoved.Listen(*this, &WeaponShopController::RemoveItemFromInventory);
}

void WeaponShopController::OnStart() { SetPlayerWeapon(WeaponEntry(m_initWP)); }

void WeaponShopController::SetPlayerWeapon(const WeaponShopData& data) {
    WeaponPool::Instance->GiveWeaponToController({data.m_weaponName, data.m_weaponPrefab}, *m_player);
}

void WeaponShopController::SwapWeapon(const InventoryItemUI& row) { m_player->SwapByName(row.m_itemName); }

void WeaponShopController::AddItemToInventory(const BaseWeapon& weapon) {
    // A bomb may come back without being bought, and a second could not be handed over.
    m_toolsPage->MarkBought(weapon.m_weaponName);
    InventoryItemUI& row = m_inventory->AddInventoryItem(WeaponEntry(weapon.m_weaponName));
    // Rows are reused, so this replaces the handler left from the row's earlier weapon. The name
    // is read from the row at the click.
    row.OnClick = {*this, [this, row = Ref(row)] {
                       SwapWeapon(*row);
                       m_inventory->Hide();
                   }};
}

// Losing a weapon both removes its row and makes its panel buyable again.
void WeaponShopController::RemoveItemFromInventory(const BaseWeapon& weapon) {
    m_inventory->RemoveInventoryItem(weapon.m_weaponName);
    m_toolsPage->ResetItemBuyState(weapon.m_weaponName);
}

}  // namespace kv
