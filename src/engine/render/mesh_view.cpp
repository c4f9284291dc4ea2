/*
 * Works out where rigid and jointed meshes are: their world bounds, whether the main camera sees
 * them, and a matrix for each bone. AddBone records how a bone stands to the mesh, and later poses
 * build on that.
 */
#include "engine/render/mesh_view.h"

#include "engine/render/camera.h"

namespace kv {

Bounds MeshView::WorldBounds() const {
    return Transformed(m_mesh ? m_mesh->LocalBounds() : Bounds{}, Self().WorldMatrix());
}

bool MeshView::IsInView() const {
    const Camera* camera = Camera::Main();
    return IsRunning() && camera && camera->CurrentView().Sees(WorldBounds());
}

int JointedMeshView::AddBone(Object& bone) {
    if (BoneCount() == kMaxBones) throw std::length_error("a jointed mesh has too many bones");
    // While the bone stays put, its world matrix times this is the mesh's matrix at this moment;
    // later movement carries the shapes along.
    m_bones.push_back({bone, glm::inverse(bone.WorldMatrix()) * Self().WorldMatrix()});
    return BoneCount() - 1;
}

// Follows the first bone, since a ragdoll may leave this object behind, and allows for outstretched limbs.
Bounds JointedMeshView::WorldBounds() const {
    if (m_bones.empty() || !m_mesh || !m_bones[0].object) return MeshView::WorldBounds();
    const Bounds rest = Transformed(m_mesh->LocalBounds(), m_bones[0].object->WorldMatrix() * m_bones[0].fromMesh);
    // The diagonal becomes each side: a box of 1 x 2 x 2 m grows to 3 x 3 x 3 m.
    return Bounds::Around(rest.Center(), Vec3(Length(rest.Size())));
}

std::vector<Mat4> JointedMeshView::BoneMatrices() const {
    std::vector<Mat4> matrices;
    matrices.reserve(m_bones.size());
    // A bone whose object is gone still gets an entry, or later bone numbers would shift.
    for (const Joint& joint : m_bones)
        matrices.push_back(joint.object ? joint.object->DrawMatrix() * joint.fromMesh : Self().DrawMatrix());
    return matrices;
}

MeshView& AddMesh(Object& parent, MeshPtr mesh, Vec3 localPosition, Quat localRotation, const Material& material) {
    return parent.AddChild("Mesh", localPosition, localRotation).Add<MeshView>(std::move(mesh), material);
}

}  // namespace kv
