#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace kv {

/// One piece of an object's behaviour, made by `Object::Add<T>()`. Its constructor has no object yet: whatever needs
/// one belongs in a hook (see `Hooks`).
class Component : public Hooks {
public:
    /// The object that carries this component.
    Object& Self() const { return *m_object; }
    Vec3 Position() const { return m_object->Position(); }
    bool HasTag(std::string_view tag) const { return m_object->HasTag(tag); }
    /// Another component of the same object, or null.
    template <class T>
    T* Find() const {
        return m_object->Find<T>();
    }
    template <class T>
    T& Get() const {
        return m_object->Get<T>();
    }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    /// Between `OnEnabled` and `OnDeactivated`.
    bool IsRunning() const { return m_running; }
    /// Removes this component alone, at the end of the frame.
    void Remove();

    /// Runs the routine up to its first wait. It stops when the object is deactivated or destroyed, but not when
    /// only the component is disabled. On an inactive object nothing starts.
    Task Start(Routine routine);
    void StopRoutines();

    /// Calls once after that much scaled time, also if the object has been deactivated meanwhile.
    Task After(float seconds, std::function<void()> call);
    /// The same in unscaled time.
    Task AfterReal(float seconds, std::function<void()> call);
    /// Calls after `first` seconds and then every `period`, at most once a frame.
    Task Every(float first, float period, std::function<void()> call);
    void CancelDelayedCalls();

protected:
    /// The guarded kind of singleton: becomes `instance`, unless another lives, in which case this object is
    /// destroyed and the answer is false.
    template <class T>
    bool ClaimInstance(Ref<T>& instance) {
        if (instance && instance != static_cast<T*>(this)) {
            Self().Destroy();
            return false;
        }
        instance = static_cast<T*>(this);
        return true;
    }

private:
    friend class Object;
    friend class World;

    /// Calls whichever of `OnCreate`, `OnEnabled` and `OnDeactivated` is due.
    void Refresh();
    Task Delay(Routine routine);

    Object* m_object = nullptr;
    HookSet m_hooks = 0;
    bool m_enabled = true;
    bool m_asleep = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_removed = false;
    bool m_hasRoutines = false;
};

}  // namespace kv
