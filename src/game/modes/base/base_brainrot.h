#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "game/courses/mode_bases.h"
#include "game/foundation/enums.h"

namespace kv {

namespace ui {
class WaypointMarker;
}
class BrainrotLook;

enum class Brainrot_State {
    ReturnPool,
    MovingInConveyor,
    MovingToBase,  ///< bought, and walking to its owner; anyone may still buy it
    InBase,
    Steal,  ///< carried by a thief
    None,   ///< on show at a lucky block
};

/// A collectible creature. It rides the belt, is bought, earns in a slot, and is sold or stolen. All of them come from
/// the `GamePool` and go back to it.
class BaseBrainrot : public BaseInteract {
public:
    int id = 0;  ///< its place in the brainrot table
    std::string brainRotName;
    Brainrot_Rarity brainrotRarity = Brainrot_Rarity::Common;
    int price = 0;           ///< before any mutation
    int profitMoney = 0;     ///< a second, before any mutation
    float baseSpeed = 1.5f;  ///< metres a second
    Ref<BrainrotLook> m_look;

    Event<BaseBrainrot&> OnBrainrotStolen;         ///< a theft began and the alarm sounded
    Event<BaseBrainrot&> OnBrainrotReturn;         ///< a theft was interrupted
    Event<BaseBrainrot&> OnBrainrotStolenSuccess;  ///< a theft was delivered
    Event<BaseBrainrot&> OnBrainrotCheckList;      ///< it can no longer be used: it is in the pool, or being stolen
    Event<> OnRecalled;                            ///< whoever carries it must let go

    void Init(Brainrot_Mutation mutation) { ChangeMutation(mutation); }
    void ChangeMutation(Brainrot_Mutation mutation);
    void ChangeBrainrotState(Brainrot_State state);

    int GetBrainrotID() const { return id; }
    int Price() const { return price; }
    /// What it is bought and sold for.
    int64_t GetBrainRotMutationPrice() const;
    int GetBrainRotProfit() const;
    Brainrot_Rarity GetBrainRotRarity() const { return brainrotRarity; }
    Brainrot_Mutation GetBrainrotMutation() const { return _brainrotMutation; }
    Brainrot_State BrainrotState() const { return _brainrotState; }
    bool CheckBrainrotState(Brainrot_State state) const { return _brainrotState == state; }
    bool NeedsAdToSteal() const { return brainrotRarity > Brainrot_Rarity::Rare; }
    int SlotId() const { return _slot; }
    void SetSlotBase(int slot) { _slot = slot; }
    /// Meaningful only while it is walking home, seated or being stolen.
    BaseManager* GetOwnedBase() const { return _baseOwner.Get(); }
    void SetOwnedBase(BaseManager& base);
    /// The thief's base, while it is carried.
    BaseManager* StealingOwner() const { return _stealingOwner.Get(); }

    /// Rides from `start` to `end`, and goes back to the pool there.
    void MovingConveyor(Vec3 end, Vec3 start);
    void Moving(Vec3 end, Callback<> onComplete);
    void LookAt(Vec3 point, bool isFreezeY);

    using BaseInteract::Interact;
    /// Buys, sells or steals for that base, as its state has it. Rivals pay nothing and are paid nothing.
    InteractResult Interact(BaseManager& baseOwner, bool isAds) override;
    /// Makes the context button offer what `Interact` would do for the player's base.
    void InitInteract(const BaseManager& baseOwner) const;
    void WayPointSet(ui::WaypointMarker& waypoint) const;

    /// A purchase without payment; nothing when the base is full.
    void ForceBuy(BaseManager& base);
    /// Ends its walk home at once, seated, as though it had walked all the way.
    void Arrive();
    /// Nothing unless it is seated.
    void Sell();
    /// `baseManager` is the thief's. An ad may keep the alarm quiet, the likelier the dearer the brainrot.
    void StartSteal(BaseManager& baseManager, bool isAds);
    void InterruptSteal();
    /// Changes owner, or goes back to its own when the thief's base has filled up meanwhile.
    void DoneSteal();

private:
    void OnDeactivated() override;
    InteractResult Purchase(BaseManager& buyer);
    void Buy();

    Brainrot_State _brainrotState = Brainrot_State::ReturnPool;
    Brainrot_Mutation _brainrotMutation = Brainrot_Mutation::Default;
    int _slot = -1;
    Ref<BaseManager> _baseOwner;
    Ref<BaseManager> _stealingOwner;
};

}  // namespace kv
