#pragma once

#include <string>

#include "engine/core/component.h"

namespace kv {

namespace ui {
class Label;
}

/// A countdown shown in tenths of a second between two texts.
class Timer : public Component {
public:
    static inline Ref<Timer> m_instance;

    Ref<ui::Label> m_txt;
    float m_startingTime = 0;  ///< seconds
    float m_currentTime = 0;
    bool m_isTimerOn = false;

    void StartUp(float duration);
    /// Switching it on starts over.
    void SetTimerState(bool on);
    void SetWrap(std::string preWrap, std::string postWrap);

private:
    void OnCreate() override { ClaimInstance(m_instance); }
    void OnFrame() override;

    std::string m_preWrap, m_postWrap;
};

}  // namespace kv
