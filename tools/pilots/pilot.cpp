/*
 * Turns what a pilot wants in the world into movements of the hands. Steering and camera turns are
 * worked out in the plane across the player's own up, so they also hold on walls. The player is
 * looked up once and kept, and the popup check repeats its last answer between looks.
 */
#include "pilots/pilot.h"

#include "engine/character/state_controller.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"

namespace kv {

CharacterActor* FindPlayer() {
    for (const Ref<CharacterActor>& actor : Scenes::Root().FindAll<CharacterActor>()) {
        if (actor->HasTag("Player")) return actor.Get();
    }
    return nullptr;
}

CharacterActor& Pilot::Player() {
    // The scene must hold a character tagged "Player" by the first call, since the result is
    // dereferenced.
    if (!m_player) m_player = FindPlayer();
    return *m_player;
}

void Pilot::Steer(Vec3 direction) {
    const Vec3 along = ProjectOnPlane(direction, Player().ConstrainedUp());
    const Vec2 stick = Player().Get<StateController>().StickToward(Normalized(along));
    m_hands.Stick(stick * std::min(Length(along), 1.0f));
}

void Pilot::TurnCamera(Vec3 direction) {
    constexpr float kNearEnough = 12;  // degrees
    if (Time::Frame() % 3 != 0) return;
    const Vec3 up = Player().ConstrainedUp();
    // Right crossed with up gives a heading square to up even when the camera is pitched steeply,
    // where its own forward would shrink to almost nothing in that plane.
    const Vec3 looking = Cross(Camera::Main()->Self().Right(), up);
    const float turn = SignedAngle(looking, ProjectOnPlane(direction, up), up);
    if (std::abs(turn) > kNearEnough) m_hands.Look({std::clamp(turn, -40.0f, 40.0f), 0});
}

bool Pilot::DismissPopups() {
    constexpr int kFramesBetweenLooks = 20;
    if (Time::Frame() % kFramesBetweenLooks != 0) return m_sawPopup;
    m_sawPopup = ui::FindControl("Close") || ui::FindControl("NoThanks");
    if (m_sawPopup && !m_hands.Tap("Close")) m_hands.Tap("NoThanks");
    return m_sawPopup;
}

}  // namespace kv
