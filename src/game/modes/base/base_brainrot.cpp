/*
 * Takes a brainrot from the conveyor, through a purchase and the walk to a base, to a slot where
 * it can be sold or stolen. _brainrotState decides what an interaction does, _baseOwner is the
 * base it belongs to or is heading for, and _stealingOwner is the base taking it during a theft.
 * Movement is one tween on the object, and its completion triggers the next change. A sale or the
 * end of the conveyor returns the object to the pool.
 */
#include "game/modes/base/base_brainrot.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/waypoint_marker.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/consts.h"
#include "game/foundation/ui_notify.h"
#include "game/foundation/utils.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/brainrot_look.h"
#include "game/modes/base/brainrot_spawner_manager.h"
#include "game/modes/base/game_pool.h"
#include "game/modes/base/player.h"
#include "game/modes/base/ui_controller.h"

namespace kv {

namespace {

constexpr Vec3 kMarkerOffset{0, 1.3f, 0};

/// Of a theft that an ad has paid for.
float AlarmChance(int price) {
    // A price of 600,000 gives 0.5, and one of exactly 2,000,000 gives 0.1.
    if (price < 500'000) return 1;
    if (price < 1'000'000) return 0.5f;
    return price < 2'000'000 ? 0.2f : 0.1f;
}

}  // namespace

int64_t BaseBrainrot::GetBrainRotMutationPrice() const { return Utils::BrainRotPrice(price, _brainrotMutation); }

int BaseBrainrot::GetBrainRotProfit() const { return Utils::BrainRotProfit(profitMoney, _brainrotMutation); }

void BaseBrainrot::SetOwnedBase(BaseManager& base) { _baseOwner = base; }

void BaseBrainrot::ChangeMutation(Brainrot_Mutation mutation) {
    _brainrotMutation = mutation;
    m_look->Show(*this);
}

void BaseBrainrot::ChangeBrainrotState(Brainrot_State state) {
    // Set before the events below are raised, so their listeners already see the new state.
    _brainrotState = state;
    switch (state) {
        case Brainrot_State::ReturnPool:
            BrainrotSpawnerManager::Instance->RemoveBrainrotSpawned(*this);
            GamePool::Instance->ReturnBaseBrainrot(*this);
            OnBrainrotCheckList(*this);
            break;
        case Brainrot_State::Steal: OnBrainrotCheckList(*this); break;
        case Brainrot_State::MovingInConveyor: m_look->SetSeated(false); break;
        case Brainrot_State::InBase: m_look->SetSeated(true); break;
        case Brainrot_State::MovingToBase:
        case Brainrot_State::None: break;
    }
}

// A move left running on an inactive object could still reach its end and attach it to a base or
// return it to the pool.
void BaseBrainrot::OnDeactivated() { tween::Kill(Self()); }

void BaseBrainrot::LookAt(Vec3 point, bool isFreezeY) {
    // Levels the target with the object, so that it turns without tilting.
    if (isFreezeY) point.y = Position().y;
    Self().LookAt(point);
}

void BaseBrainrot::MovingConveyor(Vec3 end, Vec3 start) {
    ChangeBrainrotState(Brainrot_State::MovingInConveyor);
    Self().SetPosition(start);
    // Reached only if nobody buys it on the way, since a purchase starts another move and ends
    // this one.
    Moving(end, {*this, [this] { ChangeBrainrotState(Brainrot_State::ReturnPool); }});
}

void BaseBrainrot::Moving(Vec3 end, Callback<> onComplete) {
    // Without this the ride on the conveyor would go on beside the walk to the base.
    tween::Kill(Self());
    LookAt(end, true);
    // BySpeed makes baseSpeed a speed, not a duration: 12 units at a speed of 3 take 4 seconds.
    tween::Move(Self(), end, baseSpeed).BySpeed().SetEase(Ease::Linear).OnComplete(*this, std::move(onComplete));
}

InteractResult BaseBrainrot::Interact(BaseManager& baseOwner, bool isAds) {
    // One already walking to a base can still be bought, and then changes its owner and direction.
    if (_brainrotState == Brainrot_State::MovingInConveyor || _brainrotState == Brainrot_State::MovingToBase) {
        return Purchase(baseOwner);
    }
    if (_brainrotState != Brainrot_State::InBase) return InteractResult::None;

    if (_baseOwner == &baseOwner) {
        if (baseOwner.IsPlayer()) {
            AudioManager::Instance->PlayerSellBrainRot();
            // The price is read before Sell gives the object back to the pool.
            Player::Instance->CollectMoney(GetBrainRotMutationPrice());
        }
        Sell();
    } else {
        // DoneSteal checks this again, because the base may fill up while the brainrot is being
        // carried.
        if (baseOwner.CheckBaseFull()) return InteractResult::FullSlot;
        StartSteal(baseOwner, isAds);
    }
    return InteractResult::Done;
}

InteractResult BaseBrainrot::Purchase(BaseManager& buyer) {
    if (buyer.CheckBaseFull()) return InteractResult::FullSlot;
    // Money is the last check, so a full base costs nothing. For a buyer other than the player,
    // SpendMoney is not called at all.
    if (buyer.IsPlayer() && !Player::Instance->SpendMoney(GetBrainRotMutationPrice())) return InteractResult::NoMoney;
    ForceBuy(buyer);
    return InteractResult::BuyDone;
}

void BaseBrainrot::ForceBuy(BaseManager& base) {
    if (base.CheckBaseFull()) return;
    // The former owner has to drop it from its moving list before _baseOwner is overwritten, as
    // nothing here remembers that base afterwards.
    if (_baseOwner) _baseOwner->RemoveMovingBrainRot(*this);
    _baseOwner = base;
    Buy();
}

void BaseBrainrot::Buy() {
    ChangeBrainrotState(Brainrot_State::MovingToBase);
    _baseOwner->AddMovingBaseBrainRot(*this);
    Moving(_baseOwner->GetBaseCollectPos(), {*this, [this] { _baseOwner->AttachBrainrot(*this); }});
}

void BaseBrainrot::Arrive() {
    if (_brainrotState != Brainrot_State::MovingToBase) return;
    // Ends the walk early; the tween must go first, or its completion would attach the brainrot a
    // second time.
    tween::Kill(Self());
    _baseOwner->AttachBrainrot(*this);
}

void BaseBrainrot::Sell() {
    if (_brainrotState != Brainrot_State::InBase) return;
    // The slot is given up while _slot and _baseOwner still describe it, before the object goes to
    // the pool.
    _baseOwner->SellBrainrot(_slot);
    ChangeBrainrotState(Brainrot_State::ReturnPool);
}

void BaseBrainrot::StartSteal(BaseManager& baseManager, bool isAds) {
    ChangeBrainrotState(Brainrot_State::Steal);
    // Without an ad the alarm is certain and no number is drawn. With one, the chance follows the
    // plain price, leaving the mutation out.
    if (!isAds || Random().Float() <= AlarmChance(price)) OnBrainrotStolen(*this);
    _stealingOwner = baseManager;
    // The slot is only marked as taken. _baseOwner and _slot keep their values during the theft,
    // which is what lets InterruptSteal bring the brainrot back.
    _baseOwner->BrainrotTaken(_slot, true);
    baseManager.TakeBrainrot(*this);
}

void BaseBrainrot::InterruptSteal() {
    _stealingOwner = nullptr;
    ChangeBrainrotState(Brainrot_State::InBase);
    OnBrainrotReturn(*this);
    _baseOwner->BrainrotTaken(_slot, false);
    _baseOwner->RetakeBrainrot(*this);
}

void BaseBrainrot::DoneSteal() {
    // Needs a theft in progress, as _stealingOwner is dereferenced unchecked. The reference
    // outlives the reset of that field below.
    BaseManager& thief = *_stealingOwner;
    if (thief.CheckBaseFull()) {
        if (thief.IsPlayer()) UINotify::Instance->Notify(Consts::Notify_FullSlot);
        return InterruptSteal();
    }
    _stealingOwner = nullptr;
    OnBrainrotStolenSuccess(*this);
    // The victim's slot is cleared before the thief attaches the brainrot, while _baseOwner and
    // _slot still point to the victim's base.
    _baseOwner->LoseBrainrot(_slot);
    thief.AttachBrainrot(*this);
}

// Follows the same cases as Interact, so that the button offers what a press will do; a change to
// one needs the same change in the other.
void BaseBrainrot::InitInteract(const BaseManager& baseOwner) const {
    UIController& screen = *UIController::Instance;
    screen.SetButtonInteractState(_brainrotState != Brainrot_State::None);
    if (_brainrotState == Brainrot_State::MovingInConveyor || _brainrotState == Brainrot_State::MovingToBase) {
        screen.InitButtonInteract(ButtonInteractType::Buy, GetBrainRotMutationPrice(), false);
    } else if (_brainrotState == Brainrot_State::InBase && _baseOwner == &baseOwner) {
        screen.InitButtonInteract(ButtonInteractType::Sell, GetBrainRotMutationPrice(), false);
    } else if (_brainrotState == Brainrot_State::InBase) {
        screen.InitButtonInteract(ButtonInteractType::Steal, 0, NeedsAdToSteal());
    }
}

void BaseBrainrot::WayPointSet(ui::WaypointMarker& waypoint) const {
    waypoint.m_target = Self();
    waypoint.m_worldOffset = kMarkerOffset;
}

}  // namespace kv
