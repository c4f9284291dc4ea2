/*
 * Runs a list of shots as a routine that overrides the brain's camera for each in turn, then
 * clears the override.
 */
#include "engine/camera/timeline.h"

namespace kv {

void Timeline::Play() {
    // Restarting ends the old run without raising stopped.
    m_playing.Stop();
    m_playing = Start(ShowShots());
}

void Timeline::Stop() {
    m_playing.Stop();
    m_brain->Override(nullptr, m_brain->m_blendSeconds);
    stopped();
}

Routine Timeline::ShowShots() {
    for (size_t i = 0; i < m_shots.size(); ++i) {
        m_brain->Override(m_shots[i].camera.Get(), m_shots[i].blend);
        co_await Seconds(m_shots[i].blend + m_shots[i].hold);
    }
    Stop();
}

}  // namespace kv
