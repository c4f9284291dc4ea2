/*
 * Checks shared particle effects, signs that turn towards the camera, and backdrops that must stay
 * clear of the playing area. The first two groups run a few frames between changes, since
 * visibility and the removal of objects take effect as frames pass. The backdrop check is pure
 * geometry and needs no frames.
 */
#include "content/art/backdrops.h"
#include "content/prefabs/shared_particles.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "game/foundation/look_at_camera.h"
#include "game/foundation/particle_manager.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using SceneEffects = EngineTest;

TEST_F(SceneEffects, TheFirstManagerServesAndAReplayedEffectMovesToItsNewPlace) {
    const Ref<Object> first = Spawn(SharedParticles), second = Spawn(SharedParticles);
    Frames();
    // The later manager has removed itself by now, and the reference to a destroyed object reads
    // as false.
    EXPECT_FALSE(second);
    ParticleManager& manager = *ParticleManager::Instance;
    EXPECT_EQ(&manager.Self(), first.Get());

    const Ref<Particles> cheer = manager.m_checkpointParticle;
    EXPECT_FALSE(cheer->IsPlaying());
    manager.PlayParticleAtPosition({1, 0, 0}, cheer, kRight);
    manager.PlayParticleAtPosition({0, 0, 9}, cheer);
    EXPECT_TRUE(cheer->IsPlaying());
    EXPECT_THAT(cheer->Position(), IsNear(Vec3{0, 0, 9}, 1e-4f));
    // The replay gave no direction, so the effect keeps the one from the first call.
    EXPECT_THAT(cheer->Self().Forward(), IsNear(kRight, 1e-4f));
    Pass(3);
    EXPECT_FALSE(cheer->IsPlaying());
}

TEST_F(SceneEffects, ASignTurnsToTheCameraOnlyWhileItIsInView) {
    Object& camera = NewObject("Camera", {0, 3, -10});
    camera.Add<Camera>();
    Object& sign = NewObject("Sign");
    sign.Add<MeshView>(BoxMesh(Vec3(1)));
    auto& look = sign.Add<LookAtCamera>();
    look.onVisibleCallBack = sign.Add<OnVisibleCallBack>();
    std::string seen;
    look.onVisibleCallBack->onBecameVisible.Listen(look, [&] { seen += '+'; });
    look.onVisibleCallBack->onBecameInvisible.Listen(look, [&] { seen += '-'; });
    Frames(3);
    // The camera is 3 higher, yet the sign stays upright and turns only about the vertical axis.
    EXPECT_THAT(sign.Forward(), IsNear(-kForward, 1e-3f));

    camera.SetRotation(Yaw(180));
    // This frame lets the sign go out of view before the camera moves; otherwise it could still
    // follow the first part of the change.
    Frames();
    camera.SetPosition({10, 3, -10});
    Frames(3);
    EXPECT_THAT(sign.Forward(), IsNear(-kForward, 1e-3f));

    look._lockY = false;
    camera.LookAt({});
    Frames(2);
    // With the vertical lock off, the sign tilts to face the camera at its full height.
    EXPECT_THAT(sign.Forward(), IsNear(Normalized(camera.Position()), 1e-3f));
    EXPECT_EQ(seen, "+-+");
}

TEST_F(SceneEffects, NoBackdropReachesIntoItsLevel) {
    const Bounds level{{-6, 0, -6}, {6, 40, 150}};
    const Vec3 route[] = {{0, 0, 0}, {0, 20, 144}};
    for (const Theme* theme : themes::All()) {
        Object& scene = NewObject(theme->name);
        AddSkyBackdrop(scene, *theme, route);
        AddLandBackdrop(scene, *theme, level, level);
        for (const Ref<MeshView>& view : scene.FindAll<MeshView>()) {
            const Mat4 matrix = view->Self().WorldMatrix();
            for (const Vec3& corner : view->m_mesh->Triangles()) {
                // Mesh corners are local to their view and must be brought into world space before
                // the test. FAIL leaves the test at once, so the first offending theme is the one
                // named.
                if (level.Contains(Vec3(matrix * Vec4(corner, 1)))) FAIL() << theme->name;
            }
        }
    }
}

}  // namespace
}  // namespace kv
