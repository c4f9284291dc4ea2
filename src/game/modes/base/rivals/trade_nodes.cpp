/*
 * Carries out a rival's dealings as behaviour-tree nodes that act on its base or on a chosen
 * brainrot. Results such as the lock flag and the waiting time are written through references.
 * `m_self` must hold a character before a node that uses it runs, since nothing here tests it.
 */
#include "game/modes/base/rivals/trade_nodes.h"

#include "engine/core/random.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/data_controller.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/character_status.h"

namespace kv {

using bt::Status;

namespace {

// An empty reference counts as not being in the state, so the condition and the service need no
// test of their own.
bool IsIn(const BaseBrainrotReference& brainrot, Brainrot_State state) {
    return brainrot.Value() && brainrot.Value()->CheckBrainrotState(state);
}

}  // namespace

// An empty brainrot reference fails too, before the base is touched.
Status CCPBuyBrainrot::Execute(const bt::Tick&) {
    if (m_self.Value()->IsStealing() || !m_brainrot.Value()) return Status::Failure;
    BaseBrainrot& brainrot = *m_brainrot.Value();
    brainrot.Interact(m_self.Value()->Base(), false);
    AudioManager::Instance->PlayBrainRotSound(brainrot.GetBrainrotID(), false);
    return Status::Success;
}

bool BrainrotTypeCondition::Check() const { return IsIn(m_baseBrainrot, m_compareState); }

void BrainrotTypeCondition::Watch(bt::Watcher& watcher) const {
    if (m_baseBrainrot.Value()) m_baseBrainrot.Value()->OnBrainrotStolen.Listen(watcher, &bt::Watcher::Notify);
}

void BrainrotTypeSetService::Run(const bt::Tick&) { m_isCorrectType.Set(IsIn(m_brainrot, m_state)); }

bool HasRoomCondition::Check() const { return !m_self.Value()->Base().CheckBaseFull(); }

Status CCPTurnOnLock::Execute(const bt::Tick&) {
    m_self.Value()->Base().TurnOnDoor();
    m_lock.Set(true);
    return Status::Success;
}

Status SetRemainingBaseTime::Execute(const bt::Tick&) {
    const auto remaining = float(m_self.Value()->Base().RemainingTimer());
    if (remaining > m_hasToBeLessThan) return Status::Failure;
    // With the default limit, 5 seconds left stores 5.5, while 6 fails and leaves the old time
    // stored.
    m_remainingTime.Set(remaining + 0.5f);
    return Status::Success;
}

void CheckBaseOpenService::Start() {
    if (DataController::UserRebirth.Get() <= 2) interval += Random().Float(5, 8);
}

void CheckBaseOpenService::Run(const bt::Tick&) { m_isBaseLocked.Set(m_self.Value()->Base().IsLocked()); }

}  // namespace kv
