/*
 * Takes control away from the characters and the camera, then starts the map's flight a frame
 * later.
 */
#include "game/courses/map_intro.h"

#include "engine/character/character_brain.h"
#include "engine/core/scenes.h"
#include "game/courses/countdown_screen.h"

namespace kv {

void MapIntro::Prepare() {
    SetPlayableStates(false);
    Start(Fly());
}

void MapIntro::SetPlayableStates(bool playable) {
    // Reaches only the brains that exist at the time of the call.
    for (const Ref<CharacterBrain>& brain : Scenes::Root().FindAll<CharacterBrain>()) brain->SetEnabled(playable);
    m_screen->SetCameraControllerActive(playable);
}

Routine MapIntro::Fly() {
    co_await NextFrame();
    m_screen->SetWaitTextState(false);
    m_screen->SetPanelCDState(false);
    // Read before the timeline plays, so that the first shot starts from the current picture
    // without a jump.
    const Pose picture = m_director->m_brain->Self().WorldPose();
    m_vc->Self().SetPose(picture.position, picture.rotation);
    m_director->Play();
}

}  // namespace kv
