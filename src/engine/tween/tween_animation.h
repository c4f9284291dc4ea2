#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace kv {

/// A tween that a scene describes and a rule sets off.
class TweenAnimation : public Component {
public:
    explicit TweenAnimation(std::function<Tween(Object&)> make) : m_make(std::move(make)) {}

    Event<> completed;

    /// Only the first time.
    void Play() {
        if (!m_played) Restart();
    }
    void Restart() {
        m_played = true;
        m_tween.Kill();
        m_tween = m_make(Self()).OnComplete(*this, [this] { completed(); });
    }

private:
    std::function<Tween(Object&)> m_make;
    Tween m_tween;
    bool m_played = false;
};

}  // namespace kv
