#pragma once

#include "engine/core/component.h"

namespace kv {

class BeeCameraActivator;

enum class DebuffType {
    BEES,    ///< steers the wrong way
    MEDUSA,  ///< turned to stone
};

/// What the bee launcher and the medusa's gaze act on.
class IDebuffable {
public:
    virtual ~IDebuffable() = default;

    virtual void OnDebuff(float duration, DebuffType type) = 0;
};

/// Suffers one debuff at a time for the character on its object; any other that arrives meanwhile is ignored.
class CharacterDebuff : public Component, public IDebuffable {
public:
    Ref<Object> m_beeEffect;

    void OnDebuff(float duration, DebuffType type) override;

protected:
    virtual void SetDebuffState(bool state, DebuffType type);

private:
    Routine Suffer(float duration, DebuffType type);

    Task m_debuffCoroutine;
};

/// Bees also get in the player's eyes.
class PlayerDebuff : public CharacterDebuff {
public:
    /// For the screen's bee filter.
    static inline Event<bool> beeStateChanged;

    Ref<BeeCameraActivator> m_beeCam;  ///< may be absent

private:
    void SetDebuffState(bool state, DebuffType type) override;
};

}  // namespace kv
