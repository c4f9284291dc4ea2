/*
 * Keeps one movement state current and switches between states on request. Before each move it
 * turns the stick into a world direction, lets the current state enqueue successors, and enters
 * the first that accepts. Whichever state is then current gets its update, and another hook after
 * the move. A forced change takes the same path of exit, then entry.
 */
#include "engine/character/state_controller.h"

namespace kv {

void MovementState::OnCreate() { Bind(); }

// Repeated before each entry, so a state's hooks can reach the actor even if its own `OnCreate`
// has not run yet.
void MovementState::Bind() {
    m_actor = Find<CharacterActor>();
    m_controller = Find<StateController>();
    m_brain = Find<CharacterBrain>();
}

void StateController::EnterFirstState() {
    m_actor = Actor();
    m_current = m_initialState ? *m_initialState : Get<MovementState>();
    m_current->Bind();
    m_current->EnterBehaviour(0, nullptr);
}

void StateController::ForceState(MovementState& state) {
    if (!m_current) EnterFirstState();
    if (m_current == &state) return;
    MovementState& from = *std::exchange(m_current, state);
    state.Bind();
    from.ExitBehaviour(Time::kStep, state);
    // Whoever heard of the exit may have forced yet another state.
    if (m_current == &state) state.EnterBehaviour(Time::kStep, &from);
}

Vec3 StateController::ReferenceForward(const CharacterActor& actor) const {
    const Vec3 up = actor.ConstrainedUp();
    Vec3 forward{0};
    if (m_movementReference == MovementReference::Character) {
        forward = ProjectOnPlane(actor.Forward(), up);
    } else if (m_movementReference == MovementReference::External && m_externalReference) {
        // The view's right stays true when it looks straight down, or at the wall that the character is turning onto.
        // Only on a wall to the side does it fail, and there the view's forward takes over.
        const Vec3 right = m_externalReference->Right();
        const float sideways = Dot(right, up);
        // With a level right the weight is 0 and the cross product decides alone; with right along
        // `up` the cross product vanishes and the weight is 1.
        forward = Cross(right, up) + ProjectOnPlane(m_externalReference->Forward(), up) * (sideways * sideways);
    }
    forward = Normalized(forward);
    if (forward != Vec3(0)) return forward;
    // Reached for world reference, for a missing external one, and when the projection above
    // vanishes.
    return up == kUp ? kForward : Normalized(ProjectOnPlane(FromToRotation(kUp, up) * kForward, up));
}

// The inverse of the mapping in `BeforeMove`. A direction straight along the character's up has no
// planar part and gives a centred stick.
Vec2 StateController::StickToward(Vec3 direction) const {
    const CharacterActor& actor = m_actor ? *m_actor : Actor();
    const Vec3 forward = ReferenceForward(actor);
    const Vec3 along = Normalized(ProjectOnPlane(direction, actor.ConstrainedUp()));
    return {Dot(along, Cross(actor.ConstrainedUp(), forward)), Dot(along, forward)};
}

void StateController::BeforeMove(float dt) {
    if (!m_current) EnterFirstState();
    const Vec2 stick = m_current->Actions().movement;
    m_forward = ReferenceForward(*m_actor);
    m_input = Cross(m_actor->ConstrainedUp(), m_forward) * stick.x + m_forward * stick.y;

    m_current->CheckExitTransition();
    const auto accepts = [&](const Ref<MovementState>& state) {
        return state && state->IsRunning() && state != m_current && state->CheckEnterTransition(*m_current);
    };
    const auto next = std::ranges::find_if(m_queue, accepts);
    MovementState* state = next == m_queue.end() ? nullptr : next->Get();
    // Emptied before the change, so that whatever the exit and entry hooks enqueue survives until
    // the next move. That invalidates `next`, hence the pointer taken first.
    m_queue.clear();
    if (state) ForceState(*state);

    // `m_current` is read again, so a state just entered is updated in this same step.
    m_current->UpdateBehaviour(dt);
    m_current->PreSimulation(dt);
}

void StateController::AfterMove(float dt) {
    if (m_current) m_current->PostSimulation(dt);
}

}  // namespace kv
