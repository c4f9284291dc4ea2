#pragma once

#include <vector>

#include "engine/behaviour_tree/blackboard.h"
#include "engine/behaviour_tree/node.h"
#include "engine/core/component.h"

namespace kv {

/// Runs a tree for its object, from the top again whenever it ends.
class BehaviourTree : public Component {
public:
    bt::Blackboard blackboard;
    std::optional<bt::Branch> m_root;
    float m_interval = 0;  ///< seconds between ticks; 0 is every frame

private:
    void OnFrame() override;
    void OnDeactivated() override;

    float m_sinceTick = 0;
};

}  // namespace kv

/// The words that trees are written in. node.h says how to add actions, conditions and services.
namespace kv::bt {

/// One after another; fails with the first that fails.
Branch InOrder(std::vector<Branch> steps);
/// The first that does not fail. A condition may interrupt the branches after its own.
Branch FirstOf(std::vector<Branch> choices);
/// The same, tried in a new random order each time.
Branch AnyOf(std::vector<Branch> choices);

/// Fails unless the condition holds.
template <class Condition>
Branch If(Condition condition, Branch branch) {
    return Branch(std::make_shared<ConditionNode<Condition>>(std::move(condition), std::move(branch)));
}
/// Runs the service on entering, and at its interval for as long as the branch runs.
template <class Service>
Branch With(Service service, Branch branch) {
    return Branch(std::make_shared<ServiceNode<Service>>(std::move(service), std::move(branch)));
}

/// Starts the branch again in the tick after it ends.
Branch Forever(Branch branch);
/// Succeeds however the branch ends.
Branch Try(Branch branch);
/// Fails, except with that probability.
Branch Sometimes(Reference<float> chance, Branch branch);
/// Fails when the branch has not ended within that many seconds.
Branch Within(float seconds, Branch branch);
/// Fails for that many seconds after the branch was last begun, and for `firstWait` after the tree was built.
Branch AtMostEvery(float seconds, float firstWait, Branch branch);

/// The condition that a flag has a value.
struct Flag {
    Reference<bool> flag;
    bool is = true;
    Abort abort = Abort::None;

    bool Check() const { return flag.Value() == is; }
    void Watch(Watcher& watcher) const { flag.Listen(watcher, &Watcher::Notify); }
};

struct SetFlag {
    Reference<bool> flag;
    bool to = true;

    Status Execute(const Tick&) {
        flag.Set(to);
        return Status::Success;
    }
};

}  // namespace kv::bt
