#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace kv {

struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A running animation of one value. It eases out and runs in scaled time unless told otherwise, takes its starting
/// value when it first moves, goes on while its target is inactive and dies with it. Dropping the handle stops
/// nothing, and a handle to a finished tween ignores every call.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    Tween SetEase(Ease ease) const;
    Tween Unscaled() const;
    /// Advances in physics steps: for things that characters stand on.
    Tween InPhysicsStep() const;
    /// Reads the duration as units (or degrees) a second.
    Tween BySpeed() const;
    Tween Delay(float seconds) const;
    /// Plays `count` times in all, or `kForever`.
    Tween Loops(int count, Loop loop = Loop::Restart) const;

    /// These take what a `Callback` takes: an owner and a function.
    template <class Owner, class Function>
    Tween OnComplete(Owner& owner, Function function) const {
        return Set(Moment::Complete, {owner, std::move(function)});
    }
    template <class Owner, class Function>
    Tween OnUpdate(Owner& owner, Function function) const {
        return Set(Moment::Update, {owner, std::move(function)});
    }

    /// Neither finished nor killed; a paused tween counts.
    bool IsActive() const;
    void SetPaused(bool paused) const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and completes.
    void Complete() const;

protected:
    friend class Sequence;
    friend struct TweenState;
    enum class Moment { Update, Complete };

    Tween Set(Moment moment, Callback<> callback) const;

    Ref<TweenState> m_state;
};

/// Tweens, pauses and calls one after another, as one tween. The tweens that it is given run by duration, once.
class Sequence : public Tween {
public:
    explicit Sequence(const Tracked& target);

    Sequence& Append(Tween tween);
    /// Plays together with the one appended last.
    Sequence& Join(Tween tween);
    Sequence& Pause(float seconds);
    Sequence& Call(std::function<void()> call);
};

namespace tween {

/// How a tween moves its value: `apply` is given the eased share of the way.
struct Track {
    std::function<void(float)> apply;
    float distance = 1;  ///< for `BySpeed`
};
/// The general form. `begin` is called when the tween first moves.
Tween Make(const Tracked& target, float seconds, std::function<Track()> begin);

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);

Tween Move(Object& target, Vec3 to, float seconds);
Tween MoveLocal(Object& target, Vec3 to, float seconds);
/// Moves along world Y alone, leaving the other axes to others.
Tween MoveY(Object& target, float to, float seconds);
Tween MoveLocalY(Object& target, float to, float seconds);
/// Moves along an arc `height` above the straight line.
Tween Jump(Object& target, Vec3 to, float height, float seconds);
/// The shortest way to these Euler angles.
Tween Rotate(Object& target, Vec3 to, float seconds);
Tween RotateLocal(Object& target, Vec3 to, float seconds);
/// Turns by these Euler angles in its own space; they may go beyond a full turn.
Tween RotateBy(Object& target, Vec3 degrees, float seconds);
Tween Scale(Object& target, Vec3 to, float seconds);
inline Tween Scale(Object& target, float to, float seconds) { return Scale(target, Vec3{to}, seconds); }

enum class PathShape { Straight, Smooth };
/// Moves at an even pace from where it is through the world points.
Tween Path(Object& target, std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Straight);

/// For anything with `Alpha()` and `SetAlpha()`.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    return Make(target, seconds, [&target, to] {
        return Track{[&target, to, from = target.Alpha()](float t) { target.SetAlpha(Lerp(from, to, t)); }};
    });
}
/// For anything with `Fill()` and `SetFill()`.
template <class T>
Tween FillTo(T& target, float to, float seconds) {
    return Make(target, seconds, [&target, to] {
        return Track{[&target, to, from = target.Fill()](float t) { target.SetFill(Lerp(from, to, t)); }};
    });
}
/// For anything with `GetColor()` and `SetColor()`.
template <class T>
Tween Tint(T& target, Color to, float seconds) {
    return Make(target, seconds, [&target, to] {
        return Track{[&target, to, from = target.GetColor()](float t) { target.SetColor(Lerp(from, to, t)); }};
    });
}

/// Stops every tween of that target, without completing them.
void Kill(const Tracked& target);
/// How many tweens are active.
int Count();

}  // namespace tween
}  // namespace kv
