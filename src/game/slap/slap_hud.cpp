/*
 * Passes presses of the buttons to the player's `PlayerSlapAction` and shows the wait on a fill
 * image that empties evenly. `m_style` decides whether the attack button slaps, uses the glove's
 * power, or does both. The action itself decides what is ready; the images only show it.
 */
#include "game/slap/slap_hud.h"

#include "engine/tween/tween.h"
#include "game/slap/glove_popups.h"
#include "game/slap/slap_action.h"

namespace kv {

void SlapHud::OnCreate() {
    Instance = this;
    // A blow must not wait for the finger to lift.
    m_attackButton->onDown.Listen(*this, &SlapHud::PlayerAttack);
    if (m_abilityButton) m_abilityButton->onDown.Listen(*this, &SlapHud::PlayerAbility);
    if (m_inventoryBtn) m_inventoryBtn->onClick.Listen(*inventoryPopup, &InventoryPopupGlove::Show);
    if (storeBtn) storeBtn->onClick.Listen(*slapShopPopup, &SlapShopPopup::Show);
}

// The button is dimmed for a glove without a power.
void SlapHud::OnFrame() {
    const PlayerSlapAction* action = PlayerSlapAction::m_instance.Get();
    if (m_abilityButton && action) m_abilityButton->SetInteractable(action->GetAbilityCooldown() > 0);
}

void SlapHud::PlayerAttack() {
    PlayerSlapAction& action = *PlayerSlapAction::m_instance;
    // A cooldown above zero marks a glove with a power. While that power is not ready the press
    // does nothing, and does not fall back to a slap.
    if (m_style == AttackStyle::AbilityOrSlap && action.GetAbilityCooldown() > 0) return TryAbility(*fillAttackImage);
    // The power goes only with a slap that has begun, so a press during the slap's cooldown sets
    // off neither.
    if (TrySlap() && m_style == AttackStyle::SlapAndAbility && action.CanAbility()) action.StartAbility();
}

void SlapHud::PlayerAbility() { TryAbility(*m_abilityImage); }

bool SlapHud::TrySlap() {
    PlayerSlapAction& action = *PlayerSlapAction::m_instance;
    if (!action.m_canHit) return false;
    action.StartHit();
    CountDownAttack(action.GetSlapCooldown(), *fillAttackImage);
    return true;
}

void SlapHud::TryAbility(ui::Fillable& fill) {
    PlayerSlapAction& action = *PlayerSlapAction::m_instance;
    if (!action.CanAbility()) return;
    action.StartAbility();
    CountDownAttack(action.GetAbilityCooldown(), fill);
}

void SlapHud::CountDownAttack(float timeAttackCD, ui::Fillable& image) {
    // A countdown still running would go on pulling at the same fill.
    tween::Kill(image);
    image.SetFill(1);
    tween::FillTo(image, 0, timeAttackCD).SetEase(Ease::Linear);
}

bool SlapHud::IsAdPopupOn() const { return m_buyPopup && m_buyPopup->Self().IsActiveSelf(); }

void SlapHud::SetBuy(GloveShelf& shelf) { m_buyPopup->SetBuy(shelf); }

}  // namespace kv
