/*
 * Lets a seated brainrot earn cash second by second and pays it out when the player steps on the
 * plate. `Init` seats a brainrot, `OnFrame` adds to the earned sum, and `OnZoneEnter` pays that
 * sum together with the offline cash. `OfferOfflineCash` has to follow `Init`, because
 * `AttachBrainrot` hides the offline label and sets the profit that the offer is reckoned from.
 */
#include "game/modes/base/base_slot.h"

#include <map>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/ui/world_label.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/consts.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/tags.h"
#include "game/foundation/utils.h"
#include "game/modes/base/base_brainrot.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/brainrot_tutorial.h"
#include "game/modes/base/game_pool.h"
#include "game/modes/base/player.h"

namespace kv {

namespace {

/// The offline cash still to be collected from each of the player's slots. It outlasts the scene, so that going home
/// and back neither mints that cash again nor loses it.
PerRun<std::map<int, int64_t>> offlineCashLeft;

}  // namespace

void BaseSlot::Init(int index, int id, Brainrot_Mutation mutation, BaseManager& base) {
    slotID = index;
    statGroup->SetActive(false);
    if (id == -1) return;

    BaseBrainrot& brainrot = GamePool::Instance->GetBaseBrainrot(id);
    // The mutation is set before `AttachBrainrot`, which reads the profit once and keeps it.
    brainrot.Init(mutation);
    brainrot.SetOwnedBase(base);
    brainrot.Self().SetActive(true);
    AttachBrainrot(brainrot);
}

void BaseSlot::OfferOfflineCash(int newMinutes) {
    // A reference into the map, so the addition below is remembered for the next visit; a slot not
    // met before starts at 0.
    int64_t& left = (*offlineCashLeft)[slotID];
    // A minute away pays what one second of play does: 30 minutes at 50 a second add 1500.
    if (!IsEmpty()) left += newMinutes * Income();
    _offlineMoneyEarned = left;
    offlineProfitText->SetText(Format(Consts::offlineCash, Utils::GetNumberAroundString(_offlineMoneyEarned)));
    offlineProfitText->Self().SetActive(_offlineMoneyEarned > 0);
}

void BaseSlot::AttachBrainrot(BaseBrainrot& brainrot) {
    _brainrot = brainrot;
    _profit = brainrot.GetBrainRotProfit();
    // A newcomer starts its own second instead of finishing that of the one before.
    _timer = 0;
    SetBrainrotAvailable(true);
    offlineProfitText->Self().SetActive(false);
    ConnectBrainrotToPlate(brainrot);
    brainrot.SetSlotBase(slotID);
    brainrot.ChangeBrainrotState(Brainrot_State::InBase);
}

void BaseSlot::SellBrainrot() {
    _brainrot = nullptr;
    SetBrainrotAvailable(false);
}

void BaseSlot::SetBrainrotAvailable(bool available) {
    isUpdating = available;
    statGroup->SetActive(available);
}

void BaseSlot::ConnectBrainrotToPlate(BaseBrainrot& brainrot) {
    brainrot.Self().SetParent(&Self());
    brainrot.Self().SetPosition(pedestal->Position());
    brainrot.LookAt(statGroup->Position(), true);
}

int BaseSlot::GetBrainRotID() const { return _brainrot ? _brainrot->id : -1; }

int BaseSlot::GetBrainRotPrice() const { return _brainrot ? _brainrot->price : 0; }

Brainrot_Rarity BaseSlot::GetBrainRotRarity() const {
    return _brainrot ? _brainrot->brainrotRarity : Brainrot_Rarity::Common;
}

int64_t BaseSlot::Income() const {
    constexpr float kMostIncome = 1e12f;  // a second; a damaged multiplier must not overflow the plate
    // Clamped before the cast, since converting a float beyond the range of `int64_t` is
    // undefined. A profit of 40 with a multiplier of 1.5 gives 60.
    return int64_t(std::clamp(DataController::UserBonusMoney.Get() * float(_profit), 0.0f, kMostIncome));
}

void BaseSlot::OnFrame() {
    if (!isUpdating) return;
    _timer += Time::Delta();
    if (_timer <= 1) return;
    // Starts again from 0, so a long frame of 3 seconds pays once.
    _timer = 0;
    SetMoneyEarned(_moneyEarned + Income());
}

void BaseSlot::SetMoneyEarned(int64_t money) {
    _moneyEarned = money;
    earnMoneyText->SetText(Utils::FormatPriceText(money, TypeTextDisplayBrainRot::Price));
}

void BaseSlot::OnZoneEnter(Collider& other) {
    // Offline cash alone does not pay out; it waits until the plate has earned something too.
    if (!other.HasTag(tags::kPlayer) || _moneyEarned == 0) return;
    BrainrotTutorialManager::CheckTutorialList(TutorialTask::Collect);
    if (IsEmpty()) return;

    AudioManager::Instance->PlayCollectCash();
    m_collectParticle->Play();
    Player::Instance->CollectMoney(_moneyEarned + _offlineMoneyEarned);
    SetMoneyEarned(0);
    // When there was offline cash, the map entry has to be cleared along with the member, or the
    // next `OfferOfflineCash` would offer the paid sum again.
    if (_offlineMoneyEarned == 0) return;
    (*offlineCashLeft)[slotID] = _offlineMoneyEarned = 0;
    offlineProfitText->Self().SetActive(false);
}

}  // namespace kv
