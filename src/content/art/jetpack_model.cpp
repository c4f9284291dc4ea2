/*
 * Builds the jetpack from one mesh and a child object with two flame emitters, both placed from
 * the same rocket position so that the fire stays under the nozzles.
 */
#include "content/art/jetpack_model.h"

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"

namespace kv {
namespace {

// The centre of the rocket on the +X side; `Mirrored` and `side` make the other one.
constexpr Vec3 kRocket{0.16f, -0.02f, -0.17f};

MeshPtr JetpackMesh() {
    MeshBuilder b;
    b.Box({0.3f, 0.34f, 0.14f}, palette::kSlate).At({0, 0, -0.05f});
    b.Cylinder(0.135f, 0.38f, palette::kSnow).At(kRocket).Mirrored();
    b.Cylinder(0.145f, 0.08f, palette::kBlue).At(kRocket).Mirrored();
    b.Dome({0.27f, 0.17f, 0.27f}, palette::kOrange).At(kRocket + kUp * 0.19f).Mirrored();
    b.Taper(0.12f, 0.07f, 0.12f, palette::kCharcoal).At(kRocket - kUp * 0.24f).Mirrored();
    return b.Build();
}

}  // namespace

JetpackModel AddJetpackModel(Object& back) {
    // Built on the first call and shared by every jetpack.
    static const MeshPtr mesh = JetpackMesh();
    Object& root = AddMesh(back, mesh).Self();
    root.name = "Jetpack";
    Object& flames = root.AddChild("Flames");
    for (const float side : {-1.0f, 1.0f}) {
        // The nozzle ends 0.3 below the rocket's centre, so the fire starts just beneath it.
        AddParticles(flames, effects::Flame(-kUp), {kRocket.x * side, kRocket.y - 0.34f, kRocket.z});
    }
    flames.SetActive(false);
    return {root, flames};
}

}  // namespace kv
