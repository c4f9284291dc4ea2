#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class Animator;

/// How one bone differs from its resting pose.
struct BonePose {
    Vec3 turn{0};   ///< Euler degrees
    Vec3 shift{0};  ///< metres
    Vec3 scale{1};

    bool operator==(const BonePose&) const = default;
};

/// One entry a bone, in the order they were added.
using Posture = std::array<BonePose, 16>;

/// Something that a model can be doing.
struct AnimationState {
    std::string name;
    int layer = 0;
    /// Is given what the layers below have made, and changes the bones that it cares about. May be empty.
    std::function<void(Posture&, float time, const Animator&)> pose;
    /// How fast its time runs; 1 if empty.
    std::function<float(const Animator&)> rate;
    /// Seconds after which it gives way to the first state of its layer; 0 is never.
    float length = 0;
    /// Asked every frame which state should follow; its own name or nothing stays.
    std::function<std::string_view(const Animator&)> next;
    float fadeIn = 0.12f;  ///< seconds, when it is entered through `length` or `next`
};

/// The states of a kind of model, shared by all its animators. Each layer starts in the first state listed for it.
struct AnimationSet {
    std::vector<AnimationState> states;
    std::vector<float> layerWeights{1};  ///< at the start, one a layer
};

/// Poses bones (any objects) from the states of a set. It does so in every frame, drawn or not, so whatever hangs
/// from a bone behaves the same in both. While it is disabled, the bones are free for a ragdoll to move.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimationSet> set);

    float m_speed = 1;
    /// For a model that no rule looks at: its bones move only while pictures are being taken.
    bool m_onlyWhenDrawn = false;

    /// Its present local pose is its resting pose.
    void AddBone(Object& bone);

    /// Starts the state from its beginning, on its own layer. An unknown name is logged and ignored.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    bool IsPlaying(std::string_view state) const;
    /// Puts the bones in a state's pose at that moment, at once; also works on a model that is not running.
    void Sample(std::string_view state, float time);

    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    float GetFloat(std::string_view parameter, float unset = 0) const;
    bool GetBool(std::string_view parameter, bool unset = false) const { return GetFloat(parameter, unset) != 0; }

    int LayerCount() const { return int(m_layers.size()); }
    /// The pose follows within a tenth of a second. A layer that does not exist is ignored.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const { return m_layers.at(layer).weight; }

    const AnimationSet& Set() const { return *m_set; }

    /// For the renderer: brings the bones of the `m_onlyWhenDrawn` animators up to date.
    static void PoseForPicture();

private:
    friend class Animators;

    struct Playing {
        const AnimationState* state = nullptr;
        float time = 0;
    };
    struct Layer {
        const AnimationState* home = nullptr;
        Playing current, previous;
        float fade = 1, fadeSeconds = 0;
        float weight = 1, shownWeight = 1;
    };
    struct Bone {
        Ref<Object> object;
        Pose rest;
        Vec3 restScale;
        BonePose shown;
    };

    void OnEnabled() override;
    void OnDeactivated() override;
    const AnimationState* FindState(std::string_view name) const;
    void Enter(const AnimationState& state, float seconds);
    void Advance(float seconds);
    void MoveBones();

    std::shared_ptr<const AnimationSet> m_set;
    std::vector<Layer> m_layers;
    std::vector<Bone> m_bones;
    std::vector<std::pair<std::string, float>> m_parameters;
    bool m_bonesDisturbed = true;  ///< something else may have moved them
};

}  // namespace kv
