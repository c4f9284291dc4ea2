#pragma once

#include <cstdint>

#include "engine/core/ref.h"

namespace kv {

class Collider;
struct Collision;

/// The hooks that are only called on components that override them.
enum class Hook : uint8_t { Start, PhysicsStep, Frame, LateFrame, ZoneEnter, ZoneStay, ZoneExit, HitEnter };
using HookSet = uint8_t;

constexpr HookSet Bit(Hook hook) { return HookSet(1 << int(hook)); }

/// The moments at which the engine calls a component. An override of an override calls the base one.
class Hooks : public Tracked {
public:
    /// Once, when the object is first active and the tree it was built in is whole; also when disabled.
    virtual void OnCreate() {}
    /// Whenever the component begins to run: enabled, on an active object.
    virtual void OnEnabled() {}
    /// Once, before the component's first frame or step, after every `OnCreate` of its scene or template.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// Whenever the component stops running, also just before it is removed.
    virtual void OnDeactivated() {}
    /// Once, if it was created. Whatever is destroyed together with it still exists.
    virtual void OnRemoved() {}

    /// A trigger volume and a collider began to overlap. Both objects are told of the other.
    virtual void OnZoneEnter(Collider& /*other*/) {}
    virtual void OnZoneStay(Collider& /*other*/) {}
    virtual void OnZoneExit(Collider& /*other*/) {}
    virtual void OnHitEnter(const Collision&) {}

    /// The app was suspended (the background, a full-screen ad), or goes on.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
};

/// The hooks that `T` overrides. An inherited hook is still a member of `Hooks`; a private override cannot be
/// named at all, which tells us just as much.
template <class T>
constexpr HookSet OverriddenHooks() {
    using Plain = void (Hooks::*)();
    using Zone = void (Hooks::*)(Collider&);
    using Hit = void (Hooks::*)(const Collision&);
#define KV_IF_OVERRIDDEN(hook, Inherited) \
    (requires { static_cast<void (*)(Inherited)>(nullptr)(&T::On##hook); } ? 0 : Bit(Hook::hook))
    return KV_IF_OVERRIDDEN(Start, Plain) | KV_IF_OVERRIDDEN(PhysicsStep, Plain) | KV_IF_OVERRIDDEN(Frame, Plain) |
           KV_IF_OVERRIDDEN(LateFrame, Plain) | KV_IF_OVERRIDDEN(ZoneEnter, Zone) | KV_IF_OVERRIDDEN(ZoneStay, Zone) |
           KV_IF_OVERRIDDEN(ZoneExit, Zone) | KV_IF_OVERRIDDEN(HitEnter, Hit);
#undef KV_IF_OVERRIDDEN
}

}  // namespace kv
