#pragma once

#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/collider.h"

namespace kv::physics {

/// Knows where every collider is, and tells them of the zones they enter and the things they hit. Its work is in
/// proportion to what moved. For the engine's own use: the rest goes through `Collider` and queries.h.
class Space : public System {
public:
    Space();
    ~Space() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChange(Collider& collider);
    static void NoteTravel(Collider& collider, Vec3 travel) { collider.m_travel = travel; }
    int Count() const { return m_count; }

    /// Replaces `found` with the colliders whose extents touch the region, oldest first.
    void Gather(const Extent& region, LayerSet layers, bool triggers, std::vector<Collider*>& found);
    /// As of the last `Gather`.
    static const Extent& ExtentOf(const Collider& collider) { return collider.m_extent; }
    /// Replaces `regions` with those where parts of the level have come, gone or moved since the last call.
    void TakeDisturbances(std::vector<Extent>& regions);

    /// Both are told after this step's zones. `normal` points from `b` towards `a`.
    void QueueHit(Collider& a, Collider& b, Vec3 point, Vec3 normal);

private:
    struct Trees;
    /// A trigger and what is in it, the older collider first.
    struct Pair {
        Collider* a;
        Collider* b;
        float when = 1;  ///< how far into the step they met

        uint64_t Key() const { return uint64_t(a->Id()) << 32 | b->Id(); }
    };
    struct QueuedHit {
        Ref<Collider> a, b;
        Vec3 point, normal;
    };

    void Refit();
    void Disturb(const Collider& collider);
    void AwaitZones(Collider& collider);
    void FindPairs(Collider& collider);
    bool IsPaired(const Pair& pair) const;
    void UpdateZones();
    void Enter(const Pair& pair);
    void Exit(const Pair& pair);
    void ReportHits();

    std::unique_ptr<Trees> m_trees;
    std::vector<Ref<Collider>> m_awaitingRefit;
    std::vector<Ref<Collider>> m_awaitingZones;
    std::vector<Extent> m_disturbances;
    std::vector<Pair> m_pairs;  ///< sorted by key
    std::vector<Pair> m_found, m_entering, m_leaving, m_staying;
    std::vector<QueuedHit> m_hits;
    uint32_t m_lastId = 0;
    int m_count = 0;
    int m_addedSinceBalancing = 0;
};

}  // namespace kv::physics
