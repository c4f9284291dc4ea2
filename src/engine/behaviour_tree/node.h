#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/object.h"

/// A game writes its nodes as plain structs of settings, of three kinds:
///
/// - an action has `Status Execute(const Tick&)`, and may have `void Enter(const Tick&)`;
/// - a condition has `bool Check()`; to interrupt, also an `Abort abort` and `void Watch(Watcher&)`;
/// - a service has a `float interval` in seconds and `void Run(const Tick&)`, and may have `Enter`.
///
/// An action or a service may also have `void Start()`, which is called once, before it is first entered.
namespace kv::bt {

enum class Status { Success, Failure, Running };

/// What a condition interrupts when its answer changes.
enum class Abort {
    None,
    Self,           ///< its own branch, once it no longer holds
    LowerPriority,  ///< a later branch of its selector, once it holds
    Both,
};

struct Tick {
    Object& self;  ///< carries the tree
    float delta;   ///< seconds since the last tick
};

/// Owns a condition's listeners for as long as it may interrupt: `event.Listen(watcher, &Watcher::Notify)`.
class Watcher : public Tracked {
public:
    void Notify() { m_notified = true; }
    bool TakeNotice() { return std::exchange(m_notified, false); }

private:
    bool m_notified = false;
};

/// A node is entered, executed once a tick until it succeeds or fails, and left.
class Node {
public:
    virtual ~Node() = default;

    Status Update(const Tick& tick);
    /// Leaves it unfinished. Nothing when it is not running.
    void Interrupt();

    /// Asked by a selector of the branches before the running one: whether a condition here has had news.
    virtual bool HasNews() { return false; }
    /// Whether the conditions at its top hold.
    virtual bool MayEnter() { return true; }
    /// Its selector has ended, so there is nothing left to interrupt.
    virtual void StopWatching() {}

protected:
    virtual void OnEnter(const Tick&) {}
    virtual Status Execute(const Tick& tick) = 0;
    virtual void OnExit() {}

private:
    bool m_running = false;
};

template <class T>
concept Action = requires(T action, const Tick& tick) {
    { action.Execute(tick) } -> std::same_as<Status>;
};

/// Calls whichever of `Start` and `Enter` a game's node has.
template <class T>
void EnterNode(T& node, bool& started, const Tick& tick) {
    if constexpr (requires { node.Start(); }) {
        if (!std::exchange(started, true)) node.Start();
    }
    if constexpr (requires { node.Enter(tick); }) node.Enter(tick);
}

template <Action T>
class ActionNode final : public Node {
public:
    explicit ActionNode(T action) : m_action(std::move(action)) {}

private:
    void OnEnter(const Tick& tick) override { EnterNode(m_action, m_started, tick); }
    Status Execute(const Tick& tick) override { return m_action.Execute(tick); }

    T m_action;
    bool m_started = false;
};

/// A node and all below it. An action converts to one. Use each in one place only: copies share their state.
class Branch {
public:
    explicit Branch(std::shared_ptr<Node> node) : m_node(std::move(node)) {}
    template <Action T>
    Branch(T action) : m_node(std::make_shared<ActionNode<T>>(std::move(action))) {}

    Node* operator->() const { return m_node.get(); }

private:
    std::shared_ptr<Node> m_node;
};

/// A node with one child.
class Decorator : public Node {
public:
    explicit Decorator(Branch child) : m_child(std::move(child)) {}

    bool HasNews() override { return m_child->HasNews(); }
    bool MayEnter() override { return m_child->MayEnter(); }
    void StopWatching() override { m_child->StopWatching(); }

protected:
    void OnExit() override { m_child->Interrupt(); }

    Branch m_child;
};

template <class T>
class ConditionNode final : public Decorator {
public:
    ConditionNode(T condition, Branch child) : Decorator(std::move(child)), m_condition(std::move(condition)) {}

    bool HasNews() override { return (m_watcher && m_watcher->TakeNotice()) || Decorator::HasNews(); }
    bool MayEnter() override { return m_condition.Check() && Decorator::MayEnter(); }
    void StopWatching() override {
        m_watcher.reset();
        Decorator::StopWatching();
    }

private:
    bool Aborts(Abort what) const {
        if constexpr (requires { m_condition.abort; }) {
            return m_condition.abort == what || m_condition.abort == Abort::Both;
        }
        return false;
    }
    void OnEnter(const Tick&) override {
        m_holds = m_condition.Check();
        if constexpr (requires { m_condition.abort; }) {
            if (m_condition.abort != Abort::None) m_condition.Watch(m_watcher.emplace());
        }
    }
    Status Execute(const Tick& tick) override {
        if (Aborts(Abort::Self) && m_watcher->TakeNotice()) m_holds = m_condition.Check();
        return m_holds ? m_child->Update(tick) : Status::Failure;
    }
    void OnExit() override {
        Decorator::OnExit();
        if (!Aborts(Abort::LowerPriority)) m_watcher.reset();
    }

    T m_condition;
    std::optional<Watcher> m_watcher;
    bool m_holds = false;
};

template <class T>
class ServiceNode final : public Decorator {
public:
    ServiceNode(T service, Branch child) : Decorator(std::move(child)), m_service(std::move(service)) {}

private:
    void OnEnter(const Tick& tick) override {
        EnterNode(m_service, m_started, tick);
        m_wait = 0;
    }
    Status Execute(const Tick& tick) override {
        m_wait -= tick.delta;
        if (m_wait <= 0) {
            m_wait = m_service.interval;
            m_service.Run(tick);
        }
        return m_child->Update(tick);
    }

    T m_service;
    float m_wait = 0;
    bool m_started = false;
};

}  // namespace kv::bt
