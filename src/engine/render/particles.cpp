/*
 * Throws and moves particles only when they are painted. Play notes the start; Paint drops the
 * dead, gives up early when far off or out of view, then lets CatchUp work out from the clock what
 * came due since m_thrownUntil. PaintOne finds each particle's place from its age alone, so no
 * state is stepped from frame to frame. Stop sets an end to the throwing, and Clear also writes
 * off what was due.
 */
#include "engine/render/particles.h"

#include <limits>

namespace kv {
namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();
/// Effects farther from the camera than this, or this far outside its view, are not worth drawing. Metres.
constexpr float kDrawDistance = 110, kViewMargin = 14;

float EmittingSeconds(const Emitter& emitter) {
    return emitter.rate <= 0 ? 0 : emitter.duration > 0 ? emitter.duration : kForever;
}

uint64_t NextSeed() {
    static PerRun<uint64_t> seed;
    return ++*seed * 7919;
}

}  // namespace

Particles::Particles(std::vector<Emitter> emitters) : m_emitters(std::move(emitters)), m_random(NextSeed()) {
    // An emitter lasting 2 s whose particles live up to 0.8 s gives 2.8 s; an endless one makes
    // the length infinite, which the next line tests.
    for (const Emitter& emitter : m_emitters) m_length = std::max(m_length, EmittingSeconds(emitter) + emitter.life.y);
    m_playOnEnable = m_length == kForever;
}

void Particles::Play() {
    m_particles.clear();
    m_playing = true;
    m_started = Time::Now();
    m_stopped = kForever;
    // Negative marks the bursts as still to be thrown.
    m_thrownUntil = -1;
}

void Particles::Stop(Stopping stopping) {
    // A second stop keeps the first time, which CatchUp uses as the end of the rate.
    if (std::exchange(m_playing, false)) m_stopped = Time::Now();
    if (stopping == Stopping::Clear) Clear();
}

void Particles::Clear() {
    m_particles.clear();
    // Counts everything due so far as thrown, bursts included, or the next Paint could bring it
    // back.
    m_thrownUntil = Time::Now() - m_started;
}

bool Particles::IsPlaying() const { return m_playing && Time::Now() - m_started < m_length; }

void Particles::OnEnabled() {
    Effect::OnEnabled();
    if (m_playOnEnable) Play();
}

void Particles::OnDeactivated() {
    Effect::OnDeactivated();
    Stop(Stopping::Clear);
}

void Particles::Paint(EffectBatch& batch) {
    if (!IsPlaying() && m_particles.empty()) return;
    std::erase_if(m_particles, [](const Particle& particle) { return Time::Now() - particle.born >= particle.life; });
    const Pose pose = Self().DrawPose();
    const float scale = Self().WorldScale().x;
    float reach = 0;
    for (const Emitter& emitter : m_emitters) reach = std::max(reach, Length(emitter.area) * scale / 2);
    const View& view = batch.GetView();
    if (Distance(view.position, pose.position) > kDrawDistance + reach) return;
    if (!view.Sees(Bounds::Around(pose.position, Vec3(kViewMargin + reach * 2)))) return;
    // Returning before this point leaves m_thrownUntil alone, so what came due out of sight can be
    // made up later.
    CatchUp(pose, scale);
    for (const Particle& particle : m_particles) PaintOne(batch, particle, pose, scale);
}

// Throws what has come due since the last drawn frame, however long ago that was, and would still be alive.
void Particles::CatchUp(const Pose& pose, float scale) {
    const double age = Time::Now() - m_started;
    for (const Emitter& emitter : m_emitters) {
        if (m_thrownUntil < 0) {
            for (int i = 0; i < emitter.burst; ++i) Throw(emitter, m_started, pose, scale);
        }
        if (emitter.rate <= 0) continue;
        // The tiny negative bound lets n start at 0, for a particle at the very start. With a rate
        // of 10, going from 0.25 s to 0.5 s throws n = 3, 4 and 5, born at 0.3, 0.4 and 0.5 s.
        const double from = std::max({m_thrownUntil, age - emitter.life.y, -1e-6});
        const double to = std::min({age, m_stopped - m_started, double(EmittingSeconds(emitter))});
        for (double n = std::floor(from * emitter.rate) + 1; n <= to * emitter.rate; ++n)
            Throw(emitter, m_started + n / emitter.rate, pose, scale);
    }
    m_thrownUntil = age;
}

void Particles::Throw(const Emitter& emitter, double born, const Pose& pose, float scale) {
    const auto within = [&](Vec2 range) { return m_random.Float(range.x, range.y); };
    const float life = within(emitter.life);
    if (Time::Now() - born >= life) return;
    // Drawing the cosine rather than the angle spreads headings evenly over the sphere; even
    // angles would crowd round the poles.
    const float tilt = std::acos(within({std::cos(Radians(emitter.spread.y)), std::cos(Radians(emitter.spread.x))}));
    const Vec3 heading = FromToRotation(kUp, emitter.direction) * Euler(Degrees(tilt), within({0, 360}), 0) * kUp;
    const Vec3 inArea{within({-0.5f, 0.5f}), within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
    // Attached particles are kept in the object's space and PaintOne adds the pose; the others are
    // fixed in the world now.
    const Pose space = emitter.attached ? Pose{} : pose;
    m_particles.push_back(
        {.emitter = &emitter,
         .born = born,
         .life = life,
         .size = within(emitter.size) * scale,
         .angle = emitter.spin > 0 ? within({0, 360}) : 0,
         .spin = within({-emitter.spin, emitter.spin}),
         .start = space.position +
                  space.rotation * (emitter.offset + emitter.area * inArea + heading * emitter.radius) * scale,
         .velocity = space.rotation * heading * (within(emitter.speed) * scale),
         .color = m_random.Pick(emitter.colors)});
}

void Particles::PaintOne(EffectBatch& batch, const Particle& particle, const Pose& pose, float scale) const {
    const Emitter& emitter = *particle.emitter;
    const View& view = batch.GetView();
    const float age = float(Time::Now() - particle.born), progress = age / particle.life;

    // Motion is solved for the age, so the frame rate does not alter the path. With a drag of 2
    // after 1 s, travel is about 0.43 and fall 0.28, against 1 and 0.5 without drag.
    const float kept = std::exp(-emitter.drag * age);
    const float travel = emitter.drag > 0 ? (1 - kept) / emitter.drag : age;
    const float fall = emitter.drag > 0 ? (age - travel) / emitter.drag : age * age / 2;
    Vec3 position = particle.start + particle.velocity * travel, velocity = particle.velocity * kept;
    if (emitter.attached) {
        position = pose.position + pose.rotation * position;
        velocity = pose.rotation * velocity;
    }
    // Applied after the pose, so even attached particles fall along the world's Y.
    position.y -= emitter.gravity * scale * fall;
    velocity.y -= emitter.gravity * scale * travel;

    // Growing things swell at once and shrinking things last: both read better than a steady change.
    const float eased = emitter.growth > 1 ? progress * (2 - progress) : progress * progress;
    const float half = particle.size * Lerp(1.f, emitter.growth, eased) / 2;
    Vec3 right = view.right, up = view.up;
    if (emitter.flat) {
        const Quat lie = pose.rotation * FromToRotation(kUp, emitter.direction);
        right = lie * kRight;
        up = lie * kForward;
    }
    const float sine = std::sin(Radians(particle.angle + particle.spin * age));
    const float cosine = std::cos(Radians(particle.angle + particle.spin * age));
    Vec3 halfRight = (right * cosine + up * sine) * half, halfUp = (up * cosine - right * sine) * half;
    // Stretching replaces the spun or flat axes: the quad runs along the velocity with its width
    // turned to the camera. At 10 metres a second, a stretch of 0.05 adds 0.5 m to the length.
    if (emitter.stretch > 0) {
        halfRight = Normalized(Cross(velocity, position - view.position)) * half;
        halfUp = Normalized(velocity) * half + velocity * (emitter.stretch / 2);
    }

    const Color color = m_color.value_or(particle.color);
    // Full strength holds until 60% of life and then falls to nothing. Emitters with a rate also
    // fade in over the first eighth; pure bursts show at once.
    const float fade = Clamp01((1 - progress) * 2.5f) * (emitter.rate > 0 ? Clamp01(progress * 8) : 1);
    batch.Add(EffectBatch::Around(position, halfRight, halfUp), emitter.speck, color.WithAlpha(color.a * fade),
              emitter.glow);
}

Particles& AddParticles(Object& parent, std::vector<Emitter> emitters, Vec3 localPosition) {
    return parent.AddChild("Particles", localPosition).Add<Particles>(std::move(emitters));
}

}  // namespace kv
