#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace kv {

class MeshView;

/// Shatters when a character touches the trigger on its object, and comes back later.
class CustomBreak : public Component {
public:
    Ref<Collider> m_collider;     ///< the solid one
    float m_restoreDuration = 3;  ///< seconds; negative for never
    bool m_playParticle = true;

    bool IsBroken() const { return m_isBreaking; }

private:
    void OnZoneEnter(Collider& other) override;
    Routine Break();
    void SetWhole(bool whole);

    bool m_isBreaking = false;
};

/// Fades away once a character touches the trigger on its object, and comes back later.
class CustomFade : public Component {
public:
    Ref<Collider> m_collider;     ///< the solid one
    float m_fadeDuration = 1.5f;  ///< seconds from opaque; below 0.5 it vanishes at once
    float m_restoreDuration = 2;  ///< seconds
    Clip m_fadeAudio;             ///< optional; only the player sets it off

    bool IsFading() const { return m_isFading; }

private:
    void OnZoneEnter(Collider& other) override;
    Routine Fade(Ref<MeshView> view);

    bool m_isFading = false;
};

/// Whether that ground gives way once a character stands on it, as a cracked pane or a fading tile does.
bool GivesWay(const Object& ground);

/// Turns a piece that characters ride or dodge, and keeps count of the angle for the bots' gates.
class CustomDoRotate : public Component {
public:
    float m_rotateSpeed = 45;     ///< degrees a second
    Vec3 m_rotateAround = kUp;    ///< the share of the speed about each axis
    float m_currentRotation = 0;  ///< degrees turned, within one turn

private:
    void OnCreate() override { Self().SetInterpolated(true); }
    void OnPhysicsStep() override;
};

/// Lets its character walk on walls for the whole scene.
class WallWalkerSetter : public Component {
    void OnStart() override;
};

/// Turns its object about an axis of its own.
class CustomDoRotateTransform : public Component {
public:
    float m_rotateSpeed = 45;  ///< degrees a second
    Vec3 m_rotateAround = kUp;

    void ChangeRotateSpeed(float speed) { m_rotateSpeed = speed; }

private:
    void OnCreate() override { Self().SetInterpolated(true); }
    void OnPhysicsStep() override { Self().Rotate(m_rotateAround, m_rotateSpeed * Time::kStep); }
};

}  // namespace kv
