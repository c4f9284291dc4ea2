#pragma once

#include "content/prefabs/character.h"
#include "support/engine_test.h"

namespace kv {

/// Controls that a test holds.
class HeldControls : public InputHandler {
public:
    Vec2 stick{0};
    std::string_view button;

    bool GetBool(std::string_view action) const override { return action == button; }
    float GetFloat(std::string_view) const override { return 0; }
    Vec2 GetVector2(std::string_view) const override { return stick; }
};

/// The game's own player, on the world's axes, in a world of blocks.
class CharacterTest : public EngineTest {
protected:
    static BoxCollider& Block(Vec3 center, Vec3 size, Quat rotation = kNoRotation) {
        return NewObject("Block", center, rotation).Add<BoxCollider>(size);
    }
    /// Its top is at height 0.
    static BoxCollider& Floor(float size = 200) { return Block({0, -0.5f, 0}, {size, 1, size}); }
    /// Rises along +Z from the floor at `z`.
    static BoxCollider& Ramp(float z, float degrees, float length) {
        const Quat tilt = Euler(-degrees, 0, 0);
        return Block(Vec3(0, 0, z) + tilt * Vec3(0, -0.5f, length / 2), {8, 1, length}, tilt);
    }

    /// Adds the player and lets it settle.
    void Enter(Vec3 position = {0, 0.1f, 0}, const CharacterOptions& options = {}) {
        Spawn(
            [&](Object& root) {
                const Character player = BuildPlayer(root, options);
                m_actor = player.actor;
                m_movement = player.movement;
                m_controls = root.Add<HeldControls>();
                player.brain.m_inputHandler = m_controls;
            },
            position);
        Pass(0.3f);
    }
    void Tap(std::string_view button = "Jump") {
        m_controls->button = button;
        Frames();
        m_controls->button = {};
    }
    Vec3 Where() const { return m_actor->Position(); }

    /// What happened during a stretch of play.
    struct Trace {
        Bounds reach;
        int airborneFrames = 0;
        float slowest = 1e9f;  ///< horizontal, measured from positions
    };
    Trace Watch(float seconds, float frame = Time::kStep) {
        Trace trace{{Where(), Where()}};
        for (int i = 0; i < std::lround(seconds / frame); ++i) {
            const Vec3 before = Where();
            Frames(1, frame);
            trace.reach.Include(Where());
            trace.airborneFrames += !m_actor->IsStable();
            trace.slowest = std::min(trace.slowest, Length(Flat(Where() - before)) / frame);
        }
        return trace;
    }

    Ref<CharacterActor> m_actor;
    Ref<NormalMovement> m_movement;
    Ref<HeldControls> m_controls;
};

}  // namespace kv
