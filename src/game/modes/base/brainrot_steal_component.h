#pragma once

#include "game/weapons/hittable.h"

namespace kv {

class BaseBrainrot;
class CharacterInfoHolder;
class CharacterStatus;

/// Carries a stolen brainrot home, slowly and with no hand free for a weapon. A hit sends it back to its owner.
/// It sits on the character's root, and is enabled only while it carries.
class BrainrotStealComponent : public ChildHittable {
public:
    Ref<Object> m_stealTransform;  ///< where the load is held

    bool CheckStealBrainRot() const { return bool(m_stolenBrainrot); }
    /// Null when its hands are free.
    BaseBrainrot* StolenBrainrot() const { return m_stolenBrainrot.Get(); }

    void OnHit(PlayerHitInfo hit) override;
    /// Sends back whatever it carries.
    void ForceCancelSteal();

private:
    void OnStart() override;
    void OnFrame() override;
    void StealBrainrot(BaseBrainrot& brainrot);
    void DropBrainrot();

    Ref<CharacterStatus> m_characterStatus;
    Ref<CharacterInfoHolder> m_infoHolder;
    Ref<BaseBrainrot> m_stolenBrainrot;
};

}  // namespace kv
