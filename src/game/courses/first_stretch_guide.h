#pragma once

#include "game/courses/course_manager.h"
#include "game/courses/guidance_line.h"

namespace kv {

/// Ends the guide line on its object once the player is past the first checkpoint, or began there.
class FirstStretchGuide : public Component {
public:
    Ref<Generic_AIManager> m_course;

private:
    void OnFrame() override {
        if (m_course->CurrentIndex() == 0) return;
        if (auto& line = Get<GuidanceLine>(); line.IsEnabled()) line.EndLine();
        SetEnabled(false);
    }
};

}  // namespace kv
