#pragma once

#include "engine/ui/graphics.h"
#include "game/foundation/button_effect_logic.h"

namespace kv {

class BuyPopup;
class GloveShelf;
class InventoryPopupGlove;
class SlapShopPopup;

/// What a press of the attack button does.
enum class AttackStyle {
    Slap,            ///< the glove's power has a button of its own
    SlapAndAbility,  ///< a slap, and with it the power if that is ready
    AbilityOrSlap,   ///< the power of a glove that has one; any other slaps
};

/// The part of a mode's screen that works the player's glove. It sits beside the mode's screen manager.
class SlapHud : public Component {
public:
    static inline Ref<SlapHud> Instance;

    AttackStyle m_style = AttackStyle::Slap;
    Ref<ButtonEffectLogic> m_attackButton;
    Ref<ui::Fillable> fillAttackImage;
    Ref<BuyPopup> m_buyPopup;

    // Each of these pairs is optional.
    Ref<ButtonEffectLogic> m_abilityButton;
    Ref<ui::Fillable> m_abilityImage;
    Ref<ButtonEffectLogic> m_inventoryBtn;
    Ref<InventoryPopupGlove> inventoryPopup;
    Ref<ButtonEffectLogic> storeBtn;
    Ref<SlapShopPopup> slapShopPopup;

    void PlayerAttack();
    void PlayerAbility();
    void SetAbilityVisibility(bool isVisible) { m_abilityButton->Self().SetActive(isVisible); }
    bool IsAdPopupOn() const;
    void SetBuy(GloveShelf& shelf);

private:
    void OnCreate() override;
    void OnFrame() override;
    bool TrySlap();
    static void TryAbility(ui::Fillable& fill);
    static void CountDownAttack(float timeAttackCD, ui::Fillable& image);
};

}  // namespace kv
