#pragma once

#include "engine/core/component.h"

namespace kv {

class BaseRespawn;
class CharacterActor;
class NormalMovement;

/// The push of a slap.
struct SlapForceInfo {
    float m_forceScale = 0;  ///< metres a second along its direction
    float m_upScale = 0;     ///< metres a second straight up
    float m_stunTime = 0;    ///< seconds
};

/// Takes slaps for the character on its object: it is thrown, flops, and gets up when the stun is over.
class SlapReactor : public Component {
public:
    bool m_isReactable = true;
    bool m_isRagdolled = false;

    CharacterActor& Actor() const { return *m_characterActor; }

    /// False, and nothing happens, when the character is inactive, dead, shielded or not reactable. A mine makes no
    /// slap sound.
    bool SetSlapReact(Vec3 direction, const SlapForceInfo& force, bool isMine);
    /// Ends the stun at once; for a respawn.
    void ForceReturnToNormal();

private:
    void OnCreate() override;
    void ResetDeAccel();
    bool IsDead() const;
    Routine GetUpAfter(float stunTime);

    Ref<CharacterActor> m_characterActor;
    Ref<NormalMovement> m_movement;
    Ref<BaseRespawn> m_respawn;
    bool m_isShielded =
        false;  ///< apart from `m_isReactable`, so that neither a shield nor a glove ends the other's guard
};

}  // namespace kv
