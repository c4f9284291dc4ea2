#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace kv {

class CharacterActor;

/// A button of a character's controls.
class ButtonAction {
public:
    bool value = false;  ///< held

    /// It went down in this step.
    bool Started() const { return m_started; }
    /// Seconds since it last went down.
    float SinceStarted() const { return m_sinceStarted; }
    /// The brain calls this once a step, after setting `value`.
    void Advance(float dt);

private:
    float m_sinceStarted = 1e6f;
    bool m_started = false;
    bool m_wasHeld = false;
};

/// What a character wants to do in this step.
struct CharacterActions {
    Vec2 movement{0};  ///< right and forward, at most 1 long
    ButtonAction jump, run, crouch, dash, jetpack;

    void Reset() { *this = {}; }
};

/// Where a person's controls come from. A brain asks for "Movement", "Jump", "Run", "Crouch", "Dash" and "Jet Pack".
class InputHandler : public Component {
public:
    virtual bool GetBool(std::string_view action) const = 0;
    virtual float GetFloat(std::string_view action) const = 0;
    virtual Vec2 GetVector2(std::string_view action) const = 0;
};

/// One way for a bot to act. It sits on the character's object or below it, and runs while the brain has chosen it.
class AIBehaviour : public Component {
public:
    CharacterActions characterActions;

    virtual void EnterBehaviour(float /*dt*/) {}
    /// Every physics step.
    virtual void UpdateBehaviour(float dt) = 0;
    virtual void ExitBehaviour(float /*dt*/) {}

    CharacterActor& Actor() const;
    /// Heads that way at full speed, along the ground; zero stops.
    void SetMovementAction(Vec3 direction);

private:
    mutable Ref<CharacterActor> m_actor;
};

/// Produces a character's actions, from a person or from a behaviour. Disabled, it wants nothing.
class CharacterBrain : public Component {
public:
    Ref<InputHandler> m_inputHandler;
    bool isBlock = false;  ///< switched off: the actions keep their values

    bool IsAI() const { return m_isAI; }
    /// Makes this a bot's brain. The old behaviour is left at once; the new one is entered before its first update.
    void SetAIBehaviour(Ref<AIBehaviour> behaviour);
    AIBehaviour* CurrentBehaviour() const { return m_behaviour.Get(); }

    /// Switching off also lets go of the stick.
    void ToggleMovement(bool isActive);
    CharacterActions& Actions() { return m_actions; }

    /// The actor calls this before its states run.
    void Step(float dt);

    void OnDeactivated() override;

private:
    void ReadPerson();
    void ReadBehaviour(float dt);

    CharacterActions m_actions;
    Ref<AIBehaviour> m_behaviour;
    bool m_isAI = false;
    bool m_entered = false;
};

}  // namespace kv
