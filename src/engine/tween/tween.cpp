/*
 * Runs the tweens. A system owns the states, advances them in the phase that fits their clock, and
 * drops those that are finished, killed or without a living target. The setters of a handle write
 * straight into its state. The first movement calls begin for the Track; after that, elapsed time
 * becomes a share of the current loop, is eased and applied. A sequence takes states out of the
 * system and plays them as steps on its own timeline.
 */
#include "engine/tween/tween.h"

#include <array>

#include "engine/core/system.h"
#include "engine/core/time.h"

namespace kv {

struct TweenState : Tracked {
    enum class Clock { Scaled, Real, PhysicsStep };
    /// One entry of a sequence.
    struct Step {
        float start = 0;
        std::unique_ptr<TweenState> tween;
        bool finished = false;
    };

    bool IsActive() const { return !killed && target.IsAlive(); }
    void Raise(Tween::Moment moment) const { callbacks[size_t(moment)](); }

    void Begin() {
        if (!begin) return;
        // Empties begin before calling it, so the starting value is taken only once.
        track = std::exchange(begin, nullptr)();
        // Until now duration held a speed: a distance of 10 at 5 a second becomes 2 seconds.
        if (bySpeed) duration = duration > 0 ? track.distance / duration : 0;
    }

    /// Shows the moment `share` of the way through one loop.
    void Show(float share) {
        if (track.apply) track.apply(Eased(ease, share));
        // Steps get uneased time, so the sequence's own ease does not bend its timeline. A
        // callback in one step may end the sequence, hence the check before each.
        for (size_t i = 0; i < steps.size() && IsActive(); ++i) ShowStep(steps[i], share * duration, share >= 1);
    }

    static void ShowStep(Step& step, float time, bool atEnd) {
        TweenState& tween = *step.tween;
        if (!tween.IsActive() || (time < step.start && !atEnd)) return;
        const bool finished = atEnd || time >= step.start + tween.duration;
        // Leaves if the step was finished and still is, so its completion is raised once per pass.
        // When a yoyo runs back below the step's end, the flag clears and the step plays again.
        if (std::exchange(step.finished, finished) && finished) return;
        tween.Begin();
        // A step without duration, such as a Call, is finished as soon as its start is reached,
        // which avoids the division.
        tween.Show(finished ? 1 : (time - step.start) / tween.duration);
        tween.Raise(Tween::Moment::Update);
        if (finished) tween.Raise(Tween::Moment::Complete);
    }

    bool IsBackwards() const { return loop == Loop::Yoyo && loopsDone % 2 == 1; }

    void Advance(float seconds) {
        // Sixty frames of 1/60 s must count as a second, however they round.
        constexpr double kSlack = 1e-5;
        elapsed += seconds;
        // The delay is part of elapsed, and nothing begins or updates while time stands still.
        if (seconds <= 0 || elapsed < delay) return;
        Begin();
        // One advance may span several loops: with duration 0.5 and no delay, 1.2 seconds finish
        // two loops and show the third at 0.4.
        while (elapsed - delay + kSlack >= duration) {
            // The count from 1 upwards does not meet kForever, which is -1. Zero duration
            // completes at once even then, since subtracting it would never end this loop.
            if (loopsDone + 1 == loops || duration <= 0) return Complete();
            // Shows the end of each loop passed, so that steps skipped by a long frame still
            // finish and raise their callbacks.
            Show(IsBackwards() ? 0 : 1);
            elapsed -= duration;
            ++loopsDone;
            if (loop == Loop::Restart) {
                for (Step& step : steps) step.finished = false;
            }
            if (!IsActive()) return;
        }
        // The slack can leave elapsed slightly below the delay after a loop; the clamp turns that
        // into 0.
        const float share = Clamp01(float((elapsed - delay) / duration));
        Show(IsBackwards() ? 1 - share : share);
        Raise(Tween::Moment::Update);
    }

    void Complete() {
        Begin();
        // A yoyo with an even number of loops ends where it started.
        Show(loop == Loop::Yoyo && loops % 2 == 0 ? 0 : 1);
        // Marks the tween before raising callbacks, so a Complete called from inside one does
        // nothing.
        if (std::exchange(killed, true)) return;
        for (auto moment : {Tween::Moment::Update, Tween::Moment::Complete}) Raise(moment);
    }

    Lifetime target;
    std::function<tween::Track()> begin;
    tween::Track track;
    std::vector<Step> steps;
    std::array<Callback<>, 2> callbacks;
    double elapsed = 0;
    float duration = 0, delay = 0;
    int loops = 1, loopsDone = 0;
    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    Clock clock = Clock::Scaled;
    bool bySpeed = false, paused = false, killed = false;
};

namespace {

struct Tweens : System {
    Tweens() {
        RunIn(Phase::StepTweens, [this] { Advance(); });
        RunIn(Phase::Tweens, [this] {
            Advance();
            // Erasing waits until the walk is over, as it would shift the indices that Advance
            // uses.
            std::erase_if(all, [](const auto& tween) { return !tween || !tween->IsActive(); });
        });
    }

    void Advance() {
        // Callbacks may add tweens: the fixed count leaves those for the next pass, and indexing
        // survives the vector growing.
        for (size_t i = 0, count = all.size(); i < count; ++i) {
            TweenState* tween = all[i].get();
            if (!tween || !tween->IsActive() || tween->paused) continue;
            // Both phases walk the whole list; this lets each tween move only in the one that fits
            // its clock.
            if ((tween->clock == TweenState::Clock::PhysicsStep) != Time::InStep()) continue;
            try {
                tween->Advance(tween->clock == TweenState::Clock::Real ? Time::RealDelta() : Time::Delta());
            } catch (const AbsentReference& absent) {
                absent.Report();
                tween->killed = true;
            }
        }
    }

    std::unique_ptr<TweenState> Take(const TweenState& tween) {
        return std::move(*std::find_if(all.rbegin(), all.rend(), [&](const auto& one) { return one.get() == &tween; }));
    }

    std::vector<std::unique_ptr<TweenState>> all;  // null where a sequence has taken one
};

void AddStep(TweenState& sequence, TweenState& tween, float start) {
    // Folds the delay into the start: delay 0.5 and duration 1, appended to a sequence of 2
    // seconds, start at 2.5 and extend it to 3.5. A shorter joined tween leaves the length alone.
    sequence.duration = std::max(sequence.duration, start + tween.delay + tween.duration);
    sequence.steps.push_back({start + tween.delay, TheSystem<Tweens>().Take(tween)});
}

}  // namespace

Tween::Tween(TweenState& state) : m_state(state) {}

Tween Tween::SetEase(Ease ease) const {
    if (m_state) m_state->ease = ease;
    return *this;
}

Tween Tween::Unscaled() const {
    if (m_state) m_state->clock = TweenState::Clock::Real;
    return *this;
}

Tween Tween::InPhysicsStep() const {
    if (m_state) m_state->clock = TweenState::Clock::PhysicsStep;
    return *this;
}

Tween Tween::BySpeed() const {
    if (m_state) m_state->bySpeed = true;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (m_state) m_state->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    if (m_state) {
        // Zero would match no loop count in Advance and so play without end.
        m_state->loops = count == 0 ? 1 : count;
        m_state->loop = loop;
    }
    return *this;
}

Tween Tween::Set(Moment moment, Callback<> callback) const {
    if (m_state) m_state->callbacks[size_t(moment)] = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return m_state && m_state->IsActive(); }

void Tween::SetPaused(bool paused) const {
    if (m_state) m_state->paused = paused;
}

void Tween::Kill() const {
    if (m_state) m_state->killed = true;
}

void Tween::Complete() const {
    if (IsActive()) m_state->Complete();
}

Sequence::Sequence(const Tracked& target) : Tween(tween::Make(target, 0, nullptr)) {}

Sequence& Sequence::Append(Tween tween) {
    AddStep(*m_state, *tween.m_state, m_state->duration);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // The start of the last step already includes its delay, so the joined tween counts from when
    // that one really moves.
    AddStep(*m_state, *tween.m_state, m_state->steps.empty() ? 0 : m_state->steps.back().start);
    return *this;
}

Sequence& Sequence::Pause(float seconds) {
    m_state->duration += seconds;
    return *this;
}

Sequence& Sequence::Call(std::function<void()> call) {
    return Append(tween::Make(*m_state, 0, nullptr).OnComplete(*m_state, std::move(call)));
}

namespace tween {

Tween Make(const Tracked& target, float seconds, std::function<Track()> begin) {
    TweenState& state = *TheSystem<Tweens>().all.emplace_back(std::make_unique<TweenState>());
    state.target = target.GetLifetime();
    state.duration = seconds;
    state.begin = std::move(begin);
    return Tween(state);
}

void Kill(const Tracked& target) {
    for (const auto& tween : TheSystem<Tweens>().all) {
        // Only marks the state, so a callback can call this while Advance walks the list.
        if (tween && tween->target == target.GetLifetime()) tween->killed = true;
    }
}

int Count() {
    return int(std::ranges::count_if(TheSystem<Tweens>().all, [](const auto& one) { return one && one->IsActive(); }));
}

}  // namespace tween
}  // namespace kv
