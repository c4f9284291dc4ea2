#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace kv {

/// One function and its owner. Calling it does nothing when it is empty or the owner is gone.
/// The function is a lambda or a member function of the owner, and takes all of the arguments or none:
/// `{*this, &Shop::OnReward}`, `{*this, [this] { Hide(); }}`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Owner, class Function>
    Callback(Owner& owner, Function function) : m_owner(owner.GetLifetime()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_function = [&owner, function]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Function, Owner&, Args...>) {
                    (owner.*function)(std::forward<Args>(args)...);
                } else {
                    (owner.*function)();
                }
            };
        } else if constexpr (std::is_invocable_v<Function&, Args...>) {
            m_function = std::move(function);
        } else {
            m_function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    explicit operator bool() const { return m_owner.IsAlive(); }
    void operator()(Args... args) const {
        // A copy, since the function may well reassign the callback that it is called through.
        if (*this) Guarded([&, function = m_function] { function(std::forward<Args>(args)...); });
    }

private:
    template <class...>
    friend class Event;

    Lifetime m_owner;
    std::function<void(Args...)> m_function;
};

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Removes every listener of that owner.
    void Remove(const Tracked& owner);
    void Clear();

    /// Listeners with a living owner, on all events.
    static int CountListeners();

protected:
    struct Listener {
        Listener();
        virtual ~Listener();
        Lifetime owner;
        Listener *previous = nullptr, *next = nullptr;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void Add(std::shared_ptr<Listener> listener);

    // Replaced, never changed, so that a dispatch walks the list it began with and may outlive the event.
    std::shared_ptr<const Listeners> m_listeners;

private:
    static Listener* s_newest;
};

/// Calls its listeners in the order they were added. A listener dies with its owner; one added during a dispatch
/// waits for the next, and one removed during a dispatch is not called.
template <class... Args>
class Event : public EventBase {
public:
    /// Takes what a `Callback` takes.
    template <class Owner, class Function>
    void Listen(Owner& owner, Function function) {
        Listen(Callback<Args...>(owner, std::move(function)));
    }
    void Listen(Callback<Args...> callback) {
        auto listener = std::make_shared<Typed>();
        listener->owner = callback.m_owner;
        listener->function = std::move(callback.m_function);
        Add(std::move(listener));
    }

    void operator()(Args... args) const {
        if (!m_listeners) return;
        const std::shared_ptr<const Listeners> listeners = m_listeners;
        for (const auto& listener : *listeners) {
            if (listener->owner.IsAlive()) Guarded([&] { static_cast<Typed&>(*listener).function(args...); });
        }
    }

private:
    struct Typed : Listener {
        std::function<void(Args...)> function;
    };
};

}  // namespace kv
