#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace kv {

enum class MoveProgress { AT_START, AT_END, MOVING };

/// Shuttles its object between two points for ever, and tells waiting bots where it is.
class CustomDoMove : public Component {
public:
    float m_moveSpeed = 3;   ///< metres a second
    float m_waitTime = 1;    ///< seconds at each end
    float m_startDelay = 0;  ///< seconds

    bool m_useSelfAsStart = true;
    Vec3 m_startPos{0};  ///< in the world; where it stands, with `m_useSelfAsStart`
    bool m_useOffset = true;
    Vec3 m_offset{0};   ///< from the start to the end, in the world, with `m_useOffset`
    Ref<Object> m_end;  ///< the end otherwise

    /// Up to and from these percentages of the way it counts as being at an end.
    float m_percentStart = 5;
    float m_percentEnd = 95;
    MoveProgress m_moveProgress = MoveProgress::AT_START;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnRemoved() override { m_moveTween.Kill(); }
    Routine Shuttle();
    Routine MoveAndPause(Vec3 to);

    Tween m_moveTween;
    Vec3 m_endPos{0};
    float m_dis = 0;
};

}  // namespace kv
