/*
 * Checks the geometry of built meshes and, through real rendered pictures, what the camera, merged
 * scenery, shadows, outlines, patterns, icons and particles put on the screen. Picture supplies a
 * small screen and a camera; its tests place blocks, call Draw, and ask for the colour at a point
 * in the world, which ColorAt projects to a pixel of the last capture. Draw must therefore come
 * before any look at a colour, and again after each change to the scene or the camera.
 */
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/icon.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_view.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace kv {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// The signed volume comes out right only if the surface is closed and every triangle faces outwards.
TEST(MeshBuilder, EveryShapeIsClosedRightSideOutAndInsideItsBounds) {
    using Make = MeshBuilder::Piece& (*)(MeshBuilder&);
    // Pairs a shape with the volume it should enclose. The capsule runs 5 m, from (1, 0, 0) to (1,
    // 3, 4), with radius 2: a tube of 62.8 and two half balls of 33.5 together make 96.3. The
    // square post has its corners on a circle of radius 2, so its base is 8 and its volume 24.
    const struct {
        const char* name;
        Make make;
        float volume;
    } cases[] = {{"box", [](MeshBuilder & b) -> auto& {return b.Box({2, 3, 4}, kWhite);
}
, 24
}  // namespace
, {"ball", [](MeshBuilder& b) -> auto& {return b.Ball(2, kWhite);
}  // namespace kv
, 33.5f
}
, {"dome", [](MeshBuilder& b) -> auto& {return b.Dome({4, 2, 4}, kWhite);
}
, 16.8f
}
, {"capsule", [](MeshBuilder& b) -> auto& {return b.Limb({1, 0, 0}, {1, 3, 4}, 2, kWhite);
}
, 96.3f
}
, {"cone", [](MeshBuilder& b) -> auto& {return b.Cone(2, 3, kWhite).Bevel(0);
}
, 12.6f
}
, {"funnel", [](MeshBuilder& b) -> auto& {return b.Taper(1, 2, 3, kWhite);
}
, 22
}
, {"square post", [](MeshBuilder& b) -> auto& {return b.Cylinder(2, 3, kWhite).Sides(4);
}
, 24
}
, {"torus", [](MeshBuilder& b) -> auto& {return b.Torus(3, 1, kWhite);
}
, 55
}
, {"wedge", [](MeshBuilder& b) -> auto& {return b.Wedge({2, 3, 4}, kWhite);
}
, 12
}
, {"clockwise L",
   [](MeshBuilder& b) -> auto& {
                          // The outline has an area of 5 and a depth of 2, hence 10. It is given
                          // clockwise and has an inward corner, so the builder must turn the
                          // winding round and must not fill the notch.
                          return b.Prism({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}}, 2, kWhite).Bevel(0.05f);
}
, 10
}
,
}
;
for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    MeshBuilder builder;
    // Moving and turning leave the volume alone, but mirroring reverses the winding. Mirrored
    // keeps the original beside its reflection, so triangles not turned back would count as
    // negative and cancel the first half.
    shape.make(builder).At({9, 5, -7}).Turned({20, 50, 70}).Mirrored();
    const MeshPtr mesh = builder.Build();
    const Geometry& geometry = mesh->GetGeometry(Detail::Near);
    // The bounds are widened by a hair so that rounding cannot put a corner outside.
    const Bounds room = Bounds::Around(mesh->LocalBounds().Center(), mesh->LocalBounds().Size() + 0.01f);
    float volume = 0;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return geometry.vertices[geometry.indices[i + n]].position; };
        // Adds the signed volume of the tetrahedron between the origin and this triangle. Over a
        // closed surface the parts outside the shape cancel, wherever the origin lies.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
        ASSERT_TRUE(room.Contains(corner(0)));
    }
    // Halved because of the mirrored copy. The 8 % allows for flat facets and bevels, which make
    // round shapes a little smaller than the exact formula.
    EXPECT_NEAR(volume / 2, shape.volume, shape.volume * 0.08f);
}
}

class Picture : public EngineTest {
protected:
    Picture() {
        Screen::SetSize({320, 180});
        Build([&] { m_camera = NewObject("Camera", {0, 0, -10}).Add<Camera>(); });
    }
    ~Picture() override { Screen::SetSize(m_usualSize); }

    static MeshView& Block(Vec3 position, Vec3 size, Color color) {
        return Spawn([=](Object& block) { block.Add<MeshView>(BoxMesh(size), Material{.color = color}); }, position)
            .Get<MeshView>();
    }
    // Captures after every frame and keeps only the last picture. Several frames give the renderer
    // time to merge things that stay still.
    void Draw(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames();
            m_pixels = render::Capture();
        }
    }
    // Screen y grows upwards while the captured rows run from the top down, hence 179 - y. The
    // point must lie on the 320 × 180 screen: at() stops an index beyond the picture, but an x
    // just off one side would read from a neighbouring row.
    Vec3 ColorAt(Vec3 point) const {
        const IVec2 pixel = Vec2(m_camera->WorldToScreen(point));
        const uint8_t* rgb = &m_pixels.at(((179 - pixel.y) * 320 + pixel.x) * 4);
        return Vec3(rgb[0], rgb[1], rgb[2]) / 255.f;
    }
    // Compares the direction of the colours and not their length, so a shaded or dimmed red still
    // counts as red. For the same reason any grey counts as white.
    bool Shows(Vec3 point, Color color) const { return Angle(ColorAt(point), Vec3(color.r, color.g, color.b)) < 12; }

    // Initialised before the constructor body runs, so it holds the size from before the change to
    // 320 × 180, which the destructor puts back.
    const Vec2 m_usualSize = Screen::Size();
    Ref<Camera> m_camera;
    Image::Pixels m_pixels;
};

TEST_F(Picture, AScreenRayPassesThroughThePointSeenThere) {
    m_camera->Self().SetPose({3, 4, 5}, Euler(20, 130, 10));
    // A point to the right of, above and 7 m ahead of the camera, so its pixel must lie beyond the
    // middle (160, 90) in both directions and carry the depth 7.
    const Vec3 point = m_camera->Self().ToWorld({2, 1, 7});
    const Vec3 pixel = m_camera->WorldToScreen(point);
    EXPECT_GT(pixel.x, 160);
    EXPECT_GT(pixel.y, 90);
    EXPECT_NEAR(pixel.z, 7, 1e-3f);
    // Depth is measured straight ahead but distance along the ray, so the point is found at sqrt(4
    // + 1 + 49), about 7.35, and not at 7.
    EXPECT_THAT(m_camera->ScreenRay(pixel).At(Length(Vec3{2, 1, 7})), IsNear(point, 1e-3f));
}

TEST_F(Picture, MergedSceneryShowsEveryChangeInTheVeryNextPicture) {
    // Twenty columns and fifteen rows of 1.1 m blocks spaced 1 m apart form a blue wall without
    // gaps; it shows wherever a red block in front of it goes away.
    for (int i = 0; i < 300; ++i) Block({float(i % 20) - 10, float(i / 20) - 7, 4}, Vec3(1.1f), kBlue);
    MeshView &moved = Block({-6, 0, 0}, Vec3(1), kRed), &painted = Block({-2, 0, 0}, Vec3(1), kRed);
    MeshView &hidden = Block({2, 0, 0}, Vec3(1), kRed), &destroyed = Block({5, 0, 0}, Vec3(1), kRed);
    Draw(12);
    // There are 304 blocks, so so few draw calls are possible only if the still ones have been
    // merged.
    EXPECT_LE(render::DrawCalls(), 3);
    for (const float x : {-6.f, -2.f, 2.f, 5.f}) EXPECT_TRUE(Shows({x, 0, 0}, kRed));

    moved.Self().SetPosition({-6, 3, 0});
    painted.m_material.color = kGreen;
    hidden.SetEnabled(false);
    destroyed.Self().Destroy();
    Block({0, 3, 0}, Vec3(1), kGreen);
    // A single frame: the merged mesh must not show its old state even once.
    Draw();
    for (const float x : {-6.f, 2.f, 5.f}) EXPECT_TRUE(Shows({x, 0, 0}, kBlue)) << x;
    EXPECT_TRUE(Shows({-6, 3, 0}, kRed));
    EXPECT_TRUE(Shows({-2, 0, 0}, kGreen));

    // Lets the changed scene merge again, so that the block switched back on is missing from what
    // was merged.
    Draw(12);
    hidden.SetEnabled(true);
    Draw();
    EXPECT_TRUE(Shows({2, 0, 0}, kRed));
    EXPECT_TRUE(Shows({0, 3, 0}, kGreen));
}

TEST_F(Picture, ADropShadowFallsOnTheFirstFloorBelowAndNoFarther) {
    m_camera->Self().SetPose({0, 6, -9}, Euler(42, 0, 0));
    for (const float top : {0.f, -4.f}) {
        // The upper floor is only 2 m deep and the lower one 6 m, so the tilted camera sees the
        // lower floor past the front edge of the upper.
        MeshView& floor = Block({0, top - 0.1f, 0}, {6, 0.2f, top == 0 ? 2 : 6}, kWhite);
        // Without this the upper floor's own shadow could darken the lower one and be mistaken for
        // the drop shadow.
        floor.m_castsShadow = false;
        floor.Self().Add<BoxCollider>(floor.m_mesh->LocalBounds().Size());
    }
    NewObject("Jumper", {0, 3, 0}).Add<DropShadow>(0.8f);
    Draw(2);
    // Compares with a point 2 m to the side on the same floor, so the general lighting drops out
    // and only the spot under the jumper counts.
    EXPECT_LT(ColorAt({0, 0, 0}).x, ColorAt({2, 0, 0}).x - 0.15f);
    EXPECT_NEAR(ColorAt({0, -4, 0}).x, ColorAt({2, -4, 0}).x, 0.03f);
}

TEST_F(Picture, OnlyAnOutlineThatAsksToShowsThroughAWall) {
    Block({0, 0, -2}, {20, 12, 1}, kBlue);
    Outline& outline = Block({0, 0, 0}, Vec3(2), kGreen).Self().Add<Outline>(kRed, 0.5f);
    Draw();
    // The block ends at x = 1 and its outline is 0.5 wide, so x = 1.2 looks at the rim and not at
    // the block.
    EXPECT_TRUE(Shows({1.2f, 0, -0.9f}, kBlue));
    outline.m_throughWalls = true;
    Draw();
    EXPECT_TRUE(Shows({1.2f, 0, -0.9f}, kRed));
    // Only the rim comes through; the block itself stays hidden behind the wall.
    EXPECT_TRUE(Shows({0, 0, 0}, kBlue));
}

// Drawn with one sample a pixel, a slanted edge is a staircase of whole pixels until it is smoothed.
TEST_F(Picture, ASlantedEdgeIsSmoothedAndTheFacesOnEitherSideKeepTheirColours) {
    Block({0, 0, 3}, {30, 20, 1}, kBlue);
    Block({0, 0, 0}, {4, 4, 0.2f}, kWhite).Self().SetRotation(Euler(0, 0, 20));
    Draw();
    EXPECT_TRUE(Shows({0, 0, 0}, kWhite));
    EXPECT_TRUE(Shows({4, 0, 3}, kBlue));
    int rows = 0, smoothedRows = 0;
    // 31 rows around the middle of the picture, each of which crosses both the left and the right
    // edge of the tilted block.
    for (int y = 75; y <= 105; ++y, ++rows) {
        std::vector<float> lumas;
        for (int x = 0; x < 320; ++x) {
            const uint8_t* rgb = &m_pixels[(y * 320 + x) * 4];
            lumas.push_back((0.3f * rgb[0] + 0.59f * rgb[1] + 0.11f * rgb[2]) / 255);
        }
        const auto [low, high] = std::ranges::minmax(lumas);
        ASSERT_GT(high - low, 0.4f) << "row " << y << " crosses no edge";
        // A smoothed pixel lies clearly between the darkest and the brightest of its row; the
        // outer fifths are left out so that small differences in shading do not count.
        const auto between = [&](float luma) { return luma > Lerp(low, high, 0.2f) && luma < Lerp(low, high, 0.8f); };
        smoothedRows += std::ranges::count_if(lumas, between) >= 2;  // one on each side of the block
    }
    // Some rows may meet an edge just where it falls between two pixels, so 31 * 8 / 10 = 24 of
    // them are enough.
    EXPECT_GE(smoothedRows, rows * 8 / 10);
}

// A surface without a pattern is shaded more cheaply, whether it is merged into the scenery or drawn on its own.
TEST_F(Picture, PatternsShowOnTheSurfacesThatHaveThemAndOnNoOthers) {
    m_camera->Self().SetPose({0, 7, -7}, Euler(45, 0, 0));
    const auto floor = [&](float x, Pattern pattern) -> MeshView& {
        MeshView& view = Block({x, -0.1f, 0}, {6, 0.2f, 6}, {0.6f, 0.6f, 0.6f});
        view.m_material.pattern = pattern;
        return view;
    };
    MeshView &checked = floor(-3.5f, Pattern::Checker), &plain = floor(3.5f, Pattern::None);
    // Neighbouring checks are a metre apart, so points a metre apart along a checked floor differ in tone.
    const auto toneSteps = [&](float middle) {
        std::vector<float> steps;
        // Both points of a pair stay on the floor: it reaches 3 m to each side of its middle, and
        // the pairs only 2.5 m.
        for (float x = middle - 2.5f; x < middle + 1.5f; x += 0.1f) {
            const Vec3 here = ColorAt({x, 0, 0.3f}), next = ColorAt({x + 1, 0, 0.3f});
            steps.push_back(std::abs(here.x + here.y + here.z - next.x - next.y - next.z) / 3);
        }
        std::ranges::sort(steps);
        // The median, so that a few pairs falling on the border between two checks do not decide
        // the result.
        return steps[steps.size() / 2];
    };
    for (const bool moving : {false, true}) {
        for (int frame = 0; frame < 12; ++frame) {
            if (moving) {
                for (MeshView* view : {&checked, &plain})
                    view->Self().SetPosition(view->Self().Position() + Vec3(0, 0, (frame % 2) ? 1e-3f : -1e-3f));
            }
            Draw();
        }
        EXPECT_GT(toneSteps(-3.5f), 0.04f) << (moving ? "moving" : "still");
        EXPECT_LT(toneSteps(3.5f), 0.01f) << (moving ? "moving" : "still");
    }
}

TEST_F(Picture, AnIconIsCutOutAndItsModelNeverComesToLife) {
    struct Trap : Component {
        void OnCreate() override { ADD_FAILURE() << "the model woke"; }
    };
    Frames();
    // Taken before the icon is made, to show at the end that the model leaves no objects behind.
    const int objects = m_engine->CountObjects();
    const auto model = [](Object& root) {
        root.Add<Trap>();
        AddMesh(root, BallMesh(30, kRed), {100, 0, 0});
        // An inactive part must affect neither the picture nor the framing. Were this huge ball
        // counted, the red one would not fill the middle.
        AddMesh(root, BallMesh(500, kGreen)).Self().SetActive(false);
    };
    const Image::Pixels pixels = RenderIcon(model, {.size = {32, 32}})->MakePixels();
    const uint8_t* middle = &pixels[(16 * 32 + 16) * 4];
    // The fourth byte of the first pixel is its alpha: the corner is transparent, while the middle
    // is opaque although the ball stands 100 away from the model's origin.
    EXPECT_EQ(pixels[3], 0);
    EXPECT_GT(middle[0], 150);
    EXPECT_LT(middle[1], 50);
    EXPECT_EQ(middle[3], 255);
    Frames();
    EXPECT_EQ(m_engine->CountObjects(), objects);
}

TEST_F(Picture, ParticlesAreTheSameHoweverSeldomTheyAreDrawn) {
    const auto count = [&](Particles& particles) {
        EffectBatch batch(m_camera->CurrentView());
        particles.Paint(batch);
        // A particle is painted as a quad, so four corners make one.
        return int(batch.AllCorners().size() / 4);
    };
    const std::vector<Emitter> fountain{{.burst = 7, .rate = 20, .life = {1, 1}}};
    Particles &watched = AddParticles(NewObject("Watched"), fountain),
              &ignored = AddParticles(NewObject("Ignored"), fountain);
    // A copy of the shared random stream. If the particles drew from that stream, its next number
    // would no longer match the copy's.
    RandomStream rules = Random();
    for (int frame = 0; frame < 200; ++frame) {
        Frames();
        count(watched);
    }
    // The burst of 7 has died by now; 20 a second living 1 s each keep about 20 alive.
    EXPECT_NEAR(count(watched), 20, 1);
    EXPECT_EQ(count(ignored), count(watched));
    EXPECT_EQ(Random().Float(), rules.Float());

    watched.Stop();
    Pass(0.5f);
    EXPECT_FALSE(watched.IsPlaying());
    // No new ones are born, and after half a lifetime half of the 20 are gone.
    EXPECT_NEAR(count(watched), 10, 1);
    watched.Play();
    // Play starts afresh: the burst of 7 and the first of the steady flow, with none of the old
    // ten left.
    EXPECT_EQ(count(watched), 8);
}

}  // namespace
}  // namespace kv
