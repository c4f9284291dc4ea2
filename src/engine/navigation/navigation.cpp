/*
 * Keeps the baked meshes and answers path and nearest-point queries from them. A NavSurface
 * gathers colliders and links into a level, has it baked, and lists itself in the shared Surfaces
 * system while it runs. The free functions in nav pick a surface from that list, and NavAgent
 * walks the corners they return, a stretch each frame. A surface whose bake failed stays listed
 * but finds nothing.
 */
#include "engine/navigation/navigation.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/scenes.h"
#include "engine/core/system.h"
#include "engine/navigation/baking.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace kv {
namespace {

constexpr float kPathReach = 5;  // how far off the mesh the ends of a path may be
constexpr int kMostPolygons = 512;
constexpr int kMostCorners = 128;
constexpr int kSearchNodes = 4096;

struct Surfaces : System {
    std::vector<const NavSurface*> running;
};

bool IsPartOfLevel(const Collider& collider) {
    return collider.IsEnabled() && collider.m_navigable && !collider.IsTrigger() &&
           kBlockingLayers.Has(collider.Layer()) && !collider.Self().FindInParents<RigidBody>();
}

}  // namespace

// The query keeps a pointer to the mesh, so the two live and die together; the mesh is declared
// first and so destroyed last.
struct NavSurface::Baked {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;

    /// 0 when there is none that near.
    dtPolyRef NearestPolygon(Vec3 point, float maxDistance, Vec3& nearest) const {
        // Most points are on the mesh or nearly, and a small search is far cheaper.
        for (const float reach : {std::min(maxDistance, 1.0f), maxDistance}) {
            dtPolyRef polygon = 0;
            query.findNearestPoly(glm::value_ptr(point), glm::value_ptr(Vec3(reach)), &filter, &polygon,
                                  glm::value_ptr(nearest));
            // The search covers a box, whose corners are farther away than reach: with a reach of
            // 1, a point 0.9 off along every axis is 1.56 away and is turned down.
            if (polygon != 0 && Distance(point, nearest) <= reach) return polygon;
        }
        return 0;
    }
};

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::OnEnabled() {
    // A surface enabled again keeps its mesh; only one without a mesh, as after a failed bake,
    // bakes here.
    if (!m_baked) Bake();
    TheSystem<Surfaces>().running.push_back(this);
}

void NavSurface::OnDeactivated() { std::erase(TheSystem<Surfaces>().running, this); }

void NavSurface::Bake() {
    const Object& root = m_wholeScene ? Scenes::Root() : Self();
    nav::Level level;
    for (const Ref<Collider>& collider : root.FindAll<Collider>(Search::Active)) {
        if (IsPartOfLevel(*collider)) level.solids.push_back(collider->WorldSolid());
    }
    for (const Ref<NavLink>& link : root.FindAll<NavLink>(Search::Active)) {
        level.links.push_back({link->Position(), link->Self().ToWorld(link->m_end), link->m_bothWays});
    }

    m_baked = std::make_unique<Baked>();
    // The query can be set up only on a finished mesh. On failure the old mesh is gone too, and
    // queries return nothing.
    if (!nav::Bake(level, *this, m_baked->mesh) || dtStatusFailed(m_baked->query.init(&m_baked->mesh, kSearchNodes))) {
        m_baked.reset();
    }
}

std::optional<Vec3> NavSurface::NearestPoint(Vec3 point, float maxDistance) const {
    Vec3 nearest;
    if (!m_baked || m_baked->NearestPolygon(point, maxDistance, nearest) == 0) return std::nullopt;
    return nearest;
}

std::vector<Vec3> NavSurface::FindPath(Vec3 from, Vec3 to) const {
    if (!m_baked) return {};
    const dtNavMeshQuery& query = m_baked->query;
    Vec3 start, goal;
    const dtPolyRef first = m_baked->NearestPolygon(from, kPathReach, start);
    const dtPolyRef last = m_baked->NearestPolygon(to, kPathReach, goal);
    if (first == 0 || last == 0) return {};

    dtPolyRef polygons[kMostPolygons];
    int polygonCount = 0;
    query.findPath(first, last, glm::value_ptr(start), glm::value_ptr(goal), &m_baked->filter, polygons, &polygonCount,
                   kMostPolygons);
    if (polygonCount == 0) return {};
    // When the goal is out of reach, Detour returns a way to the nearest polygon it could get to,
    // so the goal is moved onto that polygon.
    if (polygons[polygonCount - 1] != last) {
        query.closestPointOnPoly(polygons[polygonCount - 1], glm::value_ptr(to), glm::value_ptr(goal), nullptr);
    }

    float coordinates[kMostCorners * 3];
    int cornerCount = 0;
    query.findStraightPath(glm::value_ptr(start), glm::value_ptr(goal), polygons, polygonCount, coordinates, nullptr,
                           nullptr, &cornerCount, kMostCorners);
    std::vector<Vec3> corners;
    for (int i = 0; i < cornerCount; ++i) corners.push_back(glm::make_vec3(&coordinates[i * 3]));
    return corners;
}

namespace nav {
namespace {

std::pair<const NavSurface*, std::optional<Vec3>> NearestSurface(Vec3 point, float maxDistance) {
    std::pair<const NavSurface*, std::optional<Vec3>> nearest;
    for (const NavSurface* surface : TheSystem<Surfaces>().running) {
        const auto found = surface->NearestPoint(point, maxDistance);
        if (!found) continue;
        nearest = {surface, found};
        // Each find narrows the search, so a later surface wins only if it is at least as near.
        maxDistance = Distance(point, *found);
    }
    return nearest;
}

}  // namespace

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) { return NearestSurface(point, maxDistance).second; }

std::vector<Vec3> FindPath(Vec3 from, Vec3 to) {
    const NavSurface* surface = NearestSurface(from, kPathReach).first;
    return surface ? surface->FindPath(from, to) : std::vector<Vec3>{};
}

}  // namespace nav

void NavAgent::SetDestination(Vec3 destination) {
    // Asking for the same place while under way costs no new search; after arrival, or when no
    // path was found, it searches again.
    if (destination == m_destination && !HasArrived()) return;
    m_destination = destination;
    m_corners = nav::FindPath(Position(), destination);
    // The first corner is the start, so walking begins at the second. An empty path leaves m_next
    // at 0, which already counts as arrived.
    m_next = m_corners.size() > 1 ? 1 : 0;
}

void NavAgent::OnFrame() {
    // The stride is spent across corners: with 0.07 to go and a corner 0.03 away, 0.04 is left for
    // the next.
    for (float stride = m_speed * Time::Delta(); stride > 0 && !HasArrived();) {
        const Vec3 toCorner = m_corners[m_next] - Position();
        // A corner straight above or below gives no heading, so the rotation is kept.
        if (Normalized(Flat(toCorner)) != Vec3(0)) {
            Self().SetRotation(
                RotateTowards(Self().Rotation(), LookRotation(Flat(toCorner)), m_turnSpeed * Time::Delta()));
        }
        Self().SetPosition(Position() + ClampLength(toCorner, stride));
        stride -= Length(toCorner);
        if (stride >= 0) ++m_next;
    }
}

}  // namespace kv
