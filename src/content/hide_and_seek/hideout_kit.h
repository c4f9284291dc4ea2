#pragma once

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"

namespace kv {

class HunterSeeker_MapManager;

enum class PropKind { Sturdy, Shootable };

struct Finishing {
    Color color;
    Pattern pattern = Pattern::None;
    float repeat = 2;  ///< metres
};

struct HideoutLook {
    Finishing floor, walls;
    Color trim;  ///< the tops of the walls, and the gate
};

/// Lays a hide-and-seek map: a walled yard with the hunters' pen behind a gate in its south side, and the seekers'
/// start just south of its middle. Places are (x, z), from (-20, -16) to (20, 16). Lay what is fixed first, then the
/// props, which find room among it. For use while building only.
class HideoutKit {
public:
    static constexpr Vec2 kHalfSize{20, 16};
    static constexpr Vec2 kSeekerStart{0, -3};

    HideoutKit(Object& root, const HideoutLook& look, PropKind propKind);

    /// Another floor over the yard's, between two corners. A later one lies on top.
    void Floor(Vec2 from, Vec2 to, const Finishing& finish);
    /// Too high to see over or to get onto. It runs along x or along z.
    void Wall(Vec2 from, Vec2 to, const Finishing& finish, float thickness = 0.6f);
    /// Furniture, solid over `size` in its own space.
    void Fixture(MeshPtr mesh, Vec2 at, Vec3 size, float yaw = 0);
    void Decor(MeshPtr mesh, Vec3 at = {}, float yaw = 0);

    /// A few props of one kind, loosely together, so that one more looks at home.
    void Heap(const MeshPtr& prop, Vec2 around, int count);
    /// Lone props of the kinds heaped so far, out in the open, where seekers also stop.
    void Strew(int count);

    HunterSeeker_MapManager& Map() const { return m_map; }

private:
    void AddPen();
    void AddGate(Vec3 foot, float width);
    bool HasRoom(Vec2 at, float room) const;
    void AddProp(const MeshPtr& mesh, Vec2 at);

    Object& m_root;
    HunterSeeker_MapManager& m_map;
    HideoutLook m_look;
    PropKind m_propKind;
    RandomStream m_random{7};
    float m_floorHeight = 0;
    std::vector<Bounds> m_taken;
    std::vector<MeshPtr> m_kinds;
};

}  // namespace kv
