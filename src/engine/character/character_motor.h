#pragma once

#include <optional>
#include <vector>

#include "engine/character/character_actor.h"

namespace kv {

/// The geometry of one move of a character: sweeps of its capsule against the few colliders near it. For
/// `CharacterActor` alone.
class CharacterMotor {
public:
    explicit CharacterMotor(CharacterActor& actor);

    /// One step at the actor's velocity. Leaves it its new velocity, footing and contacts; returns its new position.
    Vec3 Move();
    /// Drops onto ground within a step's depth, if there is any, with the same results.
    Vec3 Settle();
    bool HasRoom(Vec3 feet, float height);

private:
    struct Touch {
        Collider* collider = nullptr;
        Vec3 normal{0};
        Vec3 point{0};
        float fraction = 0;  ///< of a sweep
    };

    physics::Capsule At(Vec3 feet) const;
    void Gather(Vec3 motion);
    std::optional<Touch> Sweep(Vec3 from, Vec3 motion) const;
    template <class Visit>
    void ForEachGap(float reach, Visit visit) const;
    void Note(const Touch& touch);

    float Level(Vec3 normal) const { return Dot(normal, m_up); }
    Vec3 FaceOf(const Touch& touch) const;
    bool Bears(const Touch& touch, float leastLevel) const;
    bool MayLand() const;
    bool IsLanding(const Touch& touch) const;

    void PushOut();
    void Escape(Vec3 from);
    /// Moves the feet along `motion` up to the first thing in the way, and notes what that is.
    std::optional<Touch> Advance(Vec3 motion);
    void Walk(Vec3 motion);
    bool StepUp(const Touch& obstacle, Vec3 motion);
    void Cling();
    void Fly(Vec3 motion);
    Vec3 Deflect(Vec3 motion, Vec3 normal) const;
    void Sense();
    bool IsOverBrink(const Touch& ground) const;

    CharacterActor& m_actor;
    std::vector<Collider*>& m_near;
    const Vec3 m_up;
    const float m_radius;
    float m_height;
    const float m_standLevel;  ///< the least level of a face that it can stand on
    const float m_walkLevel;   ///< and of a contact that it can walk straight up
    Vec3 m_feet;
    Vec3 m_velocity;
    float m_foothold = 0;  ///< how far the point that it stands on is above its feet
    bool m_walking = false;
    bool m_wedged = false;
};

}  // namespace kv
