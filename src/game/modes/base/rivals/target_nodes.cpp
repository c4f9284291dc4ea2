/*
 * Chooses what a rival goes for and leaves it in tree variables. Searches for spots, enemies,
 * brainrots and bases draw at random from what qualifies, while selling and chasing go by the
 * lowest profit and the highest price. Aiming tasks turn a choice into the object that movement
 * nodes follow. Several tasks succeed with a null result, so the variable counts as well as the
 * status.
 */
#include "game/modes/base/rivals/target_nodes.h"

#include "engine/core/random.h"
#include "game/modes/base/base_brainrot.h"
#include "game/modes/base/base_slot.h"
#include "game/modes/base/brainrot_spawner_manager.h"
#include "game/modes/base/character_status.h"
#include "game/modes/base/characters_manager.h"

namespace kv {

using bt::Status;

namespace {

// A null object is stored and still succeeds; CCPMoveTowards then fails on it.
Status Aim(ObjectReference& target, Ref<Object> object) {
    target.Set(object);
    return Status::Success;
}

template <class T>
Ref<T> PickOrNone(const std::vector<Ref<T>>& candidates) {
    return candidates.empty() ? nullptr : Random().Pick(candidates);
}

// Dearer ones are overlooked more often: 500,000 is sure to be noticed, 800,000 has a chance of
// 0.4 and 2,000,000 of 0.1.
float ChanceToNotice(int price) {
    if (price <= 500'000) return 1;
    return price <= 1'000'000 ? 0.4f : 0.1f;
}

float ChanceToChase(int price) {
    if (price <= 100'000) return 0.5f;
    if (price <= 500'000) return 0.8f;
    return price <= 1'000'000 ? 0.95f : 0.98f;
}

// The dice are thrown anew at each call, and only for a player with at most one rebirth.
bool IsLetOff(const BaseManager& base) { return base.IsPlayer() && base.Rebirth() <= 1 && Random().Int(0, 4) < 3; }

}  // namespace

Status CCPSetBaseAsTargetTransform::Execute(const bt::Tick&) {
    const BaseManager& base = m_characterStatusReference.Value()->Base();
    return Aim(m_targetTransform, m_collectionPos ? base.GetBaseCollectTrans() : base.Self());
}

Status CCPSetBrainrotAsTargetTransform::Execute(const bt::Tick&) {
    const Ref<BaseBrainrot>& brainrot = m_brReference.Value();
    return Aim(m_targetTransform, brainrot ? &brainrot->Self() : nullptr);
}

Status CCPSetLockAsTargetTransform::Execute(const bt::Tick&) {
    return Aim(m_targetTransform, m_self.Value()->Base().GetBaseLock());
}

Status CCPSetPlayerAsTargetTransform::Execute(const bt::Tick&) {
    const Ref<CharacterStatus>& character = m_characterStatusReference.Value();
    return Aim(m_targetTransform, character ? &character->Self() : nullptr);
}

Status FindPlateInBase::Execute(const bt::Tick&) {
    const std::vector<Ref<BaseSlot>>& slots = m_self.Value()->Base().BaseSlots();
    return Aim(m_targetTransform, m_index < std::ssize(slots) ? slots[m_index]->Plate : nullptr);
}

Status FindSpotsTask::Execute(const bt::Tick&) {
    return Aim(m_targetTransform, PickOrNone(CharactersManager::Instance->m_brainrotSpots));
}

Status FindBrainrotTask::Execute(const bt::Tick& tick) {
    m_candidates.clear();
    for (const Ref<BaseBrainrot>& brainrot : BrainrotSpawnerManager::Instance->GetSpawnedBrainrot()) {
        if (Distance(brainrot->Position(), tick.self.Position()) > m_maxDistance) continue;
        if (Random().Float() <= ChanceToNotice(brainrot->Price())) m_candidates.push_back(brainrot);
    }
    // Written even when nothing was found, so an earlier find is forgotten.
    variableToSet.Set(PickOrNone(m_candidates));
    return m_candidates.empty() ? Status::Failure : Status::Success;
}

Status FindEnemyTask::Execute(const bt::Tick& tick) {
    m_candidates.clear();
    for (const Ref<CharacterStatus>& character : CharactersManager::Instance->characters) {
        if (character != m_self.Value() && Distance(character->Position(), tick.self.Position()) <= m_range) {
            m_candidates.push_back(character);
        }
    }
    variableToSet.Set(PickOrNone(m_candidates));
    // Finding nobody clears the variable and still succeeds; EnemyFoundCondition can tell the
    // difference.
    return Status::Success;
}

Status FindOpenedBaseTask::Execute(const bt::Tick& tick) {
    m_candidates.clear();
    Ref<BaseManager> nearest;
    float nearestDistance = 1000;
    for (const Ref<BaseManager>& base : CharactersManager::Instance->m_bases) {
        if (m_self.Value()->CheckBase(base.Get()) || base->IsLocked() || base->IsEmpty()) continue;
        const float distance = Distance(base->Position(), tick.self.Position());
        if (distance < nearestDistance) {
            nearest = base;
            nearestDistance = distance;
        }
        if (distance <= m_distance.Value() && !IsLetOff(*base)) m_candidates.push_back(base);
    }
    // The nearest open base less than 1000 away steps in when none in range qualifies: with a
    // range of 20 and bases at 30 and 50, it is the one at 30, unless let off.
    if (m_candidates.empty() && nearest && !IsLetOff(*nearest)) m_candidates.push_back(nearest);

    const BaseSlot* slot = m_candidates.empty() ? nullptr : Random().Pick(m_candidates)->GetAttachedSlot();
    // Unlike in the brainrot search, failure leaves the old target in place.
    if (!slot) return Status::Failure;
    m_target.Set(slot->GetBrainrot());
    return Status::Success;
}

Status FindBrainrotToSell::Execute(const bt::Tick&) {
    const BaseManager& base = m_self.Value()->Base();
    // The fuller the base, the likelier a sale: with 1 brainrot there is none, with 5 a draw of 1
    // to 4 allows it, and with 10 the draw always passes.
    if (Random().Int(1, 9) >= base.BrainrotCount()) return Status::Failure;
    const BaseSlot* worst = nullptr;
    for (const Ref<BaseSlot>& slot : base.BaseSlots()) {
        // On equal profit the earlier slot wins.
        if (!slot->IsEmpty() && (!worst || slot->Profit() < worst->Profit())) worst = slot.Get();
    }
    if (!worst) return Status::Failure;
    m_targetBrainrot.Set(worst->GetBrainrot());
    return Status::Success;
}

Status EvaluateStolenValue::Execute(const bt::Tick&) {
    const std::vector<Ref<BaseBrainrot>>& stolen = m_self.Value()->Base().StolenBrainrots();
    // The maximum below needs at least one entry.
    if (stolen.empty()) return Status::Failure;
    const Ref<BaseBrainrot> dearest = std::ranges::max(stolen, {}, [](const auto& each) { return each->Price(); });
    // Only the chance is stored; no dice are thrown here.
    m_chance.Set(ChanceToChase(dearest->Price()));
    m_stolenChosen.Set(dearest);
    return Status::Success;
}

}  // namespace kv
