/*
 * Lists the brainrots and laser doors within the player's reach, fed by one trigger volume, and
 * points an indicator at the front of each list. Changes to the brainrot list, the player's state
 * or the target's state end in ShowTarget, which sets the context button up again. Interact lets
 * the target decide what happens and turns the result into a removal, a notice or a popup. Cash
 * goes to the stored data first and to the HUD second.
 */
#include "game/modes/base/player.h"

#include <algorithm>

#include "engine/physics/queries.h"
#include "engine/render/particles.h"
#include "engine/ui/waypoint_marker.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/base_popup.h"
#include "game/foundation/button_effect_logic.h"
#include "game/foundation/consts.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/tags.h"
#include "game/foundation/trigger_relays.h"
#include "game/foundation/ui_notify.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/brainrot_tutorial.h"
#include "game/modes/base/game_pool.h"
#include "game/modes/base/ui_controller.h"
#include "game/startup/rate_prompt.h"

namespace kv {

namespace {

constexpr float kBetweenWarningSounds = 4;  // seconds

UIGamePlay& Hud() { return *UIController::Instance->uiGamePlay; }

}  // namespace

void DoorInteract::Interact() { baseManager->UnlockDoor(); }

// Switching a door off counts as leaving reach. The player may not exist by then, hence the check.
void DoorInteract::OnDeactivated() {
    if (Player::Instance) Player::Instance->RemoveDoorInteract(*this);
}

void Player::OnCreate() {
    CharacterStatus::OnCreate();
    Instance = this;
    interactTriggerBox->onTriggerEnter.Listen(*this, &Player::OnReachEntered);
    interactTriggerBox->onTriggerExit.Listen(*this, &Player::OnReachLeft);
    // A theft makes the target null without touching the list, so the button has to be set up
    // again whenever the state changes.
    OnPlayerStateChanged.Listen(*this, &Player::ShowTarget);
}

Routine Player::SetUpBase() {
    co_await Until(&GamePool::poolInit);
    m_base->InitBrainrotBase(true);
    // The save listens only after the base is set up, so what that call raises before returning is
    // not written back. A sale stores -1 in the slot.
    m_base->onBrainrotSold.Listen(*this, [](int slot) { PrefData::UserSetBrainrotBase(slot, -1); });
    m_base->onBrainrotBuy.Listen(*this, [](int slot, BaseBrainrot& brainrot) {
        PrefData::UserSetBrainrotBase(slot, brainrot.id, brainrot.GetBrainrotMutation());
    });
    Hud().buttonTeleportHome->onClick.Listen(*this, [this] {
        AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_brainrot_teleport_home,
                                                {*this, &Player::TeleportToBase});
    });
}

void Player::OnReachEntered(Collider& other) {
    if (auto* brainrot = other.HasTag(tags::kBrainrot) ? other.Find<BaseBrainrot>() : nullptr) {
        // The line runs from the eyes to the collider's centre, and only on entry: a brainrot
        // refused here gets another chance when it enters the trigger again.
        const bool behindWall =
            physics::CastLine(lockPos->Position(), other.WorldBounds().Center(), {kBlockingLayers}).has_value();
        if (!behindWall) AddBrainrot(*brainrot);
    } else if (auto* door = other.HasTag(tags::kLaserDoor) ? other.Find<DoorInteract>() : nullptr) {
        AddDoorInteract(*door);
    }
}

void Player::OnReachLeft(Collider& other) {
    if (auto* brainrot = other.Find<BaseBrainrot>()) RemoveBrainrot(*brainrot);
    if (auto* door = other.Find<DoorInteract>()) RemoveDoorInteract(*door);
}

void Player::AddBrainrot(BaseBrainrot& brainrot) {
    using enum Brainrot_State;
    const Brainrot_State state = brainrot.BrainrotState();
    if (IsStealing() || state == Steal || state == None || state == ReturnPool) return;
    if (state == MovingToBase && CheckBase(brainrot.GetOwnedBase())) return;
    if (std::ranges::count(_brainrotInteract, &brainrot) > 0) return;

    _brainrotInteract.emplace_back(brainrot);
    // Lets the brainrot withdraw itself without a trigger exit. The duplicate check above keeps
    // this to one listener for each listed brainrot.
    brainrot.OnBrainrotCheckList.Listen(*this, &Player::RemoveBrainrot);
    ShowTarget();
}

void Player::RemoveBrainrot(BaseBrainrot& brainrot) {
    if (std::erase(_brainrotInteract, &brainrot) == 0) return;
    brainrot.OnBrainrotCheckList.Remove(*this);
    ShowTarget();
}

// The first to enter wins, not the nearest: with A listed before B, B becomes the target once A is
// removed.
BaseBrainrot* Player::Target() const {
    return IsStealing() || _brainrotInteract.empty() ? nullptr : _brainrotInteract.front().Get();
}

void Player::ShowTarget() {
    const BaseBrainrot* target = Target();
    waypointIndicator->m_hidden = !target;
    if (!target) return;
    m_offeredFor = target->BrainrotState();
    target->InitInteract(*m_base);
    target->WayPointSet(*waypointIndicator);
}

// Polls the target's state; ShowTarget stores the new one, so a change sets the button up once,
// not on every frame.
void Player::OnFrame() {
    // One that a rival bought may be seated while in reach: it must then be stolen, not bought.
    if (const BaseBrainrot* target = Target(); target && target->BrainrotState() != m_offeredFor) ShowTarget();
}

// The target is taken before it acts, since Target() is null once a theft has started. A full base
// or too little money keeps it listed, so the player can try again.
void Player::Interact(bool isAds) {
    BaseBrainrot* target = Target();
    if (!target) return;
    switch (target->Interact(*m_base, isAds)) {
        case InteractResult::BuyDone: OnBought(*target); [[fallthrough]];
        case InteractResult::Done: RemoveBrainrot(*target); break;
        case InteractResult::FullSlot: UINotify::Instance->Notify(Consts::Notify_FullSlot); break;
        case InteractResult::NoMoney: UIController::Instance->freeMoneyPopup->Show(); break;
        case InteractResult::None:
        case InteractResult::Fail: break;
    }
}

void Player::OnBought(const BaseBrainrot& brainrot) {
    AudioManager::Instance->PlayBrainRotSound(brainrot.id, true);
    BuySuccessParticle();
    AdsAdapter::Instance->ShowInterstitialAdsBreak(AdPlacement::inter_brainrot_buy);
    BrainrotTutorialManager::CheckTutorialList(TutorialTask::Buy);
    if (BrainrotTutorialManager::Instance) BrainrotTutorialManager::Instance->TutorialBuy();
    if (!DataController::UserRateShowed.Get()) RERozu::ShowRate();
}

void Player::AddDoorInteract(DoorInteract& door) {
    if (std::ranges::count(_doorInteracts, &door) == 0) _doorInteracts.emplace_back(door);
    ShowDoor();
}

void Player::RemoveDoorInteract(DoorInteract& door) {
    if (std::erase(_doorInteracts, &door) > 0) ShowDoor();
}

void Player::ShowDoor() {
    unlockDoorIndicator->m_hidden = _doorInteracts.empty();
    if (!_doorInteracts.empty()) unlockDoorIndicator->m_target = _doorInteracts.front()->Self();
}

void Player::Player_UnlockDoor() {
    if (!_doorInteracts.empty()) _doorInteracts.front()->Interact();
}

void Player::CollectMoney(int64_t money) {
    const int64_t cash = DataController::UserMoney.Get();
    // Caps the sum instead of overflowing: with 10 left below INT64_MAX, a gain of 50 adds 10,
    // though the HUD is given 50. Negative cash counts as 0 here, as subtracting it would itself
    // overflow.
    DataController::UserMoney.Set(cash + std::min(money, INT64_MAX - std::max<int64_t>(cash, 0)));
    Hud().DisplayMoney(money, true);
}

bool Player::SpendMoney(int64_t money) {
    if (DataController::UserMoney.Get() < money) return false;
    DataController::UserMoney.Set(DataController::UserMoney.Get() - money);
    Hud().DisplayMoney(money, false);
    return true;
}

// The row is that of the new count, so a first rebirth reads row 1. Lock time and money bonus add
// up over rebirths, while cash is replaced by the row's starting sum.
void Player::PlayerRebirth() {
    const int count = DataController::UserRebirth.Get() + 1;
    const Rebirth& row = DataController::Instance->Data_GetRebirth(count);
    DataController::UserRebirth.Set(count);
    DataController::UserLockTime.Set(DataController::UserLockTime.Get() + row.timeBaseLockBonus);
    DataController::UserMoney.Set(row.startMoney);
    DataController::UserBonusMoney.Set(DataController::UserBonusMoney.Get() + row.multiMoneyBonus);
    Hud().DisplayMoney(row.startMoney, true);
    hittable->ToggleShield();
    m_base->ClearBase();
}

void Player::WarningBrainRotStolen() {
    UINotify::Instance->Notify(Consts::Notify_Stolen, UINotify::kWarning);
    // Reads and closes the gate in one step. Thefts at 0, 2 and 5 seconds give three notices, but
    // sound at 0 and 5 only.
    if (!std::exchange(_canWarningSound, false)) return;
    AudioManager::Instance->WarningStolenSound();
    AfterReal(kBetweenWarningSounds, [this] { _canWarningSound = true; });
}

void Player::BuySuccessParticle() {
    for (const Ref<Particles>& particle : buySuccessParticle) particle->Play();
}

void Player::SetCurrentInsideBase(BaseManager* base) {
    // Drops the previous base while ForeignBase() still answers for it; otherwise its closing
    // would go on changing the button.
    if (ForeignBase()) ForeignBase()->OnBaseClosed.Remove(*this);
    if (base) base->OnBaseClosed.Listen(*this, &Player::SetTeleportButton);
    Hud().SetTeleportButton(base && base->IsLocked());
    CharacterStatus::SetCurrentInsideBase(base);
}

void Player::SetTeleportButton(BaseManager&, bool isClosed) { Hud().SetTeleportButton(isClosed); }

}  // namespace kv
