/*
 * Stocks a scene's shelves with sample gloves and turns a watched ad or a purchase made elsewhere
 * into a glove that is owned and worn. ShelfManager fills the shelves; a plate or the buy popup
 * then leads to UnlockGlove, which saves the glove, updates the inventory and the shelves that
 * show the same one, and raises m_buySucess. The listener set in SetGloveData answers that event
 * by dressing the player. The samples stay with the shelves, and characters wear clones of them.
 */
#include "game/slap/glove_shelf.h"

#include "engine/core/random.h"
#include "engine/ui/world_label.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/debug_logger.h"
#include "game/foundation/tags.h"
#include "game/slap/glove_popups.h"
#include "game/slap/slap_action.h"
#include "game/slap/slap_hud.h"
#include "game/startup/tracking_event.h"

namespace kv {
namespace {

void WearCopy(SlapAction& wearer, const GloveAbility& sample) {
    // Shelves that share a glove each raise their event during one unlock, so this can be reached
    // more than once for the same wearer.
    if (wearer.CheckAbilityOverlap(sample.m_abilityName)) return;
    Object& copy = sample.Self().Clone();
    // The sample is inactive and so is its clone, which has to be switched on before it is worn.
    copy.SetActive(true);
    wearer.SetGloveAbility(copy.Get<GloveAbility>());
}

void StoreAsCurrent(int gloveIndex) {
    PrefData::UserSetGlove(gloveIndex, true);
    DataController::UserCurGlove.Set(gloveIndex);
}

// Expects StoreAsCurrent to have run, since the selection is drawn from the stored glove. The row
// is added first so that it can be marked. Without a HUD or an inventory popup there is nothing to
// update.
void AddToInventory(int gloveIndex) {
    if (!SlapHud::Instance || !SlapHud::Instance->inventoryPopup) return;
    SlapHud::Instance->inventoryPopup->UnlockNewWeapon(gloveIndex);
    SlapHud::Instance->inventoryPopup->UpdateSelection();
}

}  // namespace

void DisplayInfo::SetName(std::string_view text) { m_name->SetText(text); }

void DisplayInfo::SetDes(std::string_view text) { m_description->SetText(text); }

void GloveShelf::SetGloveData(GloveAbility& ability, int gloveIndex) {
    m_ability = ability;
    m_abilityIndex = gloveIndex;
    if (ability.isWeaponGA) m_gloveMesh->SetLocalScale(ability.scaleInShelf);
    stick->SetActive(!ability.isWeaponGA);
    ability.AssignDisplayModel(*m_gloveMesh);
    if (ability.gloveParticle) particleGloveParent->Spawn(ability.gloveParticle);
    outlinable->m_color = ability.outLineColor;
    m_adIcon->SetActive(ability.m_adUnlock);
    m_buySucess.Listen(*this, [this] {
        DebugLogger::Log("success");
        // Only the plate passes a player in. An unlock through the popup or BuyGlove falls back to
        // the player's instance, and with neither the glove is saved but not worn.
        if (!m_player) m_player = PlayerSlapAction::m_instance;
        if (m_player) AssignDataToPlayer(*m_player);
    });
}

void GloveShelf::SetInfoData(DisplayInfo& info) {
    info.SetName(m_ability->m_abilityName);
    info.SetDes(m_ability->m_abilityDescription);
}

void GloveShelf::SetUnlockState(bool unlocked) {
    m_unlocked = unlocked;
    Self().SetActive(!unlocked);
}

bool GloveShelf::IsOnOffer() const {
    return !m_unlocked && m_ability->m_adUnlock && !(SlapHud::Instance && SlapHud::Instance->IsAdPopupOn());
}

void GloveShelf::AttemptAssignData(SlapAction& player) {
    if (!IsOnOffer()) return;
    // Kept before the ad starts, because the reward arrives later and the unlock then needs
    // someone to dress.
    m_player = player;
    AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_buy_glove_in_game, {*this, &GloveShelf::OnAdWatched});
}

void GloveShelf::OfferInPopup() {
    if (IsOnOffer() && SlapHud::Instance) SlapHud::Instance->SetBuy(*this);
}

void GloveShelf::OnAdWatched() {
    TrackingEvent::LogItemReward("rw_buy_in_map_weapon_", m_ability->m_abilityName);
    DataController::Instance->UpdateSlapAmount(m_ability->m_abilityName);
    UnlockGlove(false);
}

// The flag stops a loop. With 10 gloves and 12 shelves, shelves 0 and 10 show glove 0: unlocking
// shelf 10 calls HideSameShelf, which unlocks shelf 0 with true, and that call goes no further.
// With false the two would call each other without end.
void GloveShelf::UnlockGlove(bool isFromHideSameShelf) {
    SetUnlockState(true);
    StoreAsCurrent(m_abilityIndex);
    if (!isFromHideSameShelf) {
        AddToInventory(m_abilityIndex);
        ShelfManager::Instance->HideSameShelf(*this);
    }
    m_buySucess();
}

void GloveShelf::AssignDataToPlayer(SlapAction& wearer) const { WearCopy(wearer, *m_ability); }

void GloveSelectorPlate::ProcessEnterAction(CharacterActor& actor) {
    // Bots step on plates too, and must not start an ad for the player.
    if (auto* action = actor.Find<SlapAction>(); action && !actor.HasTag(tags::kBot))
        m_shelf->AttemptAssignData(*action);
}

void PlateManager::SetCurrentPlate(GloveSelectorPlate& plate) {
    // Without this return, choosing the same plate twice would paint it selected and then
    // unselected, as it is also the previous plate.
    if (m_currentPlate == &plate) return;
    plate.Get<MeshView>().m_material = m_selectedMat;
    if (m_currentPlate) m_currentPlate->Get<MeshView>().m_material = m_unselectedMat;
    m_currentPlate = plate;
}

// Stocked this early so that a mode can hand its bots gloves as it starts.
void ShelfManager::OnCreate() {
    constexpr float kPanelHeight = 3.25f;
    Instance = this;
    AdUnlocks::gloveUnlocked.Listen(*this, &ShelfManager::BuyGlove);
    for (size_t i = 0; i < m_shelves.size(); ++i) {
        GloveShelf& shelf = *m_shelves[i];
        // With 10 gloves, shelf 12 gets glove 2. A scene with shelves needs at least one ability,
        // or the remainder divides by zero.
        const int glove = int(i % m_abilities.size());
        shelf.SetGloveData(*m_abilities[glove], glove);
        if (m_infoPrefab)
            shelf.SetInfoData(shelf.Self().Spawn(m_infoPrefab, kUp * kPanelHeight, Yaw(180)).Get<DisplayInfo>());
        // Sets the state directly instead of through UnlockGlove, so stocking an owned glove
        // raises no event and leaves the current glove as it was.
        shelf.SetUnlockState(PrefData::UserGetGlove(glove));
    }
}

void ShelfManager::OnStart() {
    if (playerSlapAcion) WearCopy(*playerSlapAcion, *m_abilities.at(DataController::UserCurGlove.Get()));
}

void ShelfManager::BuyGlove(const std::string& abilityName) {
    const auto named = [&](const Ref<GloveAbility>& ability) { return ability->m_abilityName == abilityName; };
    const size_t glove = std::ranges::find_if(m_abilities, named) - m_abilities.begin();
    // The search ends at the list's size when no ability has that name, and the call is then
    // ignored.
    if (glove == m_abilities.size()) return;
    // The first round of shelves follows the glove order, so glove and shelf numbers agree there.
    // With 10 gloves and 6 shelves, glove 4 is on shelf 4, while glove 8 goes on to the lines
    // below.
    if (glove < m_shelves.size()) return m_shelves[glove]->UnlockGlove(false);

    // It has no shelf here, but it has been paid for.
    StoreAsCurrent(int(glove));
    AddToInventory(int(glove));
    if (playerSlapAcion) WearCopy(*playerSlapAcion, *m_abilities[glove]);
}

void ShelfManager::HideSameShelf(const GloveShelf& curShelf) {
    for (const Ref<GloveShelf>& shelf : m_shelves) {
        if (shelf != &curShelf && shelf->m_ability == curShelf.m_ability) shelf->UnlockGlove(true);
    }
}

bool ShelfManager::HasAbilityUnlocked(const GloveAbility& ability) const {
    return std::ranges::any_of(m_shelves,
                               [&](const auto& shelf) { return shelf->m_ability == &ability && shelf->IsUnlocked(); });
}

bool ShelfManager::HasShelfOnShow() const {
    return std::ranges::any_of(m_shelves,
                               [](const auto& shelf) { return !shelf->IsUnlocked() && shelf->Self().IsActive(); });
}

void ShelfManager::TutorSetup() {
    // A player who owns every glove on show has nothing to pick.
    if (!HasShelfOnShow()) return StepDone();
    for (const Ref<GloveShelf>& shelf : m_shelves) shelf->m_buySucess.Listen(*this, [this] { StepDone(); });
}

void ShelfManager::TutorDone() {
    // Removes the listeners that this step owns; the shelf's own listener, which dresses the
    // player, stays.
    for (const Ref<GloveShelf>& shelf : m_shelves) shelf->m_buySucess.Remove(*this);
}

// Nothing is saved as owned or current, so a bot can be dressed this way. An empty list leaves the
// wearer as it is.
void GiveRandomGlove(SlapAction& wearer, const std::vector<Ref<GloveShelf>>& shelves) {
    if (!shelves.empty()) Random().Pick(shelves)->AssignDataToPlayer(wearer);
}

}  // namespace kv
