#include "engine/render/merged_scenery.h"

#include "engine/core/scenes.h"
#include "engine/render/tessellation.h"

namespace kv {
namespace {

/// Metres. Larger cells make fewer draw calls, but take longer to rebuild. What casts no shadow is mostly a backdrop.
constexpr float kCellSize = 48, kBackdropCellSize = 160;
/// Drawn frames of rest before a view is merged: at first, and at most.
constexpr int kFirstPatience = 8, kMostPatience = 1 << 16;
constexpr int kPatienceAfterChange = 240;

bool CanMerge(const MeshView& view) {
    const Material& material = view.m_material;
    return material.color.a >= 1 && material.finish == Finish::Paint && material.scroll == Vec2(0) &&
           !view.m_mesh->HasSeeThroughShapes() && !view.IsJointed() && !view.Self().IsInterpolated();
}

bool ShowsPattern(const MeshView& view) { return ShowsPattern(view.m_mesh->HasPatternedShapes(), view.m_material); }

uint64_t CellKey(const Bounds& bounds, bool castsShadow) {
    const glm::ivec3 place(glm::floor(bounds.Center() / (castsShadow ? kCellSize : kBackdropCellSize) + 0.5f));
    const auto bits = [](int coordinate) { return uint64_t(coordinate) & 0xfffff; };
    return bits(place.x) << 42 | bits(place.y) << 22 | bits(place.z) << 2;
}

/// Spreads a value over all bits, so that different sets of stamps add up differently.
uint64_t Scramble(uint64_t value) {
    value *= 0x9e3779b97f4a7c15;
    return (value ^ value >> 31) * 0xd6e8feb86659fd93;
}

/// Does to each vertex what the surface shader does for an instance.
void Append(Geometry& merged, const Geometry& geometry, const Mat4& matrix, const Material& material) {
    const Vec3 scale{Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))};
    const Vec3 unscale = 1.f / (scale * scale + 1e-10f);
    const float tint[] = {material.color.r, material.color.g, material.color.b};
    for (Vertex vertex : geometry.vertices) {
        const Vec3 normal{vertex.normal[0], vertex.normal[1], vertex.normal[2]}, axis = glm::abs(normal) / 127.f;
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = PackNormal(Normalized(Mat3(matrix) * (normal * unscale)));
        vertex.uv *= axis.y > 0.7f ? Vec2(scale.x, scale.z) : Vec2(axis.x > axis.z ? scale.z : scale.x, scale.y);
        if (vertex.pattern == 0) {
            vertex.pattern = uint8_t(material.pattern);
            vertex.uv /= material.patternSize;
        }
        for (int i = 0; i < 3; ++i) vertex.color[i] = uint8_t(std::clamp(float(vertex.color[i]) * tint[i], 0.f, 255.f));
        vertex.glow = std::max(vertex.glow, PackUnit(material.glow));
        merged.vertices.push_back(vertex);
    }
}

}  // namespace

const GpuGeometry* MergedScenery::Cell::SeenFrom(const View& view, float reach) {
    std::vector<Choice> choices;
    for (size_t i = 0; i < m_members.size(); ++i) {
        const Bounds& bounds = m_members[i]->m_history.bounds;
        const float distance = view.DistanceTo(bounds), size = Length(bounds.Size());
        const std::optional<Detail> detail = DetailAt(distance / view.zoom, size);
        // A large thing such as a floor is near by this measure, yet mostly lies behind the small things on it.
        if (detail && distance < reach && view.Sees(bounds)) choices.push_back({i, *detail, distance + size / 4});
    }
    std::ranges::stable_sort(choices, {}, &Choice::distance);
    // The plain ones are the cheaper to shade, and mostly small things that stand on and before patterned floors
    // and walls, which depth testing then spares.
    std::ranges::stable_partition(choices,
                                  [&](const Choice& choice) { return !ShowsPattern(*m_members[choice.member]); });
    return Choose(choices);
}

const GpuGeometry* MergedScenery::Cell::ShadowCasters(const View& sun) {
    std::vector<Choice> choices;
    for (size_t i = 0; i < m_members.size(); ++i) {
        if (sun.Sees(m_members[i]->m_history.bounds)) choices.push_back({i, Detail::Near, 0});
    }
    return Choose(choices);
}

void MergedScenery::Cell::Rebuild() {
    Geometry merged;
    m_firstVertices.clear();
    for (size_t i = 0; i < m_members.size(); ++i) {
        const MeshView& view = *m_members[i];
        for (const Detail detail : {Detail::Near, Detail::Far}) {
            m_firstVertices[view.m_history.stamp][int(detail)] = uint32_t(merged.vertices.size());
            Append(merged, view.m_mesh->GetGeometry(detail), view.m_history.matrix, view.m_material);
        }
    }
    m_geometry.emplace(merged);
}

const GpuGeometry* MergedScenery::Cell::Choose(const std::vector<Choice>& choices) {
    if (choices.empty()) return nullptr;
    // Losing a member costs nothing: its vertices are simply no longer used.
    const auto isBuilt = [&](const MeshView* view) { return m_firstVertices.contains(view->m_history.stamp); };
    if (std::exchange(m_checkedSignature, m_signature) != m_signature && !std::ranges::all_of(m_members, isBuilt))
        Rebuild();
    static std::vector<uint32_t> indices;  // kept for its capacity
    indices.clear();
    m_plainIndices = 0;
    for (const Choice& choice : choices) {
        const MeshView& view = *m_members[choice.member];
        const uint32_t first = m_firstVertices[view.m_history.stamp][int(choice.detail)];
        const std::vector<uint32_t>& own = view.m_mesh->GetGeometry(choice.detail).indices;
        indices.resize(indices.size() + own.size());
        if (!ShowsPattern(view)) m_plainIndices = int(indices.size());
        std::ranges::transform(own, indices.end() - std::ssize(own), [first](uint32_t index) { return first + index; });
    }
    m_geometry->SetIndices(indices);
    return &*m_geometry;
}

std::vector<const MeshView*> MergedScenery::Gather(const RunningList<MeshView>& views) {
    // With no earlier picture to go by, as in a new scene or a lone screenshot, everything is taken for scenery.
    const bool newScene = std::exchange(m_lastScene, Scenes::LoadCount()) != Scenes::LoadCount();
    const bool afterGap = std::abs(Time::Frame() - std::exchange(m_lastFrame, Time::Frame())) > 1;
    for (auto& [key, cell] : m_cells) {
        cell.m_members.clear();
        cell.m_signature = 0;
    }
    std::vector<const MeshView*> loose;
    for (MeshView* view : views) {
        if (!view->m_mesh || view->m_material.color.a <= 0) continue;
        if (!IsResting(*view, newScene || afterGap)) {
            loose.push_back(view);
            continue;
        }
        const MeshView::History& history = view->m_history;
        Cell& cell = m_cells[history.cellKey | uint64_t(view->m_castsShadow)];
        if (cell.m_members.empty()) cell.m_bounds = history.bounds;
        cell.m_bounds.Include(history.bounds.min);
        cell.m_bounds.Include(history.bounds.max);
        cell.m_members.push_back(view);
        cell.m_signature += history.stamp;
    }
    std::erase_if(m_cells, [](const auto& entry) { return entry.second.m_members.empty(); });
    return loose;
}

bool MergedScenery::IsResting(MeshView& view, bool settleAtOnce) {
    MeshView::History& history = view.m_history;
    const bool firstSight = !history.mesh;
    bool changed = history.mesh != view.m_mesh || history.material != view.m_material;
    if (std::exchange(history.poseVersion, view.Self().PoseVersion()) != view.Self().PoseVersion()) {
        const Mat4 matrix = view.Self().WorldMatrix();
        changed = std::exchange(history.matrix, matrix) != matrix || changed;
    }
    if (changed) {
        if (firstSight) history.patience = settleAtOnce ? 0 : kFirstPatience;
        if (history.stamp) history.patience = std::clamp(history.patience * 4, kPatienceAfterChange, kMostPatience);
        history.mesh = view.m_mesh;
        history.material = view.m_material;
        history.calmFrames = 0;
        history.stamp = 0;
    }
    if (!history.stamp && history.calmFrames++ >= history.patience && CanMerge(view)) {
        history.stamp = Scramble(++m_lastStamp);
        history.bounds = view.WorldBounds();
        history.cellKey = CellKey(history.bounds, view.m_castsShadow);
    }
    return history.stamp != 0;
}

}  // namespace kv
