/*
 * Flies the character while the control is held and the tank allows it. The flight state raises
 * events as it starts, updates and ends; the tank answers them by draining, charging or idling,
 * and writes `m_canJetpack` back after each change of fuel. The gauge reads the tank and switches
 * it on and off with itself.
 */
#include "game/characters/jetpack.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "game/characters/movement_animation.h"
#include "game/characters/normal_movement.h"

namespace kv {
namespace {

// Two thresholds keep an empty jetpack from stuttering: it cuts out at 0.1, and charging allows
// flight again only above 5, about ten seconds later at the default rate.
constexpr float kFuelToStart = 5;
constexpr float kFuelToKeepFlying = 0.1f;

}  // namespace

void Jetpack::CheckExitTransition() {
    if (!Actions().jetpack.value || !m_canJetpack) Controller().EnqueueTransition<NormalMovement>();
}

void Jetpack::EnterBehaviour(float dt, MovementState* from) {
    JetpackState::EnterBehaviour(dt, from);
    if (Actor().m_animator) Actor().m_animator->SetBool("Jetpack", true);
    m_onJetpackStarted();
}

void Jetpack::ExitBehaviour(float, MovementState&) {
    if (Actor().m_animator) Actor().m_animator->SetBool("Jetpack", false);
    m_onJetpackEnded();
}

void Jetpack::UpdateBehaviour(float dt) {
    // Raised before the flag is tested, so a flight that runs dry in this update gets no more
    // thrust.
    m_onJetpackUpdate();
    if (m_canJetpack) JetpackState::UpdateBehaviour(dt);
}

void Jetpack::PreSimulation(float) { movement_animation::ShowStance(Actor(), Actions().movement); }

void Jetpack::PostSimulation(float) { movement_animation::ShowSpeeds(Actor()); }

void JetpackFuel::OnStart() {
    m_actor = Get<CharacterActor>();
    m_actor->landed.Listen(*this, [this] { m_currentFuelState = FuelState::CHARGING; });
    m_jetpack->m_onJetpackStarted.Listen(*this, [this] { m_currentFuelState = FuelState::DRAINING; });
    // A flight that ends in the air leaves the tank idle until the landing event starts the
    // refill.
    m_jetpack->m_onJetpackEnded.Listen(
        *this, [this] { m_currentFuelState = m_actor->IsGrounded() ? FuelState::CHARGING : FuelState::NONE; });
    m_jetpack->m_onJetpackUpdate.Listen(*this, &JetpackFuel::UpdateFuelState);
}

void JetpackFuel::OnEnabled() {
    // Fetched before `AddFuel`, which writes to it; `OnStart` needs it too.
    m_jetpack = Get<Jetpack>();
    m_currentFuelState = FuelState::NONE;
    AddFuel(m_fuelAmount, 0);
    if (m_jetpackModel) m_jetpackModel->SetActive(true);
}

void JetpackFuel::OnDeactivated() {
    if (m_jetpackModel) m_jetpackModel->SetActive(false);
}

void JetpackFuel::OnFrame() {
    if (m_currentFuelState == FuelState::CHARGING) AddFuel(m_fuelRechargeRate * Time::Delta(), kFuelToStart);
}

void JetpackFuel::UpdateFuelState() {
    AddFuel(m_currentFuelState == FuelState::NONE ? 0 : -m_fuelConsumptionRate * Time::Delta(), kFuelToKeepFlying);
}

void JetpackFuel::AddFuel(float amount, float neededToFly) {
    m_currentFuel = std::clamp(m_currentFuel + amount, 0.0f, m_fuelAmount);
    m_jetpack->m_canJetpack = m_currentFuel > neededToFly;
}

void FuelGraphic::OnEnabled() {
    m_fuel->SetEnabled(true);
    m_fuelImage->SetFill(1);
}

void FuelGraphic::OnDeactivated() {
    if (m_fuel) m_fuel->SetEnabled(false);
}

void FuelGraphic::OnFrame() {
    // While idle the fuel stands still, so the image keeps its last fill.
    if (m_fuel->m_currentFuelState != FuelState::NONE)
        m_fuelImage->SetFill(m_fuel->m_currentFuel / m_fuel->m_fuelAmount);
}

}  // namespace kv
