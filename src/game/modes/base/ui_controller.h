#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "game/courses/mode_bases.h"
#include "game/foundation/enums.h"

namespace kv {

namespace ui {
class Fillable;
class Label;
}  // namespace ui
class BasePopup;
class CollectionPopup;
class WeaponController;

/// The context button: it buys, sells or steals the brainrot in reach.
class ButtonInteract : public Component {
public:
    Ref<ButtonEffectLogic> buttonInteract;
    Ref<ui::Label> titleText;
    Ref<ui::Label> priceText;
    Ref<Object> adsIcon;
    Event<ButtonInteractType> changed;  ///< for dressing it

    /// A price of 0 is not shown.
    void Init(ButtonInteractType type, int64_t price, bool isAds);

private:
    void OnCreate() override;
    void OnClick();

    ButtonInteractType typeInteract = ButtonInteractType::Default;
    bool _isAds = false;
};

/// Opens the laser door in reach, for an ad.
class ButtonUnlockDoor : public Component {
public:
    Ref<ButtonEffectLogic> buttonUnlockDoor;

private:
    void OnCreate() override;
};

/// The base mode's HUD: the cash, a notice for each change of it, and the buttons that open the popups.
class UIGamePlay : public Component {
public:
    Ref<ButtonEffectLogic> buttonCollection, buttonRebirth, buttonShop, buttonInventory;
    Ref<ButtonEffectLogic> buttonTeleportHome;
    Ref<ButtonEffectLogic> buttonAction;
    Ref<ui::Label> moneyText;
    std::vector<Ref<ui::Label>> txtNotifies;  ///< used in turn; each is hidden with its object

    /// Shows the cash, and `money` as earned or spent.
    void DisplayMoney(int64_t money, bool isEarn);
    /// Dropped when the next notice is still showing.
    void Notify(std::string_view text, Color color);
    void SetTeleportButton(bool shown);

private:
    void OnStart() override;
    void ShowCash();

    size_t _index = 0;
};

/// Shows the cooldown of the player's weapon.
class UIDeep : public Component {
public:
    Ref<ui::Fillable> m_fillImage;
    Ref<WeaponController> m_playerWeapon;

    /// Until the next frame, which shows the cooldown again.
    void SetFillImage(float fill);

private:
    void OnFrame() override;
};

/// The root of the base mode's screen.
class UIController : public Component {
public:
    static inline Ref<UIController> Instance;

    Ref<ButtonEffectLogic> buttonPause;
    Ref<UIGamePlay> uiGamePlay;
    Ref<CollectionPopup> collectionPopup;
    Ref<BasePopup> rebirthPopup, renamePopup, freeMoneyPopup, storePopup, inventoryPopup;
    Ref<Object> m_beeFilter;
    Ref<ButtonInteract> _buttonInteract;

    void SetBeeState(bool beed) { m_beeFilter->SetActive(beed); }
    void InitButtonInteract(ButtonInteractType type, int64_t price, bool isAds) {
        _buttonInteract->Init(type, price, isAds);
    }
    void SetButtonInteractState(bool shown) { _buttonInteract->Self().SetActive(shown); }

private:
    void OnCreate() override;
};

}  // namespace kv
