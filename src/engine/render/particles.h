#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/effect.h"

namespace kv {

/// One kind of particle and how it is thrown. A pair of numbers is a range to draw from.
struct Emitter {
    Speck speck = Speck::Soft;
    std::vector<Color> colors{kWhite};  ///< each particle takes one
    int burst = 0;                      ///< thrown at once
    float rate = 0;                     ///< thrown each second
    float duration = 0;                 ///< seconds that the rate lasts; 0 is until stopped
    Vec2 life{0.5f, 0.8f};              ///< seconds
    Vec2 size{0.2f, 0.3f};              ///< metres across
    float growth = 0.3f;                ///< size at the end over size at the start
    Vec2 speed{0, 0};                   ///< metres a second
    Vec3 direction = kUp;               ///< in the object's space
    Vec2 spread{0, 180};                ///< degrees away from the direction; {90, 90} is a flat ring
    float radius = 0;                   ///< metres along its own heading at which each starts
    Vec3 offset{0};                     ///< of the source, in the object's space
    Vec3 area{0};                       ///< the size of the box that they start in
    float gravity = 0;                  ///< metres a second squared; negative rises
    float drag = 0;                     ///< share of the speed lost each second, exponentially
    float spin = 0;                     ///< greatest degrees a second
    float stretch = 0;                  ///< seconds of travel that each is drawn out over
    float glow = 0;                     ///< 1 only adds light
    bool flat = false;                  ///< lies across the direction instead of facing the camera
    bool attached = false;              ///< moves with the object after it is thrown
};

/// What happens to the particles in the air when an effect stops.
enum class Stopping { LetFade, Clear };

/// A particle effect of one or more emitters. The particles exist only in drawn frames and have no effect on a run.
class Particles : public Effect {
public:
    explicit Particles(std::vector<Emitter> emitters);

    /// By default an endless effect starts with its object, and a burst waits for `Play`.
    bool m_playOnEnable;
    /// Replaces the emitters' colours.
    std::optional<Color> m_color;

    /// Starts afresh.
    void Play();
    void Stop(Stopping stopping = Stopping::LetFade);
    /// Removes the particles in the air.
    void Clear();
    /// From `Play` until it is stopped or its last particle has faded.
    bool IsPlaying() const;

    void Paint(EffectBatch& batch) override;

private:
    struct Particle {
        const Emitter* emitter;
        double born;
        float life, size, angle, spin;
        Vec3 start, velocity;
        Color color;
    };

    void OnEnabled() override;
    void OnDeactivated() override;
    void CatchUp(const Pose& pose, float scale);
    void Throw(const Emitter& emitter, double born, const Pose& pose, float scale);
    void PaintOne(EffectBatch& batch, const Particle& particle, const Pose& pose, float scale) const;

    const std::vector<Emitter> m_emitters;
    float m_length = 0;  ///< seconds from the start until the last particle has faded
    std::vector<Particle> m_particles;
    RandomStream m_random;
    bool m_playing = false;
    double m_started = 0, m_stopped = 0;
    double m_thrownUntil = 0;  ///< seconds after the start; negative before the bursts
};

/// A new child of `parent` with a particle effect.
Particles& AddParticles(Object& parent, std::vector<Emitter> emitters, Vec3 localPosition = {});

}  // namespace kv
