#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/foundation/enums.h"

namespace kv {

namespace ui {
class WorldLabel;
}
class BaseBrainrot;
class BaseInfoTrigger;
class BaseSlot;
class CharacterActor;
class Collider;
class Particles;
class Reward_BaseSlot;
struct SlotRecord;
class TriggerBox;

/// One character's base: its slots, the brainrots walking to it or being carried off, and its door. The player's is
/// rebuilt from the save at every load; a rival's is made up.
class BaseManager : public Component {
public:
    std::vector<Ref<BaseSlot>> baseSlots;      ///< the ground floor; more are appended as they open
    std::vector<Ref<BaseSlot>> _baseSlots2nd;  ///< in opening order
    std::vector<Ref<Reward_BaseSlot>> rewardSlot;
    Ref<Object> baseCollectPos;  ///< bought brainrots walk here, and thieves deliver here
    Ref<Object> floor2Nd;
    Ref<Object> blocker;     ///< bars the way up
    Ref<Object> m_computer;  ///< where a rival goes to lock the door
    Ref<BaseInfoTrigger> m_baseInfoTrigger;

    std::vector<Ref<TriggerBox>> triggerLockedBox;  ///< the lock pads
    std::vector<Ref<Collider>> lockedCollider;
    std::vector<Ref<Object>> lockedDisplay;
    std::vector<Ref<ui::WorldLabel>> lockedTimerText;
    std::vector<Ref<Particles>> lockedParticle;
    std::vector<Ref<Particles>> confettiParticles;
    Ref<ui::WorldLabel> bonusText;
    Ref<ui::WorldLabel> baseNameText;

    Event<int, BaseBrainrot&> onBrainrotBuy;      ///< seated in that slot, however it came
    Event<int> onBrainrotSold;                    ///< from that slot
    Event<BaseBrainrot&> OnStealingBrainrot;      ///< this base's character has picked one up elsewhere
    Event<BaseBrainrot*> OnBrainrotStolenAction;  ///< the oldest theft under alarm has changed; null when none is left
    Event<BaseManager&, bool> OnBaseClosed;
    /// Asks every show of a prize won for this base to end at once, as though it had run its course.
    Event<> endPrizeShows;

    void InitBrainrotBase(bool isPlayer);
    /// The owner is no intruder, and walks through its own locked door.
    void InitBaseInfoTrigger(CharacterActor& owner);
    /// An empty name leaves the sign as it is.
    void ChangeBaseName(const std::string& nameOwner);

    bool IsPlayer() const { return m_isPlayer; }
    /// A rival's name.
    const std::string& Name() const { return m_name; }
    /// The player's rebirth count, or a rival's level.
    int Rebirth() const { return m_rebirth; }
    const std::vector<Ref<BaseSlot>>& BaseSlots() const { return baseSlots; }
    int BrainrotCount() const { return _brainRotCount; }
    bool IsEmpty() const { return _brainRotCount == 0; }
    /// Those still walking here have a seat reserved.
    bool CheckBaseFull() const;
    bool CheckBrainRotID(int id) const;
    const std::vector<Ref<BaseBrainrot>>& MovingBrainrots() const { return movingBrainRot; }
    /// Won for this base and still on show, before they set off; they hold no seat yet.
    const std::vector<Ref<BaseBrainrot>>& PromisedBrainrots() const { return m_promised; }
    /// Being carried off under alarm, oldest first.
    const std::vector<Ref<BaseBrainrot>>& StolenBrainrots() const { return m_stolenBrainrots; }
    Object& GetBaseLock() const { return *m_computer; }
    Vec3 GetBaseCollectPos() const { return baseCollectPos->Position(); }
    Object& GetBaseCollectTrans() const { return *baseCollectPos; }
    /// A random occupied slot, or null.
    BaseSlot* GetAttachedSlot() const;
    /// The plate of the first occupied slot, or null.
    Object* GetSlotCollection() const;
    /// The first slot whose brainrot can be stolen without an ad, or null.
    Object* GetStealBrainRot() const;
    /// A twentieth of the plain prices of the seated brainrots.
    int64_t GetValueBase() const;

    /// Seconds.
    int RemainingTimer() const { return _lockedTimer; }
    /// The last second of a lock already counts as open.
    bool IsLocked() const { return _lockedTimer > 1; }
    /// Locks for `time` seconds. A running lock is extended when `immediately`, and otherwise left alone.
    void TurnOnDoor(int time, bool immediately);
    /// For as long as a rival of this level locks.
    void TurnOnDoor();
    void UnlockDoor();

    /// Appends the slot, empty.
    void UnlockSlot(BaseSlot& slot);
    void AddMovingBaseBrainRot(BaseBrainrot& brainrot);
    void RemoveMovingBrainRot(BaseBrainrot& brainrot);
    /// A prize is the base's from the moment it is won, and saved as such, though it sets off only later.
    void PromiseBrainrot(BaseBrainrot& prize);
    /// It sets off for free, or, when the base has filled up meanwhile, stays where it is and is no longer the base's.
    /// One that a rebirth has traded meanwhile goes back to the pool.
    void DeliverPromised(BaseBrainrot& prize);
    /// Seats it in the first empty slot, if there is one.
    void AttachBrainrot(BaseBrainrot& brainrot);
    void SellBrainrot(int index);
    /// A thief has got home with it.
    void LoseBrainrot(int index);
    void BrainrotTaken(int index, bool taken);
    void TakeBrainrot(BaseBrainrot& brainrot) { OnStealingBrainrot(brainrot); }
    void RetakeBrainrot(BaseBrainrot& brainrot);
    /// Empties the player's base for a rebirth, what walks or is on show for it included, and opens the slots that the
    /// new count has earned.
    void ClearBase();
    /// The player's: adds what the seated brainrots earned over `minutes` away to the slots' offline cash, and shows
    /// what waits there. A rival's base earns nothing away.
    void OfferOfflineCash(int minutes);
    /// The player's, back from `minutes` in the background: what was walking home has arrived meanwhile, then the
    /// prizes on show have set off and arrived in the seats left, and all have earned since, as a launch after that
    /// time would find them.
    void ComeBackAfter(int minutes);

private:
    void OnCreate() override;
    void OnDeactivated() override { m_countdown.Stop(); }

    void InitPlayerBase();
    void InitRivalBase();
    void InitSlot(int index, int id, Brainrot_Mutation mutation);
    void OpenSecondFloor(int slotCount);
    /// Seats one that was on its way when the base was last left, in the save.
    void SaveArrival(int index, const SlotRecord& record);
    void SaveMovingBrainrots() const;
    void RemoveBrainrot(int index);

    void OnLockPadEntered(Collider& other);
    void LockedTimerProcessing();
    void ShowDoor(bool closed);

    void OnBrainrotStolen(BaseBrainrot& brainrot);
    void OnTheftEnded(BaseBrainrot& brainrot);

    bool m_isPlayer = false;
    std::string m_name;
    int m_rebirth = 0;
    int _brainRotCount = 0;
    std::vector<Ref<BaseBrainrot>> movingBrainRot;
    std::vector<Ref<BaseBrainrot>> m_promised;
    std::vector<Ref<BaseBrainrot>> m_stolenBrainrots;  ///< being carried off under alarm, oldest first
    int _lockedTimer = 0;
    Task m_countdown;
};

}  // namespace kv
