#pragma once

#include "engine/core/component.h"

/// Small motions that keep a screen alive. All run in unscaled time, and cost nothing while hidden.
namespace kv::ui {

/// Springs to full size whenever its object is shown.
class PopIn : public Component {
public:
    explicit PopIn(float fromScale = 0.8f, float seconds = 0.3f) : m_fromScale(fromScale), m_seconds(seconds) {}

private:
    void OnEnabled() override;

    float m_fromScale;
    float m_seconds;
};

/// Swells and shrinks by a share of its size.
class Pulse : public Component {
public:
    explicit Pulse(float amount = 0.05f, float period = 1.2f) : m_amount(amount), m_period(period) {}

private:
    void OnFrame() override;

    float m_amount;
    float m_period;  ///< seconds
};

/// Floats up and down, by canvas units.
class Hover : public Component {
public:
    explicit Hover(float height = 6, float period = 1.8f, float phase = 0)
        : m_height(height), m_period(period), m_phase(phase) {}

private:
    void OnFrame() override;

    float m_height;
    float m_period;  ///< seconds
    float m_phase;   ///< turns
};

/// Turns clockwise.
class Spin : public Component {
public:
    explicit Spin(float degreesPerSecond = 20) : m_speed(degreesPerSecond) {}

private:
    void OnFrame() override;

    float m_speed;
};

}  // namespace kv::ui
