#pragma once

#include <vector>

#include "engine/character/character_actor.h"
#include "engine/character/character_brain.h"

namespace kv {

class StateController;

/// One way of moving. States sit on the object of their controller and actor.
class MovementState : public Component {
public:
    /// Asked of the running state before each update; it enqueues the states that it would hand over to.
    virtual void CheckExitTransition() {}
    /// Asked of an enqueued state: whether it takes over.
    virtual bool CheckEnterTransition(MovementState& /*from*/) { return true; }
    /// `from` is null for the first state.
    virtual void EnterBehaviour(float /*dt*/, MovementState* /*from*/) {}
    virtual void UpdateBehaviour(float dt) = 0;
    /// Just before and just after the body moves.
    virtual void PreSimulation(float /*dt*/) {}
    virtual void PostSimulation(float /*dt*/) {}
    virtual void ExitBehaviour(float /*dt*/, MovementState& /*to*/) {}

    void OnCreate() override;

protected:
    CharacterActor& Actor() const { return *m_actor; }
    StateController& Controller() const { return *m_controller; }
    CharacterActions& Actions() const { return m_brain->Actions(); }

private:
    friend class StateController;
    void Bind();

    Ref<CharacterActor> m_actor;
    Ref<StateController> m_controller;
    Ref<CharacterBrain> m_brain;
};

/// What the stick's right and forward mean.
enum class MovementReference {
    World,      ///< the world's axes, tipped over with the character's up; for bots
    External,   ///< as seen from `m_externalReference`; for the player, whose camera that is
    Character,  ///< its own axes
};

/// Runs exactly one movement state of its character at a time, and changes between them.
class StateController : public Component {
public:
    Ref<MovementState> m_initialState;  ///< the object's first state when unset
    MovementReference m_movementReference = MovementReference::World;
    Ref<Object> m_externalReference;  ///< without one, the world's axes serve
    bool m_isCarpet = false;          ///< a flying carpet is equipped

    CharacterActor& Actor() const { return Get<CharacterActor>(); }
    template <class State>
    bool IsIn() const {
        return m_current.As<State>() != nullptr;
    }

    /// Offers the state for the next transition. A character without such a state, or with it disabled, ignores it.
    template <class State>
    void EnqueueTransition() {
        if (State* state = Find<State>()) m_queue.emplace_back(state);
    }
    void EnqueueTransition(MovementState& state) { m_queue.emplace_back(state); }
    /// Changes at once, without asking. Nothing happens when that state is running already.
    template <class State>
    void ForceState() {
        ForceState(Get<State>());
    }
    void ForceState(MovementState& state);

    /// The stick as a direction in the world, at most 1 long.
    Vec3 InputMovementReference() const { return m_input; }
    Vec3 MovementReferenceForward() const { return m_forward; }
    /// The stick position that moves the character along `direction`.
    Vec2 StickToward(Vec3 direction) const;

    /// The actor calls these around its move.
    void BeforeMove(float dt);
    void AfterMove(float dt);

private:
    Vec3 ReferenceForward(const CharacterActor& actor) const;
    void EnterFirstState();

    Ref<MovementState> m_current;
    Ref<CharacterActor> m_actor;
    std::vector<Ref<MovementState>> m_queue;
    Vec3 m_input{0};
    Vec3 m_forward = kForward;
};

}  // namespace kv
