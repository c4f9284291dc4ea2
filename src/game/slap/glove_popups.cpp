/*
 * Puts the glove table on screen: an inventory of owned gloves, an offer for one shelf's glove, a
 * shop list and a grid cell. A glove is known by its index in the table, which the rows, the saved
 * ownership and the current glove share. Tapping an inventory row stores that index and dresses
 * the player. The offer and the shop lead through a rewarded ad instead, and both check ownership
 * again before they ask for one.
 */
#include "game/slap/glove_popups.h"

#include "engine/core/format.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/data_controller.h"
#include "game/slap/glove_shelf.h"
#include "game/slap/slap_action.h"

namespace kv {
namespace {

const std::vector<GloveShopData>& Gloves() { return DataController::Instance->m_gloveShopData.gloveShopItemData; }

// The text belongs to the ability rather than to the table record, so a short-lived sample is
// spawned to read it.
std::string DescriptionOf(const GloveShopData& record) {
    Object& sample = Spawn(record.m_gloveAbility);
    sample.Destroy();
    return sample.Get<GloveAbility>().m_abilityDescription;
}

}  // namespace

void InventoryPopupGlove::LoadInventory() {
    for (int i = 0; i < int(Gloves().size()); ++i) {
        if (PrefData::UserGetGlove(i)) AddInventoryItem(i);
    }
    // A glove unlocked before the popup first opened has its row already, out of order.
    int position = 0;
    // The map runs in ascending glove index, so rows for gloves 0, 2 and 5 take positions 0, 1 and
    // 2.
    for (const auto& [index, row] : m_rows) row->Self().SetSiblingIndex(position++);
    UpdateSelection();
}

InventoryItemUI& InventoryPopupGlove::AddInventoryItem(int dataIndex) {
    // A new key starts with an empty reference, which the spawn below fills in place; a filled one
    // means that the glove is listed already.
    Ref<InventoryItemUI>& row = m_rows[dataIndex];
    if (row) return *row;
    row = m_contentParent->Spawn(m_itemPrefab).Get<InventoryItemUI>();
    row->InitItem(Gloves().at(dataIndex), dataIndex, {*this, [this, dataIndex] { OnClickItem(dataIndex); }});
    return *row;
}

// An index past the table wraps round: with 10 gloves, 12 gives row 2. The table must not be
// empty, as its size is the divisor.
void InventoryPopupGlove::UnlockNewWeapon(int index) { AddInventoryItem(index % int(Gloves().size())); }

void InventoryPopupGlove::UpdateSelection() {
    for (const auto& [index, row] : m_rows) row->SetSelected(index == DataController::UserCurGlove.Get());
}

void InventoryPopupGlove::OnClickItem(int dataIndex) {
    const GloveShopData& glove = Gloves().at(dataIndex);
    // Stored before the selection is redrawn, because UpdateSelection reads the current glove back
    // from here.
    DataController::UserCurGlove.Set(dataIndex);
    UpdateSelection();
    if (m_action->CheckAbilityOverlap(glove.name)) return;
    m_action->SetGloveAbility(m_action->Self().Spawn(glove.m_gloveAbility).Get<GloveAbility>());
}

void InventoryPopupGlove::Show() {
    BasePopup::Show();
    AdsAdapter::Instance->ShowMrec();
    UpdateSelection();
}

void InventoryPopupGlove::Hide() {
    BasePopup::Hide();
    AdsAdapter::Instance->HideMrec(true);
}

void BuyPopup::OnCreate() {
    BasePopup::OnCreate();
    buttonBuy->onClick.Listen(*this, &BuyPopup::BuyGlove);
}

void BuyPopup::SetBuy(GloveShelf& shelf) {
    m_currentShelf = shelf;
    const std::string& name = shelf.m_ability->m_abilityName;
    if (m_gloveName) m_gloveName->SetText(name + " Slap");
    // The shelf holds an ability, not a record, so the two are matched by name. Without a match
    // the icon keeps its sprite.
    const auto record = std::ranges::find(Gloves(), name, &GloveShopData::name);
    if (m_gloveIcon && record != Gloves().end()) m_gloveIcon->m_sprite = record->m_shopIcon;
    Show();
}

// Like a plate, an offer sells only what is still locked when it is pressed: the glove may have been won since the
// offer opened, by an ad whose reward came a moment after it closed.
void BuyPopup::BuyGlove() {
    if (m_currentShelf->IsUnlocked()) return Hide();
    const auto unlock = [this] {
        // False marks this as the shelf that was bought, which also adds the inventory row and
        // unlocks the glove's other shelves.
        m_currentShelf->UnlockGlove(false);
        Hide();
    };
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_buy_glove_in_game, {*this, unlock});
}

void SlapItemPanel::OnCreate() { m_adBuyButton->onClick.Listen(*this, &SlapItemPanel::WatchAd); }

// The glove may have been taken from its shelf since the shop was last open.
void SlapItemPanel::OnEnabled() {
    // The record is null until Init has run, so a row that is enabled before that is left alone.
    if (m_data && PrefData::UserGetGlove(id)) SetOwned(true);
}

void SlapItemPanel::Init(int gloveIndex, const GloveShopData& record) {
    id = gloveIndex;
    // Points into the glove table, which must therefore stay in place for as long as the row is
    // used.
    m_data = &record;
    m_adBuyButton->Self().name = "Get " + record.name;
    m_icon->m_sprite = record.m_shopIcon;
    m_name->SetText(record.name + " Slap");
    m_description->SetText(DescriptionOf(record));
    PrefData::UserGetGlove(id) ? SetOwned(true) : SetButtons();
}

void SlapItemPanel::SetButtons() {
    m_hasAd = m_data->m_adsAmount > 0;
    SetOwned(!m_hasAd);
}

void SlapItemPanel::SetOwned(bool owned) {
    m_adBuyButton->Self().SetActive(!owned);
    m_boughtButton->SetActive(owned);
}

std::string SlapItemPanel::ItemName() const { return m_data->name; }

void SlapItemPanel::WatchAd() {
    if (PrefData::UserGetGlove(id)) return SetOwned(true);
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_slap_shop, {*this, [this] { OnIncrease(*this); }});
}

void SlapItemPanel::OnUpdateAdAmount(int amount, int maxAmount) {
    m_adText->SetText(Format("{0} / {1}", amount, maxAmount));
    // With a maximum of 3, "2 / 3" keeps the ad button and the third ad swaps it for the owned
    // mark.
    if (amount >= maxAmount) SetOwned(true);
}

void SlapItemPanel::ResetShopItem() {
    SetButtons();
    OnReset(*this);
    m_boughtButton->SetActive(false);
}

void SlapShopPopup::OnEnabled() { _scrollRect->ScrollToTop(); }

void SlapShopPopup::OnStart() {
    DataController::Instance->ClearUIRefs();
    for (int i = 0; i < int(Gloves().size()); ++i) {
        auto& row = m_panelParent->Spawn(m_shopItemPanel).Get<SlapItemPanel>();
        row.Init(i, Gloves()[i]);
        // An owned glove skips SetButtons in Init and keeps m_hasAd false, so it is left out here
        // like one that needs no ads.
        if (row.m_hasAd) DataController::Instance->AddSlap(row);
    }
}

void GloveShopItemButton::BuySuccess() {
    BaseShopItemButton::BuySuccess();
    // The item's id is used as a glove index, so the grid's ids have to follow the glove table.
    PrefData::UserSetGlove(itemID, true);
}

}  // namespace kv
