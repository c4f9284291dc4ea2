#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"

namespace kv {

/// A cut-scene: shows its shots one after another through a camera brain, then gives the picture back.
class Timeline : public Component {
public:
    struct Shot {
        Ref<VirtualCamera> camera;  ///< absent: whichever the brain would choose, usually the player's
        float blend = 0;            ///< seconds to glide there
        float hold = 0;             ///< seconds to stay
    };

    std::vector<Shot> m_shots;
    Ref<CameraBrain> m_brain;
    /// It has played to its end or was stopped.
    Event<> stopped;

    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing.IsRunning(); }

private:
    Routine ShowShots();

    Task m_playing;
};

}  // namespace kv
