/*
 * Builds the home scene from two fixed meshes, a sky, the player's character and a camera. Two
 * components then keep it up to date: one watches the chosen skin and dresses the character again
 * when it changes, the other places the camera from the canvas size in each late frame. Neither
 * knows of the other; they meet only in the point the camera looks at, just above the pedestal.
 */
#include "content/scenes/main_menu_scene.h"

#include "content/art/character_model.h"
#include "content/art/palette.h"
#include "content/screens/home_screen.h"
#include "content/screens/hub.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/render/sky.h"
#include "game/characters/player_data_setter.h"
#include "game/foundation/data_controller.h"
#include "game/home/home_ui_controller.h"

namespace kv {
namespace {

constexpr float kFieldOfView = 22;
constexpr float kMetresPerUnit = 1.0f / 135;  // at the character, for each canvas unit
constexpr Vec3 kLookedAt{0, 0.85f, 0};

/// Keeps the character at one size in the middle of the home panel's left side, whatever the screen's shape.
class StageFraming : public Component {
public:
    Ref<ui::Widget> m_canvas;

private:
    // The distance is half the canvas height in metres over the tangent of half the field of view.
    // A canvas 1080 high gives 540 / 135 = 4 m, and 4 / tan(11°) is about 20.6 m.
    void OnLateFrame() override {
        const Vec2 canvas = m_canvas->Size();
        const float distance = canvas.y / 2 * kMetresPerUnit / std::tan(Radians(kFieldOfView / 2));
        // Moving the camera right by half of what the stage leaves over puts the character at x /
        // 2 - (x - stage) / 2 = stage / 2 from the left edge, for any canvas width x.
        const float aside = (canvas.x - kHomeStageWidth) / 2 * kMetresPerUnit;
        const Quat rotation = Euler(9, 0, 0);
        Self().SetPose(kLookedAt + rotation * Vec3(aside, 0, -distance), rotation);
    }
};

/// The player's character on its pedestal. It wears whatever the shop has chosen, and is glad of a change.
class Mascot : public Component {
public:
    Ref<JointedMeshView> m_body;
    Ref<Animator> m_animator;

private:
    void OnFrame() override {
        const int skin = DataController::UserCurSkin.Get();
        if (skin == m_skin) return;
        PlayerDataSetter::AssignSkin(m_body, skin);
        // The exchange stores the new skin and gives back the old one. The first time that is -1,
        // so the character waves; a later change from 2 to 5 gives back 2, so it dances.
        m_animator->CrossFade(std::exchange(m_skin, skin) < 0 ? "Wave" : "Dance", 0.2f);
    }

    int m_skin = -1;
};

void AddTree(MeshBuilder& b, Vec3 foot, float size, Color leaves) {
    b.Cylinder(0.13f * size, size, palette::kBrown).At(foot + kUp * size * 0.5f);
    b.Ball(0.55f * size, leaves).At(foot + kUp * size * 1.25f);
    b.Ball(0.36f * size, leaves.Lighter(0.15f)).At(foot + Vec3(0.35f, 1.0f, -0.2f) * size);
}

// The centre of the grass lies at top, and all else hangs below. The grass is 0.2 of the radius
// thick and the soil starts at 0.18, so the two overlap and no gap shows.
void AddIsland(MeshBuilder& b, Vec3 top, float radius) {
    b.Cylinder(radius, radius * 0.2f, palette::kGrass)
        .Bevel(radius * 0.07f)
        .At(top - kUp * radius * 0.1f)
        .Patterned(Pattern::Checker, radius * 0.6f);
    b.Taper(radius * 0.25f, radius * 0.93f, radius * 0.8f, palette::kSoil).Sides(9).At(top - kUp * radius * 0.58f);
}

MeshPtr StageMesh() {
    MeshBuilder b;
    AddIsland(b, {0, -0.16f, 0.2f}, 1.45f);
    // This fills the height from the grass at -0.16 up to 0, where the character's feet are.
    b.Cylinder(0.8f, 0.16f, palette::kGold).Bevel(0.05f).At({0, -0.08f, 0});
    AddTree(b, {-1.0f, -0.16f, 1.0f}, 0.8f, palette::kGreen);
    for (int i = 0; i < 9; ++i) {
        // Nine balls, 40 degrees apart, close the ring round the pedestal.
        const Vec3 place = Yaw(float(i) * 40 + 15) * Vec3(0, -0.1f, 1.12f) + Vec3(0, 0, 0.15f);
        b.Ball(0.07f, palette::kRainbow[i % palette::kRainbow.size()]).At(place);
    }
    return b.Build();
}

MeshPtr DistanceMesh() {
    MeshBuilder b;
    // The fixed seed gives the same islands each time. Adding or reordering draws changes all the
    // islands after them.
    RandomStream scatter(7);
    for (const Vec3& top : {Vec3(-9, 1.5f, 22), Vec3(-4.5f, -4, 16), Vec3(7, -6.5f, 18), Vec3(20, -3, 30),
                            Vec3(9, 4, 40), Vec3(-18, -5, 42)}) {
        const float radius = scatter.Float(1.6f, 2.6f);
        AddIsland(b, top, radius);
        AddTree(b, top + Vec3(radius * 0.3f, 0, 0), radius * 0.6f,
                scatter.Chance(0.5f) ? palette::kPink : palette::kGreen);
    }
    for (int i = 0; i < 8; ++i) {
        const float step = float(i);
        b.Box({1.1f, 0.35f, 1.1f}, palette::kRainbow[i])
            .At({-3.5f - std::sin(step * 0.5f) * 4, step * 0.6f - 3.4f, 16 + step * 0.6f});
    }
    return b.Build();
}

}  // namespace

void MainMenuScene(Object& scene) {
    // Both meshes are built on the first visit and kept for later ones.
    static const MeshPtr stage = StageMesh();
    static const MeshPtr distance = DistanceMesh();
    scene.AddChild("Sky").Add<Sky>(
        Environment{.zenith = Color::Hex(0x2f7df5), .horizon = Color::Hex(0x8fd6ff), .nadir = Color::Hex(0x8f7dff)});
    AddMesh(scene, stage);
    AddMesh(scene, distance);

    // The camera stands on the -Z side, so this turns the character nearly round to face it, a
    // little askew.
    Object& pedestal = scene.AddChild("Mascot", {}, Yaw(165));
    const CharacterModel model = AddCharacterModel(pedestal);
    model.animator.SetBool("Grounded", true);
    auto& mascot = pedestal.Add<Mascot>();
    mascot.m_body = model.body;
    mascot.m_animator = model.animator;

    Object& camera = scene.AddChild("Camera");
    camera.Add<Camera>().m_fieldOfView = kFieldOfView;
    camera.Add<StageFraming>().m_canvas = ui::AddCanvas(scene, "Framing").Get<ui::Widget>();

    if (!HomeUIController::Instance) scene.Spawn(Hub);
}

}  // namespace kv
