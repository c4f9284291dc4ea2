/*
 * Turns lists of meshes, ready-made geometry, a sky dome and effect quads into draw calls, through
 * shaders that read one shared uniform block. Begin comes first: it fills that block and sets the
 * state that the other methods draw under. Surfaces and Silhouettes both end in Instances, which
 * packs a record for each mesh into one buffer and gives a run of like neighbours a single call.
 * Each path asks Use for its shader variant, which is built when first needed and then kept.
 */
#include "engine/render/scene_painter.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/shaders.h"

namespace kv {
namespace {

// Under std140 a vec4 or mat4 takes up exactly its own size. Keep to whole groups of four floats:
// a lone float or a Vec3 would shift the members after it against the shader.
struct SceneUniforms {
    Mat4 viewProjection, toShadowMap;
    Vec4 eye, toSun;
    Color sunLight, skyLight, groundLight;
    Color zenith, horizon, nadir, cloudColor;
    Vec4 fog;
};

/// Attributes 5 to 10.
struct Instance {
    glm::mat3x4 rows;
    Color tint;
    Vec4 surface, look;
};

// An affine matrix ends in the row 0, 0, 0, 1, so three rows hold all of it. They become columns
// because the shader multiplies with the vector on the left: a move by 5 along x gives 1, 0, 0, 5,
// and x comes out as x + 5.
glm::mat3x4 Rows(const Mat4& matrix) { return glm::mat3x4(glm::transpose(matrix)); }

Instance InstanceOf(const MeshDraw& draw, std::optional<float> rim) {
    const Material& material = draw.material;
    // Every pattern comes round within twenty repeats; wrapping there keeps the precision in a long game.
    const Vec2 scroll = glm::mod(glm::dvec2(material.scroll) * Time::Now(), 200.0);
    // The first number of `look` is the glow of a lit surface but the width of a silhouette's rim.
    // A rim of 0 still replaces the glow; otherwise a glowing mesh would swell by its glow.
    return {.rows = Rows(draw.matrix),
            .tint = material.color,
            .surface = {float(material.pattern), 1 / material.patternSize, scroll},
            .look = {rim.value_or(material.glow), float(material.finish), 0, 0}};
}

/// Clouds of a few puffs, then a dome whose rings crowd towards the horizon, where the colour changes fastest.
Geometry SkyGeometry() {
    constexpr int kClouds = 26, kRings = 24, kSides = 16;
    MeshBuilder clouds;
    RandomStream random(5);
    for (int i = 0; i < kClouds; ++i) {
        // Each cloud keeps to its own slice of about 13.8 degrees and strays at most 0.7 of it, so
        // neighbouring centres stay at least 4 degrees apart.
        const float heading = 360.f * (float(i) + random.Float(0, 0.7f)) / kClouds;
        const float height = i % 3 == 0   ? random.Float(-2.6f, -1)
                             : i % 3 == 1 ? random.Float(0.5f, 1.6f)
                                          : random.Float(2.2f, 5);
        const float size = random.Float(0.45f, 0.8f);
        const int puffs = random.Int(3, 6);
        for (int puff = 0; puff < puffs; ++puff) {
            // Centres the row of puffs on the cloud: four puffs lie at -1.5, -0.5, 0.5 and 1.5,
            // and the outer ones are narrower.
            const float along = float(puff) - float(puffs - 1) / 2;
            const float width = size * (1.9f - std::abs(along) * 0.42f) * random.Float(0.8f, 1.1f);
            clouds.Dome(Vec3(1, 0.56f, 0.6f) * width * 3.f, kWhite)
                .At(Yaw(heading) * Vec3(along * size * 0.7f, height, 10) * 3.f)
                .Turned({0, heading, 0})
                .Glow();
        }
    }
    Geometry sky = clouds.Build()->GetGeometry(Detail::Near);
    // The dome's vertices follow those of the clouds, so its indices start from here.
    const auto first = uint32_t(sky.vertices.size());
    for (uint32_t ring = 0; ring <= kRings; ++ring) {
        // Squaring the level while keeping its sign crowds the rings: ring 12 is the horizon, ring
        // 13 lies only 0.625 degrees from it, and ring 23 is about 14 degrees short of the pole.
        const float level = float(ring) / kRings * 2 - 1;
        for (uint32_t side = 0; side < kSides; ++side) {
            sky.vertices.push_back(
                {.position = Euler(level * std::abs(level) * 90, 360.f * float(side) / kSides, 0) * kForward});
            // The last side wraps to column 0 and closes the ring. The final ring adds vertices
            // but no triangles, having no ring beyond it.
            const uint32_t a = first + ring * kSides + side, b = first + ring * kSides + (side + 1) % kSides;
            if (ring < kRings) sky.indices.insert(sky.indices.end(), {a, b, b + kSides, a, b + kSides, a + kSides});
        }
    }
    return sky;
}

}  // namespace

ScenePainter& ScenePainter::Get() {
    static auto* painter = new ScenePainter;  // lasts as long as the context
    return *painter;
}

// The vertex array remembers the corner layout, the buffer behind it and the index buffer, so
// Effects only has to bind the array and refill the buffers.
ScenePainter::ScenePainter() : m_sky(SkyGeometry()) {
    for (GLuint* buffer : {&m_uniforms, &m_instances, &m_effectCorners, &m_effectIndices}) glGenBuffers(1, buffer);
    glGenVertexArrays(1, &m_effectArray);
    glBindVertexArray(m_effectArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_effectCorners);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_effectIndices);
    using Corner = EffectBatch::Corner;
    PointAttribute(0, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, position));
    PointAttribute(1, 2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, uv));
    PointAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner), offsetof(Corner, color));
}

void ScenePainter::Begin(const View& view, const Environment& e, const Mat4& toShadowMap) {
    // The sun's direction is the way its light travels, and shaders want the way back. Fog goes in
    // as start and reciprocal depth: from 20 to 70 metres gives 0.02, hence half fog at 45. The
    // lower bound of 0.01 avoids dividing by zero when start and end coincide.
    const SceneUniforms uniforms{.viewProjection = view.viewProjection,
                                 .toShadowMap = toShadowMap,
                                 .eye = {view.position, float(Time::Now())},
                                 .toSun = {-Normalized(e.sunDirection), 0},
                                 .sunLight = e.sunLight,
                                 .skyLight = e.skyLight,
                                 .groundLight = e.groundLight,
                                 .zenith = e.zenith,
                                 .horizon = e.horizon,
                                 .nadir = e.nadir,
                                 .cloudColor = e.clouds,
                                 .fog = {e.fogStart, 1 / std::max(e.fogEnd - e.fogStart, 0.01f), 0, 0}};
    // This also binds the buffer to the general uniform target, which the upload on the next line
    // writes to.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_uniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    glFrontFace(GL_CW);  // outward triangles look clockwise in a left-handed space
    glCullFace(GL_BACK);
    glDepthMask(GL_TRUE);
    // Colours are expected to be already multiplied by their opacity. This takes effect once the
    // caller turns blending on.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLenum on : {GL_CULL_FACE, GL_DEPTH_TEST}) glEnable(on);
    for (const GLenum off : {GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER}) glDisable(off);
}

void ScenePainter::Surfaces(std::span<const MeshDraw> draws) { Instances(Shading::Surface, draws, {}); }

// The rim is a minimum: the shader widens it to 0.0028 of the distance to the eye, so a rim of
// 0.03 starts to grow beyond about 10.7 metres.
void ScenePainter::Silhouettes(std::span<const MeshDraw> draws, float rim) { Instances(Shading::Flat, draws, rim); }

void ScenePainter::Merged(const GpuGeometry& geometry, int plainIndices) {
    Use(Shading::Surface, Placing::Merged);
    geometry.DrawPart(0, plainIndices);
    Use(Shading::Surface, Placing::Merged, true);
    geometry.DrawPart(plainIndices, geometry.IndexCount() - plainIndices);
}

void ScenePainter::MergedDepth(const GpuGeometry& geometry) {
    Use(Shading::Depth, Placing::Merged);
    geometry.Draw();
}

void ScenePainter::Sky() {
    Use(Shading::Sky, Placing::Merged);
    m_sky.Draw();
}

void ScenePainter::Effects(const EffectBatch& batch) {
    const auto& corners = batch.AllCorners();
    if (corners.empty()) return;
    glBindVertexArray(m_effectArray);
    // Indices follow the same pattern for any batch, so they are rebuilt only when it outgrows
    // them, with room for twice the need: 400 corners are 100 quads and make room for 200.
    if (corners.size() / 4 > m_effectQuadRoom) {
        m_effectQuadRoom = corners.size() / 2;
        std::vector<uint32_t> indices;
        for (uint32_t at = 0; at < m_effectQuadRoom * 4; at += 4)
            indices.insert(indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_effectCorners);
    glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof corners[0], corners.data(), GL_STREAM_DRAW);
    Use(Shading::Effect, Placing::Merged);
    size_t firstQuad = 0;
    // Runs lie one after another in the corner buffer. After a first run of 10 quads, the second
    // starts at index 60, which is byte 240.
    for (const EffectBatch::Run& run : batch.Runs()) {
        glBindTexture(GL_TEXTURE_2D, gl::TextureOf(*run.image));
        glDrawElements(GL_TRIANGLES, run.quads * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(firstQuad * 6 * sizeof(uint32_t)));
        gl::CountDrawCall();
        firstQuad += run.quads;
    }
}

const ScenePainter::Program& ScenePainter::Use(Shading shading, Placing placing, bool patterned) {
    using namespace shaders;
    // A missing key yields an entry with name 0, which GL never gives to a program, so 0 means not
    // built yet.
    Program& program = m_programs[{shading, placing, patterned}];
    if (program.name) {
        glUseProgram(program.name);
        return program;
    }
    // Both tables are indexed by the enums' values and must keep the order of Placing and Shading.
    constexpr const char* kDefines[] = {"#define MERGED\n", "", "#define JOINTED\n"};
    constexpr std::pair<const char*, const char*> kSources[] = {{kSurfaceVertex, kSurfaceFragment},
                                                                {kFlatVertex, kFlatFragment},
                                                                {kDepthVertex, kDepthFragment},
                                                                {kSkyVertex, kSkyFragment},
                                                                {kEffectVertex, kEffectFragment}};
    const std::string prelude = std::string(kDefines[int(placing)]) + (patterned ? "#define PATTERNED\n" : "") + kScene;
    const auto [vertex, fragment] = kSources[int(shading)];
    program.name = gl::BuildProgram(prelude + kVertexInput + vertex, prelude + fragment);
    program.bones = glGetUniformLocation(program.name, "bones");
    glUseProgram(program.name);
    // Sets a uniform of the program in use, hence the glUseProgram before it. Shaders without a
    // shadow map yield location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(program.name, "shadowMap"), kShadowUnit);
    return program;
}

void ScenePainter::Instances(Shading shading, std::span<const MeshDraw> draws, std::optional<float> rim) {
    if (draws.empty()) return;
    std::vector<Instance> instances;
    instances.reserve(draws.size());
    for (const MeshDraw& draw : draws) instances.push_back(InstanceOf(draw, rim));
    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(Instance), instances.data(), GL_STREAM_DRAW);

    // Only neighbours are joined, which keeps the caller's order: rigid meshes A, A, B, A take
    // three calls, not two.
    for (size_t first = 0, end = 0; first < draws.size(); first = end) {
        const MeshDraw& draw = draws[first];
        // Detail picks the geometry and pattern the shader, so both must agree. Jointed meshes
        // stay alone because their bones are a uniform, the same for a whole call.
        const auto joins = [&](const MeshDraw& other) {
            return draw.bones.empty() && other.bones.empty() && *other.mesh == *draw.mesh &&
                   other.detail == draw.detail && other.ShowsPattern() == draw.ShowsPattern();
        };
        for (end = first + 1; end < draws.size() && joins(draws[end]);) ++end;

        const Program& program = Use(shading, draw.bones.empty() ? Placing::Instanced : Placing::Jointed,
                                     shading == Shading::Surface && draw.bones.empty() && draw.ShowsPattern());
        // Bones replace the instance's rows in the shader, so they must carry the whole pose into
        // the world; `matrix` has no effect on a jointed mesh. The shader has room for 16.
        if (!draw.bones.empty()) {
            std::vector<glm::mat3x4> bones(draw.bones.size());
            std::ranges::transform(draw.bones, bones.begin(), Rows);
            glUniformMatrix3x4fv(program.bones, GLsizei(bones.size()), GL_FALSE, glm::value_ptr(bones[0]));
        }
        const GpuGeometry& geometry = GpuGeometry::Of(*draw.mesh, draw.detail);
        geometry.Bind();
        // Attribute pointers capture the buffer bound at that moment, so the instance buffer has
        // to be bound again after the geometry.
        glBindBuffer(GL_ARRAY_BUFFER, m_instances);
        // Six attributes of 16 bytes make a 96-byte record. The offset selects the run: one that
        // starts at draw 3 reads from byte 288. A divisor of 1 moves on once for each instance
        // rather than each vertex.
        for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
            PointAttribute(5 + i, 4, GL_FLOAT, false, sizeof(Instance), first * sizeof(Instance) + i * sizeof(Vec4));
            glVertexAttribDivisor(5 + i, 1);
        }
        geometry.Draw(int(end - first));
    }
}

}  // namespace kv
