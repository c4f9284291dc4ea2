#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <source_location>
#include <stdexcept>
#include <type_traits>

namespace kv {

/// Thrown by using a `Ref` whose target is gone, or by `Get<T>()` where there is no such component.
class AbsentReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    [[noreturn]] static void Throw(const std::source_location& where = std::source_location::current());
    /// How many callbacks have been ended this way in this process. A play-through that raises it has failed.
    static int Count();
    void Report() const;
};

/// Calls into game code. An absent reference ends that call alone, and is logged and counted.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const AbsentReference& absent) {
        absent.Report();
    }
}

/// Tells whether one particular `Tracked` thing still exists.
class Lifetime {
public:
    bool IsAlive() const { return m_counter && *m_counter == m_generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    uint64_t* m_counter = nullptr;  // counters are reused but never freed
    uint64_t m_generation = 0;
};

/// Something that a `Ref` can point at and that can own listeners and tweens. Main loop only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return m_lifetime; }

private:
    Lifetime m_lifetime;
};

/// A handle that reads as absent once its target is destroyed. `T` may be only declared, and may be an interface
/// that a component implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : m_target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Tracked, U>) {
            m_lifetime = target->GetLifetime();
        } else {
            m_lifetime = dynamic_cast<const Tracked&>(*target).GetLifetime();
        }
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : m_target(other.Get()), m_lifetime(other.m_lifetime) {}

    /// The target, or null when it is absent.
    T* Get() const { return m_lifetime.IsAlive() ? m_target : nullptr; }
    /// The target if it is a `U`, or null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    explicit operator bool() const { return m_lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_lifetime.IsAlive()) AbsentReference::Throw();
        return m_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* m_target = nullptr;
    Lifetime m_lifetime;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

}  // namespace kv
