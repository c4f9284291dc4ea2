/*
 * Turns a person's input or a bot's behaviour into one set of actions per physics step. Step first
 * reads which buttons are held and then advances each button, even while blocked, to work out
 * starts and times.
 */
#include "engine/character/character_brain.h"

#include "engine/character/state_controller.h"

namespace kv {
namespace {

struct Button {
    std::string_view name;
    ButtonAction CharacterActions::*action;
};
constexpr Button kButtons[] = {
    {"Jump", &CharacterActions::jump}, {"Run", &CharacterActions::run},          {"Crouch", &CharacterActions::crouch},
    {"Dash", &CharacterActions::dash}, {"Jet Pack", &CharacterActions::jetpack},
};

}  // namespace

// A second call in one step would wipe out the start. Held for three steps of 0.02, a button
// starts only in the first and counts 0, 0.02 and 0.04 seconds.
void ButtonAction::Advance(float dt) {
    m_started = value && !m_wasHeld;
    m_wasHeld = value;
    m_sinceStarted = m_started ? 0 : m_sinceStarted + dt;
}

CharacterActor& AIBehaviour::Actor() const {
    if (!m_actor) m_actor = Self().FindInParents<CharacterActor>();
    return *m_actor;
}

void AIBehaviour::SetMovementAction(Vec3 direction) {
    const CharacterActor& actor = Actor();
    const StateController& controller = actor.Controller() ? *actor.Controller() : actor.Get<StateController>();
    characterActions.movement = controller.StickToward(direction);
}

void CharacterBrain::SetAIBehaviour(Ref<AIBehaviour> behaviour) {
    m_isAI = true;
    const Ref<AIBehaviour> old = std::exchange(m_behaviour, behaviour);
    if (std::exchange(m_entered, false) && old) old->ExitBehaviour(Time::kStep);
}

void CharacterBrain::ToggleMovement(bool isActive) {
    isBlock = !isActive;
    if (isBlock) m_actions.movement = Vec2(0);
}

void CharacterBrain::Step(float dt) {
    if (!IsRunning()) return;
    if (!isBlock) m_isAI ? ReadBehaviour(dt) : ReadPerson();
    for (const Button& button : kButtons) (m_actions.*button.action).Advance(dt);
}

void CharacterBrain::ReadPerson() {
    if (!m_inputHandler) return;
    const Vec2 stick = m_inputHandler->GetVector2("Movement");
    // A stick at (3, 4) is cut to (0.6, 0.8), while one shorter than 1 keeps its length.
    m_actions.movement = stick / std::max(1.0f, Length(stick));
    for (const Button& button : kButtons) (m_actions.*button.action).value = m_inputHandler->GetBool(button.name);
}

void CharacterBrain::ReadBehaviour(float dt) {
    // The flag is set before the call, so a handover from inside it clears the flag again and the
    // next line skips the update.
    if (m_behaviour && !std::exchange(m_entered, true)) m_behaviour->EnterBehaviour(dt);
    if (m_behaviour && m_entered) m_behaviour->UpdateBehaviour(dt);
    // The behaviour may have handed over to another, or switched the brain off.
    if (!m_behaviour || !m_entered || !IsRunning() || isBlock) return;
    const CharacterActions& wanted = m_behaviour->characterActions;
    m_actions.movement = wanted.movement;
    // Only the held value is copied, since starts and times are worked out in m_actions.
    for (const Button& button : kButtons) (m_actions.*button.action).value = (wanted.*button.action).value;
}

void CharacterBrain::OnDeactivated() { m_actions.Reset(); }

}  // namespace kv
