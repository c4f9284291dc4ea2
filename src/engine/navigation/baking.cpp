/*
 * Bakes a level's solids and links into a Detour mesh. Bake turns the solids into triangles,
 * stacks these into a grid of height spans, clears spans where an agent cannot stand, and traces
 * what is left into polygons. Assemble then packs polygons and links into the single tile that the
 * mesh takes over. Each stage reads the output of the one before, so the order is fixed, and a
 * failure to build the grid, the polygons or the tile makes the bake return false.
 */
#include "engine/navigation/baking.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/navigation.h"

namespace kv::nav {
namespace {

using physics::Extent;
using physics::Solid;

constexpr float kCellHeight = 0.05f;
constexpr float kMostCells = 160'000;  // keeps the bake of any level to a fraction of a second
constexpr float kLinkReach = 1.5f;     // how far from the mesh the end of a link may be
constexpr int kSmallestIsland = 8;     // cells
constexpr int kRegionMergeArea = 400;  // cells
constexpr float kLongestEdge = 12;
constexpr float kOutlineError = 1.1f;  // cells
constexpr unsigned short kWalkable = 1;

// Pairs each Recast object with its own free function, so that every early return in Bake releases
// them all.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Rasterize(rcContext& context, const Level& level, const NavSurface& settings, int climb, rcHeightfield& field) {
    std::vector<physics::Triangle> triangles;
    for (const Solid& solid : level.solids) solid.Triangulate(triangles);
    const float leastLevel = std::cos(Radians(settings.m_maxSlope));
    for (const physics::Triangle& t : triangles) {
        // The normal's upward part is the cosine of the slope: at a limit of 50 degrees it must
        // reach 0.64, so a 45 degree ramp (0.71) passes and a wall (0) does not. Taking the
        // absolute value makes the winding of a triangle irrelevant.
        const bool walkable = std::abs(Normalized(Cross(t[1] - t[0], t[2] - t[0])).y) >= leastLevel;
        rcRasterizeTriangle(&context, glm::value_ptr(t[0]), glm::value_ptr(t[1]), glm::value_ptr(t[2]),
                            walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field, climb);
    }
}

/// Triangles are only a shell, which would leave an island of floor inside every big block.
void ClearInsides(const Solid& solid, float agentHeight, rcCompactHeightfield& field) {
    const Extent extent = solid.WorldExtent();
    if (solid.kind == Solid::Kind::Mesh || extent.high.y - extent.low.y < agentHeight) return;
    const Vec3 origin = glm::make_vec3(field.bmin);
    const glm::ivec3 low = glm::max(glm::ivec3((extent.low - origin) / field.cs), 0);
    const glm::ivec3 high = glm::ivec3((extent.high - origin) / field.cs);
    for (int z = low.z; z <= std::min(high.z, field.height - 1); ++z) {
        for (int x = low.x; x <= std::min(high.x, field.width - 1); ++x) {
            const rcCompactCell& cell = field.cells[x + z * field.width];
            for (unsigned i = cell.index; i < unsigned(cell.index + cell.count); ++i) {
                const Vec3 waist =
                    origin + Vec3((float(x) + 0.5f) * field.cs, field.spans[i].y * field.ch + agentHeight / 2,
                                  (float(z) + 0.5f) * field.cs);
                // The height test keeps floor on top of the solid, whose waist is above the top,
                // and skips Nearest for it.
                if (waist.y < extent.high.y && solid.Nearest({waist, waist}, 0)) field.areas[i] = RC_NULL_AREA;
            }
        }
    }
}

bool Assemble(const Level& level, const NavSurface& settings, const rcPolyMesh& polygons,
              const rcPolyMeshDetail& detail, dtNavMesh& mesh) {
    std::vector<float> linkEnds;
    std::vector<unsigned char> linkDirections;
    for (const Level::Link& link : level.links) {
        linkEnds.insert(linkEnds.end(), {link.from.x, link.from.y, link.from.z, link.to.x, link.to.y, link.to.z});
        linkDirections.push_back(link.bothWays ? DT_OFFMESH_CON_BIDIR : 0);
    }
    const std::vector<float> linkReaches(level.links.size(), kLinkReach);
    const std::vector<unsigned char> linkAreas(level.links.size(), RC_WALKABLE_AREA);
    // One array serves polygons and links, so it is as long as the longer of the two. The flag
    // must not be zero, since Detour's default filter rejects a polygon without flags.
    const std::vector<unsigned short> flags(std::max(level.links.size(), size_t(polygons.npolys)), kWalkable);

    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = flags.data();
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = detail.meshes;
    tile.detailVerts = detail.verts;
    tile.detailVertsCount = detail.nverts;
    tile.detailTris = detail.tris;
    tile.detailTriCount = detail.ntris;
    tile.offMeshConVerts = linkEnds.data();
    tile.offMeshConRad = linkReaches.data();
    tile.offMeshConDir = linkDirections.data();
    tile.offMeshConAreas = linkAreas.data();
    tile.offMeshConFlags = flags.data();
    tile.offMeshConCount = int(level.links.size());
    tile.walkableHeight = settings.m_agentHeight;
    tile.walkableRadius = settings.m_agentRadius;
    tile.walkableClimb = settings.m_maxClimb;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = polygons.cs;
    tile.ch = polygons.ch;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &data, &size)) return false;
    // DT_TILE_FREE_DATA hands the data to the mesh, which frees it; when init fails it is still
    // owned here.
    if (dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA))) return true;
    dtFree(data);
    return false;
}

}  // namespace

bool Bake(const Level& level, const NavSurface& settings, dtNavMesh& mesh) {
    if (level.solids.empty()) return false;
    Extent whole = level.solids.front().WorldExtent();
    for (const Solid& solid : level.solids) whole = whole.Joined(solid.WorldExtent());
    whole = whole.Grown(1.01f);

    const Vec3 size = whole.high - whole.low;
    // A 200 by 200 metre level gives sqrt(40000 / 160000) = 0.5, which replaces a finer setting of
    // 0.25 and makes 400 by 400 cells.
    const float cell = std::max(settings.m_cellSize, std::sqrt(size.x * size.z / kMostCells));
    // Recast stores span heights in 13 bits, so a level taller than about 410 metres gets coarser
    // steps.
    const float cellHeight = std::max(kCellHeight, size.y / RC_SPAN_MAX_HEIGHT);
    const int headroom = int(std::ceil(settings.m_agentHeight / cellHeight));
    // A coarse cell on the steepest slope rises more than a step, and must still join its neighbours.
    const float rise = std::max(settings.m_maxClimb, cell * std::tan(Radians(settings.m_maxSlope)));
    // At 50 degrees a 0.25 cell rises 0.30, less than a 0.45 step, which gives 9; a 0.5 cell rises
    // 0.60 and gives 12.
    const int climb = int(std::lround(rise / cellHeight));

    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);

    if (!rcCreateHeightfield(&context, *field, int(std::ceil(size.x / cell)), int(std::ceil(size.z / cell)),
                             glm::value_ptr(whole.low), glm::value_ptr(whole.high), cell, cellHeight)) {
        return false;
    }
    Rasterize(context, level, settings, climb, *field);
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    // Runs after the filter for low obstacles, which can make a span walkable that has no
    // headroom.
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);
    if (!rcBuildCompactHeightfield(&context, headroom, climb, *field, *open)) return false;
    // Comes before the erosion, so that the edge is also drawn back around the insides cleared
    // here.
    for (const Solid& solid : level.solids) ClearInsides(solid, settings.m_agentHeight, *open);

    // Erosion keeps the agent's centre a radius away from walls: 0.5 over 0.25 is 2 cells, and
    // never less than 1 on a coarse grid. The chain stops at the first failure, and a mesh without
    // polygons counts as one.
    return rcErodeWalkableArea(&context, std::max(1, int(std::lround(settings.m_agentRadius / cell))), *open) &&
           rcBuildDistanceField(&context, *open) &&
           rcBuildRegions(&context, *open, 0, kSmallestIsland, kRegionMergeArea) &&
           rcBuildContours(&context, *open, kOutlineError, int(kLongestEdge / cell), *outlines) &&
           rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0 &&
           rcBuildPolyMeshDetail(&context, *polygons, *open, 6 * cell, 0.2f, *detail) &&
           Assemble(level, settings, *polygons, *detail, mesh);
}

}  // namespace kv::nav
