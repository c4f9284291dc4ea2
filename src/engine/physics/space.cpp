/*
 * Keeps the running colliders in two search trees and works out which of them are in each other's
 * triggers. Changes are only queued by NoteChange; Refit applies them before a search, and sends
 * the moved colliders on to the zone test. In the Contacts phase UpdateZones compares the pairs
 * found now with m_pairs, which stays sorted by key, and sends enter, stay and exit, after which
 * the queued hits are reported. Hooks may add or remove colliders, so pairs are checked again
 * before each call.
 */
#include "engine/physics/space.h"

#include "engine/physics/bullet_bridge.h"
#include "engine/physics/rigid_body.h"

namespace kv::physics {
namespace {

constexpr float kLeeway = 0.5f;  // a moving collider's leaf is this much too big, so it seldom needs replacing
constexpr size_t kMostDisturbances = 256;
constexpr Extent kEverywhere{Vec3(-1e9f), Vec3(1e9f)};

// The sides are not alike: `a` is the collider under test, and AwaitZones has already turned
// debris away there. Two colliders without a body have equal, null bodies and so never pair.
bool CanPair(const Collider& a, const Collider& b) {
    return (a.IsTrigger() || b.IsTrigger()) && a.Body() != b.Body() && LayersMetBy(a.Layer()).Has(b.Layer()) &&
           b.Layer() != PhysicsLayer::Debris;
}

/// A body hears of what its solid parts touch, but not of what the triggers that it carries notice.
template <class Call>
void Tell(const Collider& receiver, Hook hook, const Call& call) {
    Object& object = receiver.Self();
    if (object.Listens(hook)) object.Send(hook, call);
    if (receiver.IsTrigger() || !receiver.Body()) return;
    Object& body = receiver.Body()->Self();
    // A body on the collider's own object has been told already.
    if (&body != &object && body.Listens(hook)) body.Send(hook, call);
}

void TellBoth(Collider& a, Collider& b, Hook hook, void (Hooks::*method)(Collider&)) {
    Tell(a, hook, [&b, &method](Component& component) { (component.*method)(b); });
    Tell(b, hook, [&a, &method](Component& component) { (component.*method)(a); });
}

}  // namespace

/// What has never moved is kept apart, in a tree that stays well balanced.
struct Space::Trees {
    btDbvt still;
    btDbvt mobile;
    btNodeStack stack;

    // The flag names the tree that holds the leaf, so it may change only while the collider has no
    // leaf.
    btDbvt& Of(const Collider& collider) { return collider.m_mobile ? mobile : still; }

    template <class Visit>
    void ForEach(const btDbvt& tree, const Extent& region, Visit visit) {
        ForEachLeaf(tree, stack, region, [&](void* data) {
            Collider& collider = *static_cast<Collider*>(data);
            // Leaves may be larger than their colliders by the leeway, so the exact extent
            // decides.
            if (collider.m_extent.Touches(region)) visit(collider);
        });
    }
};

Space::Space() : m_trees(std::make_unique<Trees>()) {
    RunIn(Phase::Contacts, [this] {
        UpdateZones();
        ReportHits();
    });
}

Space::~Space() = default;

void Space::Add(Collider& collider) {
    // The id is kept when a collider comes back, and with it its place in the order of results.
    if (collider.m_id == 0) collider.m_id = ++m_lastId;
    collider.m_mobile |= collider.Body() != nullptr;
    collider.m_travel = Vec3(0);
    ++m_count;
    NoteChange(collider);
}

void Space::Remove(Collider& collider) {
    --m_count;
    if (collider.m_leaf) {
        // Comes before the leaf is dropped; without a leaf the collider was never in a tree, and
        // nothing could rest on it.
        Disturb(collider);
        m_trees->Of(collider).remove(std::exchange(collider.m_leaf, nullptr));
    }
    // An exit may change the pairs, so each is looked for afresh.
    const auto involved = [&](const Pair& pair) { return pair.a == &collider || pair.b == &collider; };
    for (auto pair = std::ranges::find_if(m_pairs, involved); pair != m_pairs.end();
         pair = std::ranges::find_if(m_pairs, involved)) {
        // Passes a copy, because Exit erases the element before it uses the pair to call the
        // hooks.
        Exit(Pair(*pair));
    }
}

void Space::NoteChange(Collider& collider) {
    // The flag keeps a collider that changes many times from being queued more than once.
    if (!std::exchange(collider.m_awaitsRefit, true)) m_awaitingRefit.emplace_back(collider);
}

void Space::AwaitZones(Collider& collider) {
    if (collider.Layer() == PhysicsLayer::Debris) return;
    if (!std::exchange(collider.m_awaitsZones, true)) m_awaitingZones.emplace_back(collider);
}

void Space::Disturb(const Collider& collider) {
    if (!kBlockingLayers.Has(collider.Layer())) return;
    // When the list is full, one extent that covers everything replaces it, so its length stays
    // bounded.
    if (m_disturbances.size() == kMostDisturbances) m_disturbances.assign(1, kEverywhere);
    m_disturbances.push_back(collider.m_extent);
}

void Space::TakeDisturbances(std::vector<Extent>& regions) {
    // Changes still waiting would otherwise be missing from the regions handed over.
    Refit();
    regions.clear();
    std::swap(regions, m_disturbances);
}

void Space::Refit() {
    if (m_awaitingRefit.empty()) return;
    for (const Ref<Collider>& waiting : m_awaitingRefit) {
        if (!waiting) continue;
        Collider& collider = *waiting;
        // Cleared before the tests below, so that a collider skipped by them can be queued again.
        collider.m_awaitsRefit = false;
        if (!collider.IsRunning()) continue;

        const Extent extent = collider.WorldSolid().WorldExtent();
        if (!IsFinite(extent.low) || !IsFinite(extent.high)) continue;
        // A move disturbs both the place left and the place reached, so the joined extent is noted
        // before the new one alone is kept.
        if (collider.m_leaf)
            collider.m_extent = collider.m_extent.Joined(extent);
        else
            collider.m_extent = extent;
        Disturb(collider);
        collider.m_extent = extent;
        AwaitZones(collider);

        // The first change after a still collider has its leaf moves it to the mobile tree for
        // good.
        if (collider.m_leaf && !collider.m_mobile) {
            m_trees->still.remove(std::exchange(collider.m_leaf, nullptr));
            collider.m_mobile = true;
        }
        btDbvtVolume volume = ToBullet(extent);
        if (collider.m_leaf) {
            // Bullet leaves the tree alone while the new volume fits inside the old leaf, and
            // otherwise puts it back enlarged by the leeway.
            m_trees->mobile.update(collider.m_leaf, volume, kLeeway);
        } else {
            collider.m_leaf = m_trees->Of(collider).insert(volume, &collider);
            m_addedSinceBalancing += !collider.m_mobile;
        }
    }
    m_awaitingRefit.clear();

    // A level is laid from one end to the other, which is the worst order for a tree.
    if (m_addedSinceBalancing > 32 + m_trees->still.m_leaves / 2) {
        m_trees->still.optimizeTopDown(4);
        m_addedSinceBalancing = 0;
    }
}

void Space::Gather(const Extent& region, LayerSet layers, bool triggers, std::vector<Collider*>& found) {
    Refit();
    found.clear();
    for (const btDbvt* tree : {&m_trees->still, &m_trees->mobile}) {
        m_trees->ForEach(*tree, region, [&](Collider& collider) {
            if (layers.Has(collider.Layer()) && (triggers || !collider.IsTrigger())) found.push_back(&collider);
        });
    }
    // Neither tree has a useful order; sorting by id gives the same results however they are laid
    // out.
    std::ranges::sort(found, {}, &Collider::Id);
}

bool Space::IsPaired(const Pair& pair) const { return std::ranges::binary_search(m_pairs, pair.Key(), {}, &Pair::Key); }

void Space::FindPairs(Collider& collider) {
    const Solid& solid = collider.WorldSolid();
    const Capsule core = solid.Core();
    const Vec3 travel = std::exchange(collider.m_travel, Vec3(0));
    // Beyond its core's radius a collider could jump a thin trigger between two steps. With a
    // radius of 0.25, a travel of 0.3 is swept and one of 0.2 is not.
    const bool fast = LengthSquared(travel) > core.radius * core.radius;

    const auto test = [&](Collider& other) {
        if (&other == &collider || !CanPair(collider, other)) return;
        Pair pair = collider.Id() < other.Id() ? Pair{&collider, &other} : Pair{&other, &collider};
        std::optional<Impact> crossing;
        // The solid already stands at the end of its travel, so the core is set back to the start
        // and swept forward.
        if (fast && !IsPaired(pair)) crossing = other.WorldSolid().Sweep(core.Moved(-travel), travel);
        if (crossing) pair.when = crossing->fraction;
        if (crossing || solid.Overlaps(other.WorldSolid())) m_found.push_back(pair);
    };
    const Extent region = fast ? collider.m_extent.Swept(-travel) : collider.m_extent;
    // Add puts a collider with a body among the mobile ones, and two without a body cannot pair,
    // so one without has nothing to look for here.
    if (collider.Body()) m_trees->ForEach(m_trees->still, region, test);
    m_trees->ForEach(m_trees->mobile, region, test);
}

void Space::UpdateZones() {
    Refit();
    m_found.clear();
    for (const Ref<Collider>& collider : m_awaitingZones) {
        if (collider && collider->m_leaf) FindPairs(*collider);
    }
    // A pair is found twice if both of its colliders were waiting; sorted by time within a key,
    // the earlier crossing is the one that unique keeps.
    std::ranges::sort(m_found, {}, [](const Pair& pair) { return std::pair(pair.Key(), pair.when); });
    m_found.erase(std::ranges::unique(m_found, {}, &Pair::Key).begin(), m_found.end());

    m_entering.clear();
    m_leaving.clear();
    m_staying.clear();
    for (const Pair& pair : m_pairs) {
        // If neither collider was tested again, the pair is missing from m_found without having
        // ended.
        const bool retested = pair.a->m_awaitsZones || pair.b->m_awaitsZones;
        const bool stays = !retested || std::ranges::binary_search(m_found, pair.Key(), {}, &Pair::Key);
        (stays ? m_staying : m_leaving).push_back(pair);
    }
    std::ranges::copy_if(m_found, std::back_inserter(m_entering), [&](const Pair& pair) { return !IsPaired(pair); });
    // Triggers crossed in one step are entered in the order they were crossed.
    std::ranges::sort(m_entering, {}, [](const Pair& pair) { return std::pair(pair.when, pair.Key()); });
    // The flags are needed by the loop over m_pairs above, and must be down before the hooks run,
    // so that changes made there are queued for the next update.
    for (const Ref<Collider>& collider : m_awaitingZones) {
        if (collider) collider->m_awaitsZones = false;
    }
    m_awaitingZones.clear();

    // From here on the game's hooks run, and may switch anything on or off.
    // Exits come first, so that a teleport leaves the old place before it reaches the new one; but whoever steps from
    // one trigger of an object into another must not seem to have left it.
    const auto handsOver = [&](const Pair& old) {
        // Compares the two objects as an unordered pair, since the ids decide which collider is
        // `a`.
        return std::ranges::any_of(m_entering, [&](const Pair& fresh) {
            return std::minmax({&old.a->Self(), &old.b->Self()}) == std::minmax({&fresh.a->Self(), &fresh.b->Self()});
        });
    };
    for (const Pair& pair : m_leaving) {
        if (IsPaired(pair) && !handsOver(pair)) Exit(pair);
    }
    for (const Pair& pair : m_entering) {
        if (pair.a->m_leaf && pair.b->m_leaf) Enter(pair);
    }
    // The exits held back above follow once the new triggers have been entered.
    for (const Pair& pair : m_leaving) {
        if (IsPaired(pair)) Exit(pair);
    }
    for (const Pair& pair : m_staying) {
        // Pairs entered in this update are not in m_staying, so their first stay comes with a
        // later one.
        if (IsPaired(pair)) TellBoth(*pair.a, *pair.b, Hook::ZoneStay, &Hooks::OnZoneStay);
    }
}

// Both hear of the enter before either hears of an exit, even if the first switches itself off at once.
void Space::Enter(const Pair& pair) {
    TellBoth(*pair.a, *pair.b, Hook::ZoneEnter, &Hooks::OnZoneEnter);
    // The pair is not in m_pairs yet, so a Remove from within the hooks could not have sent this
    // exit.
    if (!pair.a->m_leaf || !pair.b->m_leaf) return TellBoth(*pair.a, *pair.b, Hook::ZoneExit, &Hooks::OnZoneExit);
    m_pairs.insert(std::ranges::lower_bound(m_pairs, pair.Key(), {}, &Pair::Key), pair);
    if (pair.when < 1) AwaitZones(*pair.a);  // it may have come out on the far side already
}

void Space::Exit(const Pair& pair) {
    // Erased before the hooks run, so that a collider switched off by one does not exit the same
    // pair twice.
    m_pairs.erase(std::ranges::lower_bound(m_pairs, pair.Key(), {}, &Pair::Key));
    TellBoth(*pair.a, *pair.b, Hook::ZoneExit, &Hooks::OnZoneExit);
}

void Space::QueueHit(Collider& a, Collider& b, Vec3 point, Vec3 normal) { m_hits.push_back({a, b, point, normal}); }

void Space::ReportHits() {
    for (const QueuedHit& hit : m_hits) {
        // The hooks of an earlier hit may have switched off a collider of this one.
        if (!hit.a || !hit.b || !hit.a->IsRunning() || !hit.b->IsRunning()) continue;
        Tell(*hit.a, Hook::HitEnter, [&](Component& c) { c.OnHitEnter({*hit.b, hit.point, hit.normal}); });
        Tell(*hit.b, Hook::HitEnter, [&](Component& c) { c.OnHitEnter({*hit.a, hit.point, -hit.normal}); });
    }
    m_hits.clear();
}

}  // namespace kv::physics
