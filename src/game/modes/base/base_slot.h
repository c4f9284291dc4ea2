#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "game/foundation/enums.h"

namespace kv {

namespace ui {
class WorldLabel;
}
class BaseBrainrot;
class BaseManager;
class Particles;

/// A pedestal for one brainrot, whose earnings pile up until the player steps on the plate, whoever owns it.
/// They stay when the brainrot leaves, and are paid once another sits here.
class BaseSlot : public Component {
public:
    Ref<Object> pedestal;   ///< where the brainrot stands
    Ref<Object> Plate;      ///< where the money is collected
    Ref<Object> statGroup;  ///< holds the texts; the brainrot faces it
    Ref<ui::WorldLabel> offlineProfitText;
    Ref<ui::WorldLabel> earnMoneyText;
    Ref<Particles> m_collectParticle;

    /// Sets the slot up with a brainrot from the pool, or empty for an `id` of -1.
    void Init(int index, int id, Brainrot_Mutation mutation, BaseManager& base);
    /// For the player's slots, after `Init`: offers what those minutes earned, and what an earlier visit left here.
    void OfferOfflineCash(int newMinutes);
    void AttachBrainrot(BaseBrainrot& brainrot);
    /// Empties the slot, and leaves the brainrot to the caller.
    void SellBrainrot();
    /// While a thief has the brainrot, the slot is kept for it but earns nothing.
    void SetBrainrotAvailable(bool available);
    void ConnectBrainrotToPlate(BaseBrainrot& brainrot);

    bool IsEmpty() const { return !_brainrot; }
    /// Null when empty. One that a thief is carrying still counts.
    BaseBrainrot* GetBrainrot() const { return _brainrot.Get(); }
    /// -1 when empty.
    int GetBrainRotID() const;
    /// The plain price; 0 when empty.
    int GetBrainRotPrice() const;
    Brainrot_Rarity GetBrainRotRarity() const;
    /// A second, before the multiplier.
    int Profit() const { return _profit; }
    /// Waiting on the plate, without the offline cash.
    int64_t MoneyEarned() const { return _moneyEarned; }

    void OnFrame() override;
    void OnZoneEnter(Collider& other) override;

private:
    void SetMoneyEarned(int64_t money);
    int64_t Income() const;

    int slotID = -1;
    Ref<BaseBrainrot> _brainrot;
    bool isUpdating = false;
    float _timer = 0;
    int _profit = 0;
    int64_t _moneyEarned = 0;
    int64_t _offlineMoneyEarned = 0;
};

}  // namespace kv
