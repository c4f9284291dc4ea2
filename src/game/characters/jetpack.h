#pragma once

#include "engine/character/basic_states.h"

namespace kv {

namespace ui {
class Fillable;
}

/// Flight while the jetpack control is held and the fuel lasts.
class Jetpack : public JetpackState {
public:
    bool m_canJetpack = true;  ///< kept by `JetpackFuel`

    Event<> m_onJetpackStarted;
    Event<> m_onJetpackUpdate;
    Event<> m_onJetpackEnded;

    bool CheckEnterTransition(MovementState&) override { return m_canJetpack; }
    void CheckExitTransition() override;
    void EnterBehaviour(float dt, MovementState* from) override;
    void UpdateBehaviour(float dt) override;
    void PreSimulation(float dt) override;
    void PostSimulation(float dt) override;
    void ExitBehaviour(float dt, MovementState& to) override;
};

enum class FuelState { NONE, CHARGING, DRAINING };

/// The tank of the jetpack on the same object. It drains in flight and refills on the ground. Enabling it fills it and
/// shows the jetpack.
class JetpackFuel : public Component {
public:
    float m_fuelAmount = 100;
    float m_fuelConsumptionRate = 1;  ///< a second
    float m_fuelRechargeRate = 0.5f;  ///< a second
    Ref<Object> m_jetpackModel;       ///< may be absent

    float m_currentFuel = 0;
    FuelState m_currentFuelState = FuelState::NONE;

private:
    void OnStart() override;
    void OnEnabled() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void UpdateFuelState();
    void AddFuel(float amount, float neededToFly);

    Ref<CharacterActor> m_actor;
    Ref<Jetpack> m_jetpack;
};

/// The fuel gauge. Showing it arms a full tank; hiding it puts the jetpack away.
class FuelGraphic : public Component {
public:
    Ref<JetpackFuel> m_fuel;
    Ref<ui::Fillable> m_fuelImage;

private:
    void OnEnabled() override;
    void OnDeactivated() override;
    void OnFrame() override;
};

}  // namespace kv
