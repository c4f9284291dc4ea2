#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/gpu_geometry.h"
#include "engine/render/mesh_view.h"
#include "engine/render/view.h"

namespace kv {

/// Notices which mesh views stand still, and merges those near one another into one buffer. Nobody has to say what
/// is scenery: a view that moves or changes drops out, and must rest longer each time before it is taken back.
class MergedScenery {
public:
    /// The resting views of one part of the world.
    class Cell {
    public:
        const Bounds& GetBounds() const { return m_bounds; }
        bool CastsShadow() const { return m_members[0]->m_castsShadow; }
        /// Changes whenever its members do.
        uint64_t Signature() const { return m_signature; }
        /// The members that are in view and within `reach` metres, nearest first and each as fine as it needs to be:
        /// first those without a pattern, then the rest. Null if there are none.
        const GpuGeometry* SeenFrom(const View& view, float reach);
        /// How many of the indices that `SeenFrom` chose last are of members without a pattern.
        int PlainIndices() const { return m_plainIndices; }
        /// The members in view, all in full detail.
        const GpuGeometry* ShadowCasters(const View& sun);

    private:
        friend class MergedScenery;

        struct Choice {
            size_t member;
            Detail detail;
            float distance;
        };

        void Rebuild();
        const GpuGeometry* Choose(const std::vector<Choice>& choices);

        std::vector<const MeshView*> m_members;  // gathered afresh for every picture
        Bounds m_bounds;
        uint64_t m_signature = 0, m_checkedSignature = 0;
        int m_plainIndices = 0;
        std::optional<GpuGeometry> m_geometry;                                  // every member in both details
        std::unordered_map<uint64_t, std::array<uint32_t, 2>> m_firstVertices;  // by stamp and detail
    };

    /// Sorts the views into cells for one picture, and returns the others.
    std::vector<const MeshView*> Gather(const RunningList<MeshView>& views);
    std::map<uint64_t, Cell>& Cells() { return m_cells; }

private:
    bool IsResting(MeshView& view, bool settleAtOnce);

    std::map<uint64_t, Cell> m_cells;
    uint64_t m_lastStamp = 0;
    int64_t m_lastFrame = -2;
    int m_lastScene = -1;
};

}  // namespace kv
