#pragma once

#include "engine/camera/timeline.h"

namespace kv {

class CountdownUIManager;

/// The flight over a freshly built map, during which nobody can move.
class MapIntro : public Component {
public:
    Ref<Timeline> m_director;
    Ref<VirtualCamera> m_vc;        ///< the first shot, from wherever the picture was
    Ref<VirtualCamera> m_targetVc;  ///< shows the goal
    Ref<CountdownUIManager> m_screen;

    /// Freezes everybody, and plays the flight from the next frame.
    void Prepare();
    /// Switches every character's brain, and the camera control.
    void SetPlayableStates(bool playable);

private:
    Routine Fly();
};

}  // namespace kv
