/*
 * Ticks a component's tree and builds the nodes behind the tree-writing functions. A tick travels
 * down from the root through Node::Update, which enters a node that is not running, executes it,
 * and leaves it once it succeeds or fails. Interrupt is the same way out without a result; OnExit
 * passes it on to the children, so dropping a branch also leaves whatever runs inside it. Nodes
 * keep their place between ticks.
 */
#include "engine/behaviour_tree/behaviour_tree.h"

#include "engine/core/random.h"

namespace kv {

void BehaviourTree::OnFrame() {
    m_sinceTick += Time::Delta();
    // While no time has passed nothing ticks, even at an interval of 0. The tick gets all the time
    // gathered: at an interval of 0.1 and frames of 0.03, every fourth frame ticks with 0.12.
    if (!m_root || m_sinceTick <= 0 || m_sinceTick < m_interval) return;
    (*m_root)->Update({Self(), std::exchange(m_sinceTick, 0)});
}

void BehaviourTree::OnDeactivated() {
    // Leaves the running nodes properly, so the next tick enters the tree from the top.
    if (m_root) (*m_root)->Interrupt();
}

}  // namespace kv

namespace kv::bt {
namespace {

/// Runs its children in turn for as long as they end with `goOn`.
class Composite : public Node {
public:
    Composite(Status goOn, std::vector<Branch> children) : m_children(std::move(children)), m_goOn(goOn) {}

protected:
    void OnEnter(const Tick&) override { m_current = 0; }
    Status Execute(const Tick& tick) override {
        // Carries on at the child that was running last tick. A child that ends with `m_goOn`
        // hands over to the next within the same tick.
        for (; m_current < m_children.size(); ++m_current) {
            const Status status = m_children[m_current]->Update(tick);
            if (status != m_goOn) return status;
        }
        return m_goOn;
    }
    void OnExit() override {
        for (const Branch& child : m_children) {
            child->Interrupt();
            // Conditions that may interrupt later branches go on listening after they are left, so
            // their listeners must be dropped separately here.
            child->StopWatching();
        }
    }

    std::vector<Branch> m_children;
    size_t m_current = 0;

private:
    Status m_goOn;
};

class Selector : public Composite {
public:
    explicit Selector(std::vector<Branch> children) : Composite(Status::Failure, std::move(children)) {}

private:
    Status Execute(const Tick& tick) override {
        for (size_t earlier = 0; earlier < m_current; ++earlier) {
            // HasNews uses up the notice, so a condition that changed but does not hold is not
            // checked again until its next change. After a switch `m_current` equals `earlier`,
            // which ends the loop: the first branch that qualifies wins.
            if (m_children[earlier]->HasNews() && m_children[earlier]->MayEnter()) {
                m_children[m_current]->Interrupt();
                m_current = earlier;
            }
        }
        return Composite::Execute(tick);
    }
};

class RandomSelector final : public Selector {
public:
    using Selector::Selector;

private:
    void OnEnter(const Tick& tick) override {
        Selector::OnEnter(tick);
        // Shuffled only on entering, since `m_current` is an index into this order while the node
        // runs.
        Random().Shuffle(m_children);
    }
};

/// Reports one status whenever its child ends.
class FixedEnding final : public Decorator {
public:
    FixedEnding(Status ending, Branch child) : Decorator(std::move(child)), m_ending(ending) {}

private:
    Status Execute(const Tick& tick) override {
        // With Running as the ending, this node stays entered while its child has already been
        // left, so the next tick enters the child anew.
        return m_child->Update(tick) == Status::Running ? Status::Running : m_ending;
    }

    Status m_ending;
};

/// Decides on entering whether its child runs at all.
class Gate final : public Decorator {
public:
    Gate(std::function<bool()> opens, Branch child) : Decorator(std::move(child)), m_opens(std::move(opens)) {}

private:
    // Asked once per entry: an open gate stays open until its child ends or is interrupted.
    void OnEnter(const Tick&) override { m_open = m_opens(); }
    Status Execute(const Tick& tick) override { return m_open ? m_child->Update(tick) : Status::Failure; }

    std::function<bool()> m_opens;
    bool m_open = false;
};

class TimeLimit final : public Decorator {
public:
    TimeLimit(float seconds, Branch child) : Decorator(std::move(child)), m_seconds(seconds) {}

private:
    void OnEnter(const Tick&) override { m_left = m_seconds; }
    Status Execute(const Tick& tick) override {
        // Tested before the time is taken off, so the child gets the tick that crosses the limit.
        // With 1 second and ticks of 0.4, it runs three times and the fourth tick fails, which
        // also interrupts it.
        if (m_left <= 0) return Status::Failure;
        m_left -= tick.delta;
        return m_child->Update(tick);
    }

    float m_seconds;
    float m_left = 0;
};

template <class T, class... Args>
Branch Make(Args&&... args) {
    return Branch(std::make_shared<T>(std::forward<Args>(args)...));
}

}  // namespace

Status Node::Update(const Tick& tick) {
    if (!std::exchange(m_running, true)) OnEnter(tick);
    const Status status = Execute(tick);
    if (status != Status::Running) Interrupt();
    return status;
}

void Node::Interrupt() {
    // The flag is cleared before OnExit, so leaving happens once per entry.
    if (std::exchange(m_running, false)) OnExit();
}

Branch InOrder(std::vector<Branch> steps) { return Make<Composite>(Status::Success, std::move(steps)); }

Branch FirstOf(std::vector<Branch> choices) { return Make<Selector>(std::move(choices)); }

Branch AnyOf(std::vector<Branch> choices) { return Make<RandomSelector>(std::move(choices)); }

Branch Forever(Branch branch) { return Make<FixedEnding>(Status::Running, std::move(branch)); }

Branch Try(Branch branch) { return Make<FixedEnding>(Status::Success, std::move(branch)); }

Branch Sometimes(Reference<float> chance, Branch branch) {
    // The chance is read at each entry, so a bound variable's current value counts.
    return Make<Gate>([chance] { return Random().Chance(chance.Value()); }, std::move(branch));
}

Branch Within(float seconds, Branch branch) { return Make<TimeLimit>(seconds, std::move(branch)); }

Branch AtMostEvery(float seconds, float firstWait, Branch branch) {
    const auto isDue = [seconds, due = Time::Now() + firstWait]() mutable {
        if (Time::Now() < due) return false;
        // Counted from the moment the gate opens, not from the branch's end. Built at 10 with a
        // first wait of 2 and 5 seconds between, it opens from 12; if entered at 13, it opens
        // again from 18.
        due = Time::Now() + seconds;
        return true;
    };
    return Make<Gate>(isDue, std::move(branch));
}

}  // namespace kv::bt
