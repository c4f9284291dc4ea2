#pragma once

#include <cstdint>
#include <vector>

#include "game/courses/mode_bases.h"
#include "game/modes/base/base_brainrot.h"
#include "game/modes/base/character_status.h"

namespace kv {

namespace ui {
class WaypointMarker;
}
class Particles;
class SlapHittable;
class TriggerBox;

/// A rival's laser door, which an ad opens.
class DoorInteract : public BaseInteract {
public:
    Ref<BaseManager> baseManager;

    using BaseInteract::Interact;
    void Interact() override;

private:
    void OnDeactivated() override;
};

/// The base mode's player: what is in reach, what using it does, the cash, and the rebirth.
class Player : public CharacterStatus {
public:
    static inline Ref<Player> Instance;

    Ref<TriggerBox> interactTriggerBox;           ///< the reach
    Ref<Object> lockPos;                          ///< the eyes: nothing behind a wall is in reach
    Ref<ui::WaypointMarker> waypointIndicator;    ///< carries the context button
    Ref<ui::WaypointMarker> unlockDoorIndicator;  ///< carries the unlock-door button
    Ref<SlapHittable> hittable;
    std::vector<Ref<Particles>> buySuccessParticle;

    /// The brainrot that the context button would act on, or null.
    BaseBrainrot* Target() const;
    /// Buys, sells or steals the target; `isAds` when an ad has paid for a theft.
    void Interact(bool isAds);
    void Player_UnlockDoor();
    void RemoveDoorInteract(DoorInteract& door);

    // Each changes the cash and says so on the HUD.
    void CollectMoney(int64_t money);
    /// False, and nothing is spent, when the cash does not cover it.
    bool SpendMoney(int64_t money);

    /// Takes the next step of the rebirth table; the caller has checked that it is earned.
    void PlayerRebirth();
    void WarningBrainRotStolen();
    void BuySuccessParticle();
    void SetCurrentInsideBase(BaseManager* base) override;

private:
    void OnCreate() override;
    void OnStart() override { Start(SetUpBase()); }
    void OnFrame() override;
    Routine SetUpBase();

    void OnReachEntered(Collider& other);
    void OnReachLeft(Collider& other);
    void AddBrainrot(BaseBrainrot& brainrot);
    void RemoveBrainrot(BaseBrainrot& brainrot);
    void ShowTarget();
    void OnBought(const BaseBrainrot& brainrot);
    void AddDoorInteract(DoorInteract& door);
    void ShowDoor();
    void SetTeleportButton(BaseManager& base, bool isClosed);

    std::vector<Ref<BaseBrainrot>> _brainrotInteract;  ///< in reach, the target first
    std::vector<Ref<DoorInteract>> _doorInteracts;
    Brainrot_State m_offeredFor = Brainrot_State::None;  ///< the target's state when the button was set up
    bool _canWarningSound = true;
};

}  // namespace kv
