/*
 * Wires the buttons of the base mode's screen to what they do and writes the cash, notices and
 * weapon cooldown onto it. `UIController` publishes itself as `Instance` in `OnCreate`, and
 * `UIGamePlay::OnStart` reads the popups from it, so that instance has to exist before the HUD
 * starts. The context button keeps the type and ad flag from its last `Init` and passes each press
 * to the player, directly or as the reward of a video.
 */
#include "game/modes/base/ui_controller.h"

#include "engine/ui/graphics.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/button_effect_logic.h"
#include "game/foundation/consts.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/utils.h"
#include "game/home/home_ui_controller.h"
#include "game/modes/base/base_popups.h"
#include "game/modes/base/brainrot_tutorial.h"
#include "game/modes/base/player.h"
#include "game/startup/rate_prompt.h"
#include "game/weapons/weapon_controller.h"

namespace kv {

namespace {

constexpr float kNoticeSeconds = 1.5f;

std::string Dollars(int64_t money) { return Utils::FormatPriceText(money, TypeTextDisplayBrainRot::Price); }

}  // namespace

void UIController::OnCreate() {
    Instance = this;
    buttonPause->onClick.Listen(*this, [] { HomeUIController::Instance->OpenSetting(true); });
}

void ButtonInteract::OnCreate() { buttonInteract->onClick.Listen(*this, &ButtonInteract::OnClick); }

// For a type other than Buy, Sell or Steal the title keeps its previous text. `changed` fires
// last, so its listeners find the title, price and ad icon already set.
void ButtonInteract::Init(ButtonInteractType type, int64_t price, bool isAds) {
    typeInteract = type;
    _isAds = isAds;
    adsIcon->SetActive(isAds);
    priceText->Self().SetActive(price != 0);
    priceText->SetText(Dollars(price));
    if (type == ButtonInteractType::Buy) titleText->SetText(Consts::Buy);
    if (type == ButtonInteractType::Sell) titleText->SetText(Consts::Sell);
    if (type == ButtonInteractType::Steal) titleText->SetText(Consts::Steal);
    changed(type);
}

void ButtonInteract::OnClick() {
    // Read first: using one brainrot sets the button up for the next in reach.
    const bool stealing = typeInteract == ButtonInteractType::Steal;
    if (_isAds) {
        // Runs as the video's reward, so `Interact(true)` is what tells the player that the ad has
        // paid.
        const auto steal = [] {
            Player::Instance->Interact(true);
            if (!DataController::UserRateShowed.Get()) RERozu::ShowRate();
        };
        AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_brainrot_steal_brainrot, {*this, steal});
    } else {
        Player::Instance->Interact(false);
    }
    if (stealing) BrainrotTutorialManager::CheckTutorialList(TutorialTask::Steal);
}

void ButtonUnlockDoor::OnCreate() {
    buttonUnlockDoor->onClick.Listen(*this, [] {
        // The player is looked up at each press, so it need not exist yet when the button is
        // created.
        AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_brainrot_unlock_base_enemy,
                                                {*Player::Instance, &Player::Player_UnlockDoor});
    });
}

void UIGamePlay::OnStart() {
    ShowCash();
    const auto opens = [](ButtonEffectLogic& button, Ref<BasePopup> popup) {
        // A popup that is not assigned leaves its button without an action.
        if (popup) button.onClick.Listen(*popup, &BasePopup::Show);
    };
    const UIController& screen = *UIController::Instance;
    opens(*buttonCollection, screen.collectionPopup);
    opens(*buttonRebirth, screen.rebirthPopup);
    opens(*buttonShop, screen.storePopup);
    opens(*buttonInventory, screen.inventoryPopup);
    // Read once, at the start: a later change of the setting does not add or remove the listener.
    if (PrefData::on_off_bonus_inter.Get()) {
        buttonAction->onClick.Listen(
            *this, [] { AdsAdapter::Instance->ShowInterstitialAdsBreak(AdPlacement::inter_bonus_attack); });
    }
}

void UIGamePlay::ShowCash() { moneyText->SetText(Dollars(DataController::UserMoney.Get())); }

// The total comes from the saved money, so the caller has to store the new balance first. `money`
// is only the text of the notice, green for earned and red for spent.
void UIGamePlay::DisplayMoney(int64_t money, bool isEarn) {
    ShowCash();
    Notify(Dollars(money), isEarn ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
}

void UIGamePlay::Notify(std::string_view text, Color color) {
    const Ref<ui::Label> notice = txtNotifies[_index];
    // The labels take turns, so a busy next label means that all are in use. With three labels, a
    // fourth notice inside 1.5 seconds is dropped.
    if (notice->Self().IsActiveSelf()) return;
    notice->SetText(text);
    notice->SetColor(color);
    notice->Self().SetActive(true);
    notice->Self().SetSiblingIndex(0);
    _index = (_index + 1) % txtNotifies.size();
    // Holds its own reference to the label, because `_index` has already moved on.
    AfterReal(kNoticeSeconds, [notice] { notice->Self().SetActive(false); });
}

void UIGamePlay::SetTeleportButton(bool shown) { buttonTeleportHome->Self().SetActive(shown); }

void UIDeep::SetFillImage(float fill) { m_fillImage->SetFill(fill); }

void UIDeep::OnFrame() { m_fillImage->SetFill(m_playerWeapon->GetCurrentWeaponCooldown()); }

}  // namespace kv
