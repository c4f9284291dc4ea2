#pragma once

#include <vector>

#include "engine/render/draw_lists.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kv {

/// Draws a mesh at its object's pose; disable it to hide the mesh. Change its fields freely: views that stand still
/// are merged into a few draw calls, and moving views of one mesh share one.
class MeshView : public Listed<MeshView, &DrawLists::meshes> {
public:
    explicit MeshView(MeshPtr mesh = nullptr, const Material& material = {})
        : m_mesh(std::move(mesh)), m_material(material) {}

    MeshPtr m_mesh;
    Material m_material;
    /// Only what stands still casts a shadow in the sun; give a moving thing a `DropShadow`.
    bool m_castsShadow = true;

    virtual Bounds WorldBounds() const;
    /// For each bone, the matrix from the mesh to the world. Empty for a rigid mesh.
    virtual std::vector<Mat4> BoneMatrices() const { return {}; }
    virtual bool IsJointed() const { return false; }
    /// Whether the main camera has it in its field of view, drawn or not.
    bool IsInView() const;

private:
    friend class MergedScenery;

    /// How the view was last drawn, to tell when it has come to rest.
    struct History {
        MeshPtr mesh;
        Material material;
        Mat4 matrix{0};
        Bounds bounds;
        uint32_t poseVersion = 0;
        int calmFrames = 0;
        int patience = 0;    ///< calm frames needed before merging
        uint64_t stamp = 0;  ///< unique to this rest; 0 while restless
        uint64_t cellKey = 0;
    };
    History m_history;
};

/// Draws a mesh whose shapes follow bones (`MeshBuilder::UseBone`), in one draw call. The mesh is modelled whole, in
/// its resting pose and this object's space.
class JointedMeshView : public MeshView {
public:
    static constexpr int kMaxBones = 16;

    using MeshView::MeshView;

    /// Makes `bone`, as it stands now, the next bone, and returns its number.
    int AddBone(Object& bone);
    Object& Bone(int index) const { return *m_bones.at(index).object; }
    int BoneCount() const { return int(m_bones.size()); }

    Bounds WorldBounds() const override;
    std::vector<Mat4> BoneMatrices() const override;
    bool IsJointed() const override { return !m_bones.empty(); }

private:
    struct Joint {
        Ref<Object> object;
        Mat4 fromMesh;
    };
    std::vector<Joint> m_bones;
};

/// Draws a coloured rim round every mesh on and below its object.
class Outline : public Listed<Outline, &DrawLists::outlines> {
public:
    explicit Outline(Color color = kWhite, float width = 0.035f) : m_color(color), m_width(width) {}

    Color m_color;  ///< a clear one draws nothing
    float m_width;  ///< metres; it never looks thinner than about two pixels
    bool m_throughWalls = false;
};

/// Casts a round shadow straight down its object's own -Y, on whatever solid ground lies there.
class DropShadow : public Listed<DropShadow, &DrawLists::dropShadows> {
public:
    explicit DropShadow(float radius = 0.5f) : m_radius(radius) {}

    float m_radius;      ///< metres
    float m_reach = 30;  ///< metres
};

/// A new child of `parent` that draws a mesh.
MeshView& AddMesh(Object& parent, MeshPtr mesh, Vec3 localPosition = {}, Quat localRotation = kNoRotation,
                  const Material& material = {});

}  // namespace kv
