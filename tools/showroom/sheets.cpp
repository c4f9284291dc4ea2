/*
 * Builds the scenes that the showroom draws. Each sheet pairs a name with a function that fills an
 * empty scene with a camera and things to look at; nothing is built until that function is run.
 * Skins, poses and icons share one stage with numbered stands, while shapes, effects, brainrots
 * and themes lay out their own. Skins and themes come from functions that return a builder, so one
 * piece of code serves several sheets.
 */
#include "showroom/sheets.h"

#include "content/art/backdrops.h"
#include "content/art/character_model.h"
#include "content/art/palette.h"
#include "content/art/scenery.h"
#include "content/art/skins.h"
#include "content/prefabs/shared_particles.h"
#include "content/screens/kit.h"
#include "content/tables/brainrot_table.h"
#include "content/tables/skin_table.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/flat_views.h"
#include "engine/render/icon.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/render/particles.h"
#include "engine/ui/world_label.h"
#include "game/characters/wing_script.h"
#include "game/modes/base/brainrot_look.h"

namespace kv {
namespace {

using namespace palette;

// The position and the target must differ, since their difference gives the viewing direction.
void AddCamera(Object& scene, Vec3 position, Vec3 target, float fieldOfView = 60) {
    scene.AddChild("Camera", position, LookRotation(target - position)).Add<Camera>().m_fieldOfView = fieldOfView;
}

void AddWidgets(Object& scene) {
    ui::Panel& card =
        kit::Card(ui::AddCanvas(scene, "Widgets"), "Card", ui::At(ui::kBottomRight, {-20, 20}, {340, 220}));
    kit::Button(card, "Play", ui::At(ui::kTop, {0, -20}, {260, 80}),
                {.icon = "play_arrow", .label = "Play", .ad = true});
    kit::Slider(card, "Volume", ui::At(ui::kBottom, {0, 24}, {290, 64}), "volume_up");
}

/// The renderer's yardstick: 1,500 lit, shadowed shapes, with one of everything else in front.
void Shapes(Object& scene) {
    AddCamera(scene, {0, 6, -12}, {0, 1, 2});
    AddWidgets(scene);
    AddMesh(scene, BoxMesh({110, 2, 110}, kGrass, Pattern::Checker, 2), {0, -1, 40});
    RandomStream random;
    // Every shape gets a mesh of its own, even where two look alike, so the renderer has 1,500
    // different meshes to deal with. Of every seven, one is a ball, one a cone, one a cylinder and
    // four are boxes.
    for (int i = 0; i < 1500; ++i) {
        MeshBuilder b;
        const Color color = random.Pick(kRainbow);
        const float size = random.Float(0.6f, 1.3f);
        if (i % 7 == 0)
            b.Ball(size / 2, color);
        else if (i % 7 == 1)
            b.Cone(size / 2, size, color);
        else if (i % 7 == 2)
            b.Cylinder(size / 2, size, color);
        else
            b.Box(Vec3(size), color);
        // Fifty to a row, 2 apart from x -49 to 49, in thirty rows 2.6 apart from z 9. Half the
        // size lifts each onto the ground, whose top is at 0, and every eleventh floats 2 higher.
        // Number 77 is thus a ball at x 5, z 11.6, and floating.
        AddMesh(scene, b.Build(), {float(i % 50) * 2 - 49, size / 2 + float(i % 11 == 0) * 2, float(i / 50) * 2.6f + 9},
                Yaw(random.Float(0, 90)));
    }
    // Starts at 1, leaving out the pattern with value 0, and ends at Waves; a pattern added after
    // that would not appear. The rainbow needs a colour for every index used here.
    for (int i = 1; i <= int(Pattern::Waves); ++i)
        AddMesh(scene, BoxMesh({3, 1.5f, 3}, kRainbow[i], Pattern(i), 0.75f), {float(i) * 3.5f - 14, 0.75f, 4});

    MeshBuilder toy;
    toy.Capsule(0.4f, 1.4f, kBlue).At({0, 0.7f, 0});
    toy.Torus(0.55f, 0.14f, kYellow).At({0, 0.6f, 0});
    toy.Star(0.4f, 0.15f, kCoral).Bevel(0.03f).At({0, 1.7f, 0});
    toy.Wedge({0.3f, 0.4f, 0.6f}, kPink).At({0.5f, 0.2f, -0.4f}).Mirrored();
    // One mesh serves all the toys below, so any difference between them comes from the material
    // or the outline.
    const MeshPtr mesh = toy.Build();
    const Material looks[] = {{},
                              {.color = kStone, .finish = Finish::Dye},
                              {.color = kGold, .finish = Finish::Metal},
                              {.color = kCyan, .finish = Finish::Crystal},
                              {.finish = Finish::Rainbow},
                              {.color = kWhite.WithAlpha(0.5f)},
                              {.color = kDanger, .glow = 1, .finish = Finish::Dye}};
    // Seven looks fill x from -6 to 6. An eighth would stand at 8, right in front of the outlined
    // toy.
    for (int i = 0; i < int(std::size(looks)); ++i)
        AddMesh(scene, mesh, {float(i) * 2 - 6, 0, -2}, kNoRotation, looks[i]);
    AddMesh(scene, mesh, {8, 1, -1}).Self().Add<Outline>(kWhite);
    scene.AddChild("Shadow", {7, 0, -3}).Add<DropShadow>();
    // Stands behind the pattern boxes, whose backs are at z 5.5, so that the outline has something
    // to show through.
    AddMesh(scene, mesh, {0, 0, 6.2f}).Self().Add<Outline>(kDanger).m_throughWalls = true;
    scene.AddChild("Icon", {-9, 2.5f, 0}).Add<SpriteView>(RenderIcon(mesh), Vec2(3));
    scene.AddChild("Ring", {-4, 0.03f, -4.5f}).Add<ArcRing>().m_gap = 110;
    LineView& line = scene.AddChild("Line").Add<LineView>();
    line.m_points = {{-1, 0.2f, -5}, {3, 0.2f, -4}, {5, 0.2f, -5}};
    line.m_width = 0.5f;
    line.m_marks = Speck::Chevron;
    // Unlike the patterns this starts at 0, and the colours repeat after eight. The emitters stand
    // 2 apart from x -11, a row that is centred when there are twelve.
    for (int i = 0; i < int(Speck::Count); ++i) {
        AddParticles(scene,
                     {{.speck = Speck(i),
                       .colors = {kRainbow[i % 8]},
                       .rate = 20,
                       .size = {0.4f, 0.6f},
                       .speed = {3, 5},
                       .spread = {0, 20},
                       .spin = 90}},
                     {float(i) * 2 - 11, 2, 4});
    }
}

/// Two steps, seen from the front, with room for eight stands on each.
void AddStage(Object& scene) {
    // A narrow view from far off keeps perspective weak, so stands at the edges are seen from
    // nearly the same angle as those in the middle.
    AddCamera(scene, {0, 7, 30}, {0, 2.5f, 0}, 16);
    AddMesh(scene, BoxMesh({60, 2, 30}, kSky, Pattern::Checker), {0, -1, 0});
    // Its top is at 1.45 + 1.45 = 2.9, the height at which the back row of stands is placed;
    // change both together.
    AddMesh(scene, BoxMesh({60, 2.9f, 3}, kLilac, Pattern::Tiles), {0, 1.45f, -2.5f});
}

Object& AddStand(Object& scene, int index, float yaw) {
    // The camera looks towards negative z, so positive x is on the left and the numbers read from
    // left to right. Stand 0 is at x 6.3 on the back step, 7 at -6.3, and 8 at 6.3 on the ground
    // in front. The index must stay below 16, because 16 would land on the place of 8.
    return scene.AddChild("Stand", {6.3f - float(index % 8) * 1.8f, index < 8 ? 2.9f : 0, index < 8 ? -2 : 1.5f},
                          Yaw(yaw));
}

Prefab AllSkins(float yaw) {
    // The yaw is captured by value because the builder runs long after this call has returned.
    return [yaw](Object& scene) {
        AddStage(scene);
        for (int i = 0; i < int(Skins().size()); ++i) {
            const CharacterModel model = AddCharacterModel(AddStand(scene, i, yaw), i);
            // The same index picks the model's skin and the wings, so both come from one entry.
            // The wings are shown for every skin here.
            model.wings.m_wingRenderer->m_mesh = Skins()[i].wings;
            model.wings.Self().SetActive(true);
        }
    };
}

void Poses(Object& scene) {
    // The order matters: the loop below treats some entries by their index, so an entry put in
    // between shifts the tools and layers of those after it. The sixteen entries fill all the
    // stands. Attack_Run is there twice, at two moments of the same swing.
    const std::pair<const char*, float> moments[] = {{"StableGrounded", 0.2f},
                                                     {"Jump", 0.2f},
                                                     {"Fall", 1},
                                                     {"Climb", 0.25f},
                                                     {"Jetpack", 0},
                                                     {"BackFlip", 0.2f},
                                                     {"Stun", 0.3f},
                                                     {"Dance", 0.2f},
                                                     {"Hold", 0},
                                                     {"Carry", 0},
                                                     {"Carpet", 0},
                                                     {"Slapping", 0.15f},
                                                     {"Attack_Run", 0.36f},
                                                     {"Attack_Run", 0.5f},
                                                     {"SwordSwing", 0.66f},
                                                     {"Gunplay", 0.05f}};
    AddStage(scene);
    MeshBuilder tool;
    tool.Rod({}, {0, 0.8f, 0}, 0.04f, kWood);
    // The short red rod points along z, so the picture shows which way a held thing faces as well
    // as which way is up.
    tool.Rod({}, {0, 0, 0.35f}, 0.05f, kRed);
    for (int i = 0; i < int(std::size(moments)); ++i) {
        const CharacterModel model = AddCharacterModel(AddStand(scene, i, 50));
        // Hold, both Attack_Run moments, SwordSwing and Gunplay get the tool.
        if (i == 8 || i >= 12) AddMesh(model.rightHand, tool.Build());
        model.animator.SetFloat("PlanarSpeed", i == 0 ? 6 : 0);
        // Hold, Carry and Carpet, at 8 to 10, turn on layers 1 to 3.
        if (i >= 8 && i <= 10) model.animator.SetLayerWeight(i - 7, 1);
        model.animator.Sample(moments[i].first, moments[i].second);
        // Switched off only after sampling, so that the frames drawn before the picture is saved
        // do not move the figure out of its pose.
        model.animator.SetEnabled(false);
    }
}

void Icons(Object& scene) {
    AddStage(scene);
    const SO_ShopData table = SkinTable();
    for (int i = 0; i < int(table.shopItemData.size()); ++i) {
        Object& stand = AddStand(scene, i, 0);
        // The icon is 1.7 high around 0.85 and the face 1 high around 2.2, so they meet at 1.7
        // without overlapping. The top at 2.7 stays just under the back step's 2.9.
        stand.AddChild("Icon", {0, 0.85f, 1}).Add<SpriteView>(table.shopItemData[i].icon, Vec2(1.7f));
        stand.AddChild("Face", {0, 2.2f, 1}).Add<SpriteView>(table.shopItemData[i].m_raceIcon, Vec2(1));
    }
}

/// Platforms and runners in a theme's backdrop.
Prefab Place(const Theme& theme) {
    // The theme is captured by reference and must outlive the builder. It must also be the
    // original and not a copy, as the beach is recognised by its address.
    return [&theme](Object& scene) {
        AddCamera(scene, {0, 4.5f, -8}, {0, 2.2f, 0});
        std::vector<Vec3> route;
        // A winding climb that starts at the origin: each point is 7 further on and 0.4 higher,
        // and swings up to 7 to either side. Point 10 is at about x -6.8, y 4, z 70.
        for (int i = 0; i < 40; ++i) route.push_back({std::sin(float(i) * 0.45f) * 7, float(i) * 0.4f, float(i) * 7});
        if (theme.inTheSky) {
            AddSkyBackdrop(scene, theme, route);
        } else {
            AddLandBackdrop(scene, theme, {{-22, -0.5f, -12}, {22, 0, 36}}, Bounds::Around({}, Vec3(1)));
            // On land only the points up to z 28 are kept. A platform at the next one, z 35, would
            // reach 37, past the far edge of 36 given above.
            route.resize(5);
        }
        if (&theme == &themes::kBeach) AddSea(scene, theme, {0, -14, 0});
        for (int i = 0; i < int(route.size()); ++i) {
            const Vec3 size = i == 0 ? Vec3(9, 1, 8) : Vec3(4, 1, 4);
            Object& platform =
                AddMesh(scene, BoxMesh(size, theme.Surface(i), theme.pattern), route[i] - kUp * 0.5f).Self();
            platform.Add<BoxCollider>(size);
            if (i < 12)
                AddCharacterModel(scene.AddChild("Runner", route[i] + kUp * float(i % 2)), i)
                    .animator.SetFloat("PlanarSpeed", 6);
        }
        // From here on everything stands on the first platform, which is 9 by 8 with its top at
        // height 0; a smaller one would leave the pieces at its rim hanging.
        AddMesh(scene, scenery::Arch(theme, 7, 4.5f), {0, 0, 3.3f});
        AddMesh(scene, scenery::Fence(theme.trim, {-4.2f, 0, -3}, {-4.2f, 0, 2}));
        AddMesh(scene, scenery::Flag(theme.Surface(1)), {4, 0, 0});
        AddMesh(scene, scenery::Balloons(1), {-4, 0, 1});
        AddMesh(scene, scenery::Lamp(theme), {4, 0, -2});
    };
}

/// Every shared effect, a fifth of a second after it began.
void Effects(Object& scene) {
    AddCamera(scene, {0, 20, -24}, {0, 0, -1}, 45);
    AddMesh(scene, BoxMesh({90, 2, 90}, kGrass, Pattern::Checker, 2), {0, -1, 0});
    int index = 0;
    for (const Ref<Particles>& effect : Spawn(SharedParticles).FindAll<Particles>()) {
        effect->Self().SetPosition({float(index % 5) * 7.5f - 15, 0.3f, float(index / 5) * 9 - 9});
        // Played at 0.45 s, of the roughly 0.67 s that the showroom runs before it saves the
        // picture. Changing its number of frames changes the age at which the effects are seen.
        // The handle is captured by value, since the call comes after the loop has ended.
        effect->After(0.45f, [effect] { effect->Play(); });
        ++index;
    }
}

/// Every brainrot, and one of them in each mutation.
void Brainrots(Object& scene) {
    AddCamera(scene, {0, 8, 44}, {0, 5.7f, 0}, 18);
    const auto place = [&](int cell, const BrainrotKind& kind, Brainrot_Mutation mutation) {
        // Nine to a row, from x 10.6 on the left to -10.6, with rows 3.3 apart going down. Cell 10
        // is at x 7.95, y 6.4.
        const Vec3 at{10.6f - float(cell % 9) * 2.65f, 9.7f - float(cell / 9) * 3.3f, 0};
        AddMesh(scene, kind.body(), at, Yaw(-22), MaterialOf(mutation)).m_castsShadow = false;
        const char* caption = mutation == Brainrot_Mutation::Default ? kind.name : NameOf(mutation);
        // The label sits a little below the figure and 1 nearer the camera, so the body does not
        // cover it. The camera is 44 away, well within the range of 100.
        ui::AddWorldLabel(scene, at + Vec3{0, -0.25f, 1}, caption, {.size = 0.3f}).m_range = 100;
    };
    int cell = 0;
    for (const BrainrotKind& kind : BrainrotKinds()) place(cell++, kind, Brainrot_Mutation::Default);
    // Counting up before use leaves one empty cell between the kinds and the mutations: after 30
    // kinds in cells 0 to 29, the first mutation is in 31. The table must have at least 18 kinds
    // for the one picked here.
    for (int mutation = 1; mutation < kMutationCount; ++mutation)
        place(++cell, BrainrotKinds()[17], Brainrot_Mutation(mutation));
}

}  // namespace

std::vector<Sheet> ShowroomSheets() {
    // A name is both the argument that selects a sheet and the name of its picture, so no two may
    // be alike, including those of the themes added below.
    std::vector<Sheet> sheets{{"shapes", Shapes},       {"brainrots", Brainrots}, {"skins", AllSkins(20)},
                              {"backs", AllSkins(160)}, {"poses", Poses},         {"effects", Effects},
                              {"icons", Icons}};
    for (const Theme* theme : themes::All()) sheets.push_back({theme->name, Place(*theme)});
    return sheets;
}

}  // namespace kv
