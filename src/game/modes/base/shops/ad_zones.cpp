/*
 * Offers items for rewarded ads: a player who stays in a zone fills its ring, the full ring opens
 * an ad, and the reward raises the item's count. The count comes back through `OnUpdateAdAmount`,
 * which hides the zone at the maximum. A manager deals unowned skins to pads, and a cycler moves
 * the weapon zones through a few slots, dropping those already bought.
 */
#include "game/modes/base/shops/ad_zones.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/ui/world_label.h"
#include "game/ads/ads_adapter.h"
#include "game/characters/player_data_setter.h"
#include "game/courses/skin_zone.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/tags.h"
#include "game/modes/base/player.h"
#include "game/modes/base/unlock_ring.h"

namespace kv {

void BaseAdZone::ProcessEnterAction(CharacterActor& actor) {
    if (actor.HasTag(tags::kPlayer)) unlock_ring::Fill(*missionFill, {*this, &BaseAdZone::OfferAd}, m_duration);
}

// Switching the zone off lets the player out, so this also stops the ring of a zone that is taken away.
void BaseAdZone::ProcessExitAction(CharacterActor& actor) {
    if (actor.HasTag(tags::kPlayer)) CancelUnlock();
}

void BaseAdZone::CancelUnlock() { unlock_ring::Reset(*missionFill); }

void BaseAdZone::OfferAd() {
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_brainrot_item_in_map, {*this, &BaseAdZone::TryUnlock});
}

void BaseAdZone::OnUpdateAdAmount(int amount, int maxAmount) {
    m_adAmountText->SetText(Format("{0} / {1}", amount, maxAmount));
    // At 2 of 3 only the text changes; at 3 of 3 the celebration plays and the virtual `Unlocked`
    // runs.
    if (amount < maxAmount) return;
    if (Player::Instance) Player::Instance->BuySuccessParticle();
    AudioManager::Instance->PlayShot(AudioManager::Instance->clips.boughtSound);
    Unlocked();
}

void WeaponAdZone::OnCreate() { DataController::Instance->AddWeapon(*this); }

void WeaponAdZone::OnUpdateAdAmount(int amount, int maxAmount) {
    BaseAdZone::OnUpdateAdAmount(amount, maxAmount);
    // Tests for equality, so the swap happens on the count that reaches the maximum and not on one
    // beyond it.
    if (amount == maxAmount) Player::Instance->SwapWeapon(m_weaponName);
}

void WeaponAdZone::Unlocked() {
    BaseAdZone::Unlocked();
    // `WeaponAdCycler::Advance` reads this to drop the zone from the rotation for good.
    m_isBought = true;
}

void SkinAdZone::AssignSkin(int id) {
    // Stored before registering, because `ItemId` reports this field.
    m_id = id;
    DataController::Instance->AddSkin(*this);
    PlayerDataSetter::AssignModel(m_skinnedMesh, id);
    PlayerDataSetter::AssignWings(m_wings, id);
    // The counts start afresh with every launch, so only the stored list knows that this one was won before.
    if (DataController::IsSkinOwned(id)) Unlocked();
}

void SkinAdZoneManager::OnStart() {
    std::vector<int> available;
    for (int id = 0; id < std::ssize(DataController::Instance->shopData.shopItemData); ++id) {
        if (!DataController::IsSkinOwned(id)) available.push_back(id);
    }
    Random().Shuffle(available);
    // The shorter list sets the limit: with three pads and two skins lacking, the third pad is
    // given none.
    for (size_t i = 0; i < std::min(m_skinZones.size(), available.size()); ++i)
        m_skinZones[i]->AssignSkin(available[i]);
}

// The zones begin active, so that each hears of its weapon being unlocked in the store before it is first shown.
void WeaponAdCycler::OnStart() {
    // Counts every zone as on display, so that the first `SetDisplay` switches them all off.
    m_onDisplays = m_others;
    Start(Cycle());
}

Routine WeaponAdCycler::Cycle() {
    for (;;) {
        SetDisplay();
        co_await Seconds(float(Random().Int(120, 180)));
    }
}

void WeaponAdCycler::SetDisplay() {
    for (const Ref<WeaponAdZone>& zone : std::exchange(m_onDisplays, {})) zone->Self().SetActive(false);
    // The zones fill the slots from a random one and wrap round: of three slots, starting at 2,
    // the order is 2, 0, 1.
    const size_t first = Random().Int(0, int(m_slots.size()));
    bool slapperPlaced = false;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        WeaponAdZone* zone = Advance(slapperPlaced);
        if (!zone) return;
        slapperPlaced |= IsSlapper(zone);
        zone->Self().SetPosition(m_slots[(first + i) % m_slots.size()]->Position());
        zone->Self().SetActive(true);
        m_onDisplays.emplace_back(zone);
    }
}

// The cursor moves before it is read, and the modulo brings it back into range after bought zones
// are erased. One full turn without a match gives null, as does an empty list, for which the loop
// never divides by zero.
WeaponAdZone* WeaponAdCycler::Advance(bool skipSlappers) {
    std::erase_if(m_others, [](const Ref<WeaponAdZone>& zone) { return zone->IsBought(); });
    for (size_t tries = 0; tries < m_others.size(); ++tries) {
        m_currentOthersId = (m_currentOthersId + 1) % m_others.size();
        if (!skipSlappers || !IsSlapper(m_others[m_currentOthersId])) return m_others[m_currentOthersId].Get();
    }
    return nullptr;
}

bool WeaponAdCycler::IsSlapper(const Ref<WeaponAdZone>& zone) const {
    return std::ranges::find(m_slappers, zone) != m_slappers.end();
}

}  // namespace kv
