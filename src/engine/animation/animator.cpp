/*
 * Runs layered animation states and turns them into local poses for bones. In the animation phase
 * every enabled animator first advances its clocks, fades and state changes, and then MoveBones
 * stacks the layers into one posture and writes it out; animators marked m_onlyWhenDrawn leave
 * that second step to PoseForPicture. All state changes go through Enter, whether asked for from
 * outside or by a state's own `next` or `length`. Layers hold plain pointers into the shared set,
 * which m_set keeps alive.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/roster.h"
#include "engine/core/system.h"

namespace kv {
namespace {

constexpr float kLayerFadeSeconds = 0.1f;

/// Takes the short way round, so that a finished somersault does not unwind.
void Blend(Posture& from, const Posture& to, float share, size_t bones) {
    // From 350 to 10 degrees the difference is +20, so half a share gives 360 and not 180. Entries
    // past the bone count are left alone.
    for (size_t i = 0; i < bones; ++i) {
        for (int axis = 0; axis < 3; ++axis)
            from[i].turn[axis] += DeltaAngle(from[i].turn[axis], to[i].turn[axis]) * share;
        from[i].shift = Lerp(from[i].shift, to[i].shift, share);
        from[i].scale = Lerp(from[i].scale, to[i].scale, share);
    }
}

}  // namespace

/// Runs every animator.
class Animators : public System {
public:
    Animators() {
        RunIn(Phase::Animation, [this] {
            running.ForEach([](Animator& animator) {
                animator.Advance(Time::Delta());
                if (!animator.m_onlyWhenDrawn) animator.MoveBones();
            });
        });
    }

    Roster<Animator> running;
};

Animator::Animator(std::shared_ptr<const AnimationSet> set) : m_set(std::move(set)) {
    for (const float weight : m_set->layerWeights) m_layers.push_back({.weight = weight, .shownWeight = weight});
    for (const AnimationState& state : m_set->states) {
        // `at` throws for a state whose layer has no weight in the set. Enter and Sample index
        // layers unchecked and depend on this.
        Layer& layer = m_layers.at(state.layer);
        if (!layer.home) layer.home = layer.current.state = &state;
    }
}

void Animator::AddBone(Object& bone) {
    if (m_bones.size() == std::tuple_size_v<Posture>) throw std::length_error("an animator has too many bones");
    // The rest pose is read at this moment, so the bone must already be in it. Later poses are
    // offsets from it.
    m_bones.push_back({bone, {bone.LocalPosition(), bone.LocalRotation()}, bone.LocalScale(), {}});
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (const AnimationState* found = FindState(state)) Enter(*found, seconds);
}

bool Animator::IsPlaying(std::string_view state) const {
    // A state counts from the moment it is entered, even while it fades in; the one fading out
    // does not. Layers without states have no current state to read, hence the check on `home`.
    return std::ranges::any_of(m_layers,
                               [&](const Layer& layer) { return layer.home && layer.current.state->name == state; });
}

void Animator::Sample(std::string_view state, float time) {
    const AnimationState* found = FindState(state);
    if (!found) return;
    // Zero seconds means no fade, and the shown weights below skip their ramp as well, so the
    // result depends only on the state and time asked for on this layer.
    Enter(*found, 0);
    m_layers[found->layer].current.time = time;
    for (Layer& layer : m_layers) layer.shownWeight = layer.weight;
    MoveBones();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    for (auto& [name, stored] : m_parameters) {
        if (name != parameter) continue;
        stored = value;
        return;
    }
    m_parameters.emplace_back(parameter, value);
}

float Animator::GetFloat(std::string_view parameter, float unset) const {
    for (const auto& [name, value] : m_parameters) {
        if (name == parameter) return value;
    }
    return unset;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < LayerCount()) m_layers[layer].weight = Clamp01(weight);
}

void Animator::PoseForPicture() {
    TheSystem<Animators>().running.ForEach([](Animator& animator) {
        if (animator.m_onlyWhenDrawn) animator.MoveBones();
    });
}

void Animator::OnEnabled() {
    // While disabled, something else may have moved the bones, so the next MoveBones must write
    // all of them and not just the changes.
    m_bonesDisturbed = true;
    TheSystem<Animators>().running.Add(*this);
}

void Animator::OnDeactivated() { TheSystem<Animators>().running.Remove(*this); }

const AnimationState* Animator::FindState(std::string_view name) const {
    const auto found = std::ranges::find(m_set->states, name, &AnimationState::name);
    if (found != m_set->states.end()) return &*found;
    Log::Warning("there is no animation state \"{}\"", name);
    return nullptr;
}

void Animator::Enter(const AnimationState& state, float seconds) {
    Layer& layer = m_layers[state.layer];
    // Of the two states in an interrupted fade, the one that shows more is the one to fade from.
    if (layer.fade >= 0.5f) layer.previous = layer.current;
    layer.current = {&state, 0};
    // A fade of no length counts as finished at once, which also keeps Advance from dividing by
    // zero.
    layer.fade = seconds > 0 ? 0 : 1;
    layer.fadeSeconds = seconds;
}

void Animator::Advance(float seconds) {
    const auto run = [&](Playing& playing) {
        playing.time += seconds * m_speed * (playing.state->rate ? playing.state->rate(*this) : 1);
    };
    for (Layer& layer : m_layers) {
        if (!layer.home) continue;
        // Takes 0.1 seconds for a full swing from 0 to 1, and half of that from 0.5 to 1.
        layer.shownWeight = MoveTowards(layer.shownWeight, layer.weight, seconds / kLayerFadeSeconds);
        run(layer.current);
        if (layer.fade < 1) {
            run(layer.previous);
            layer.fade = std::min(1.f, layer.fade + seconds / layer.fadeSeconds);
        }
        const AnimationState& state = *layer.current.state;
        const std::string_view next = state.next ? state.next(*this) : "";
        // A state that names itself is not restarted, but its `length` is still checked below. An
        // unknown name is logged on each frame that it is returned, and the state stays.
        if (!next.empty() && next != state.name) {
            if (const AnimationState* found = FindState(next)) Enter(*found, found->fadeIn);
        } else if (state.length > 0 && layer.current.time >= state.length) {
            // The first state of a layer comes back to itself this way if it has a length,
            // starting again from time 0.
            Enter(*layer.home, layer.home->fadeIn);
        }
    }
}

void Animator::MoveBones() {
    const auto apply = [&](const Playing& playing, Posture& posture) {
        if (playing.state->pose) playing.state->pose(posture, playing.time, *this);
    };
    Posture posture;
    for (const Layer& layer : m_layers) {
        if (!layer.home || layer.shownWeight <= 0) continue;
        // A layer fully shown and not fading can pose straight onto the result, without copies or
        // blending.
        if (layer.fade >= 1 && layer.shownWeight >= 1) {
            apply(layer.current, posture);
            continue;
        }
        // Both sides of a fade start from what the lower layers made, so bones that neither state
        // touches keep that pose.
        Posture made = posture;
        apply(layer.current, made);
        if (layer.fade < 1) {
            Posture leaving = posture;
            apply(layer.previous, leaving);
            // At a fade of 0.25, three quarters of the leaving state still show.
            Blend(made, leaving, 1 - layer.fade, m_bones.size());
        }
        Blend(posture, made, layer.shownWeight, m_bones.size());
    }
    const bool all = std::exchange(m_bonesDisturbed, false);
    for (size_t i = 0; i < m_bones.size(); ++i) {
        Bone& bone = m_bones[i];
        const BonePose& pose = posture[i];
        if (!bone.object) continue;
        // Each channel is written only when it differs from the last pose written. A bone moved by
        // other code while the animator runs thus stays moved until its pose changes.
        if (all || pose.turn != bone.shown.turn) bone.object->SetLocalRotation(bone.rest.rotation * Euler(pose.turn));
        if (all || pose.shift != bone.shown.shift) bone.object->SetLocalPosition(bone.rest.position + pose.shift);
        if (all || pose.scale != bone.shown.scale) bone.object->SetLocalScale(bone.restScale * pose.scale);
        bone.shown = pose;
    }
}

}  // namespace kv
