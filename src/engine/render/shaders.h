/*
 * Holds the GLSL as pieces that are joined when a program is built. For the scene,
 * ScenePainter::Use puts the defines first, then the uniform block, then for vertex shaders the
 * attributes and Place, and last the shader itself; the defines must lead because the later pieces
 * test them. The edge pair needs none of that and is used by RenderTarget::SmoothEdges as it
 * stands. Attribute locations, the order of the block and the numbers for patterns and finishes
 * are agreed with the C++ side, so a change to them has to be made on both.
 */
#pragma once

/// The GLSL of the 3D scene. Light is worked out for each vertex, and only shadow, pattern and fog for each pixel,
/// which keeps a software renderer quick.
namespace kv::shaders {

/// Comes before every source below. It mirrors `SceneUniforms`.
inline constexpr const char* kScene = R"(
layout(std140) uniform Scene {
    mat4 viewProjection;
    mat4 toShadowMap;
    vec4 eye;  // w: seconds
    vec4 toSun;
    vec4 sunLight, skyLight, groundLight;
    vec4 zenith, horizon, nadir, cloudColor;
    vec4 fog;  // start, 1 / depth
};
)";

/// Comes before every vertex shader. Unless MERGED is defined, each instance brings its own pose and material.
inline constexpr const char* kVertexInput = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 normal;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 traits;  // pattern, glow (to 255), bone
#ifndef MERGED
layout(location = 5) in vec4 row0;
layout(location = 6) in vec4 row1;
layout(location = 7) in vec4 row2;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 surface;  // pattern, repeats a metre, scroll
layout(location = 10) in vec2 look;    // glow, finish; for a rim, its width
#endif
#ifdef JOINTED
uniform mat3x4 bones[16];
#endif

void Place(out vec3 world, out vec3 facing, out vec3 scale) {
#ifdef MERGED
    world = position;
    facing = normal.xyz;
    scale = vec3(1);
#else
#ifdef JOINTED
    mat3x4 rows = bones[int(traits.z)];
#else
    mat3x4 rows = mat3x4(row0, row1, row2);
#endif
    vec3 squared = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz + 1e-10;
    world = vec4(position, 1) * rows;
    facing = normalize(vec4(normal.xyz / squared, 0) * rows);
    scale = sqrt(squared);
#endif
}
)";

// A pattern in the mesh's own traits wins over the material's. Repeats are multiplied by the scale
// of the two axes that the face spans, so a stretched box shows more tiles, not longer ones. The
// small 1e-4 makes the flag negative even where the strength is 0. Squaring the glint four times
// raises it to the 16th power: 0.9 falls to about 0.19. The shadow point is moved off the surface,
// by 0.13 at grazing light and 0.03 facing the sun, against self-shadowing. Fog stays unclamped
// here, since clamping before interpolation would bend it across large triangles.
inline constexpr const char* kSurfaceVertex = R"(
out vec4 shaded;  // the colour in shadow, and opacity
out vec4 sunny;   // what the sun adds, and the distance ahead
out vec3 shadowPoint;
out vec2 repeats;
flat out vec4 design;  // strength of: seams along v, seams along u, checks, dots

void main() {
    vec3 world, facing, scale;
    Place(world, facing, scale);
    gl_Position = viewProjection * vec4(world, 1);
    vec3 toEye = normalize(eye.xyz - world);
    float edge = 1.0 - max(dot(facing, toEye), 0.0);
    vec4 paint = color;
    float pattern = traits.x, glow = traits.y / 255.0, gloss = 0.14;
    repeats = uv;

#ifndef MERGED
    vec3 axis = abs(normal.xyz);
    repeats *= axis.y > 0.7 ? scale.xz : axis.x > axis.z ? scale.zy : scale.xy;
    if (pattern == 0.0) {
        pattern = surface.x;
        repeats *= surface.y;
    }
    repeats += surface.zw;
    glow = max(glow, look.x);
    float lightness = dot(color.rgb, vec3(0.3, 0.55, 0.15));
    vec3 dyed = tint.rgb * smoothstep(0.05, 0.42, lightness) * (0.7 + 0.36 * lightness) + tint.rgb * 0.08;
    paint *= tint;
    if (look.y == 1.0) paint.rgb = dyed;
    if (look.y == 2.0) paint.rgb = dyed * (1.0 + 0.22 * sin(reflect(-toEye, facing).y * 6.0 + eye.w)), gloss = 0.9;
    if (look.y == 3.0) paint.rgb = dyed + edge * 0.45 + 0.08 * sin(dot(position, vec3(9)) + eye.w * 3.0), gloss = 0.9;
    if (look.y == 4.0) {
        vec3 hue = 0.68 + 0.42 * cos(position.y * 3.5 + position.x - eye.w * 3.0 + vec3(0, 2.1, 4.2));
        paint.rgb = hue * smoothstep(0.05, 0.42, lightness);
    }
#endif

    design = pattern == 1.0 ? vec4(0.13, 0.13, 0.018, 0)    // tiles
           : pattern == 2.0 ? vec4(0, 0, 0.055, 0)          // checker
           : pattern == 3.0 ? vec4(0, 0, 0.075, 0)          // stripes
           : pattern == 4.0 ? vec4(0.2, 0.2, 0.03, 0)       // planks
           : pattern == 5.0 ? vec4(0.17, 0.17, 0.025, 0)    // bricks
           : pattern == 6.0 ? vec4(0, 0, 0, 0.13)           // dots
           : pattern == 7.0 ? vec4(0, 0, 0.03, 0.15)        // waves
           : vec4(0);
    if (pattern == 3.0) repeats = vec2(repeats.x + repeats.y, 0.5);
    if (pattern == 4.0) repeats *= vec2(0.3, 2);
    if (pattern == 5.0) repeats.y *= 2.0;
    // A negative strength is a flag: every other row is shifted by half, or the whole design ripples.
    if (pattern >= 4.0) design.x = -design.x - 1e-4;
    if (pattern == 7.0) design.w = -design.w;

    float sun = dot(facing, toSun.xyz);
    float glint = max(dot(facing, normalize(toEye + toSun.xyz)), 0.0);
    glint *= glint, glint *= glint, glint *= glint, glint *= glint;
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5) * (1.04 + 0.09 * sun);
    ambient += edge * edge * 0.1 * (1.0 - abs(facing.y)) + (1.0 - edge) * 0.14 * (1.0 - abs(facing.y));
#ifdef JOINTED
    ambient *= 1.13 - 0.1 * max(sun, 0.0);  // a face stays bright with the sun behind it
#endif
    shaded = vec4(paint.rgb * mix(ambient, vec3(1.08 - edge * edge * 0.2), glow), paint.a);
    sunny.rgb = (paint.rgb * 0.86 + glint * gloss) * sunLight.rgb * (clamp(sun * 1.3 - 0.1, 0.0, 1.0) * (1.0 - glow));
    sunny.a = (gl_Position.w - fog.x) * fog.y;
    shadowPoint = (toShadowMap * vec4(world + facing * (0.13 - 0.1 * max(sun, 0.0)), 1)).xyz;
}
)";

// Shadows fade out near the border of the map: `beyond` is 0 up to about 0.417 from the centre and
// 1 at 0.5. A zero matrix puts every point at the corner, where `beyond` is 1, so all is sunlit
// whatever the map holds. Tone softens each pattern over the width of a pixel, measured by fwidth,
// and fades it from a quarter of a repeat for each pixel to nothing at three quarters, before it
// could shimmer. Haze is eased, so 0.5 counts as 0.75. Opacity is multiplied in last, as the
// blending in Begin expects.
inline constexpr const char* kSurfaceFragment = R"(
uniform highp sampler2DShadow shadowMap;
in vec4 shaded, sunny;
in vec3 shadowPoint;
in vec2 repeats;
flat in vec4 design;
out vec4 result;

float Tone() {
    vec2 blur = fwidth(repeats) + 1e-4;
    vec2 sharpness = 1.0 / blur;
    vec2 p = repeats;
    vec2 zigzag = abs(fract(p.yx * 0.71 + eye.w * 0.08) - 0.5) * 2.0;
    p += design.w < 0.0 ? zigzag * zigzag * (3.0 - 2.0 * zigzag) * 0.45 : vec2(0);
    p.x += design.x < 0.0 ? floor(p.y) * 0.5 : 0.0;
    vec2 fromMiddle = abs(fract(p) - 0.5);
    vec2 seamWidth = vec2(design.y > 0.19 ? 0.006 : 0.022, design.x < 0.0 ? 0.04 : 0.022);
    vec2 seam = clamp((fromMiddle - 0.5 + seamWidth) * sharpness + 0.5, 0.0, 1.0) * min(seamWidth * 2.0 * sharpness, 1.0);
    vec2 check = clamp((abs(fract(p * 0.5 + 0.25) - 0.5) - 0.25) * 4.0 * sharpness, -1.0, 1.0);
    float widest = max(blur.x, blur.y);
    float spot = clamp((0.075 - dot(fromMiddle, fromMiddle)) * 2.0 * min(sharpness.x, sharpness.y) + 0.5, 0.0, 1.0);
    float tone = check.x * check.y * design.z + spot * abs(design.w) - max(seam.x, seam.y) * design.y;
    return 1.0 + tone * clamp(1.5 - widest * 2.0, 0.0, 1.0);
}

void main() {
    vec3 fromCenter = abs(shadowPoint - 0.5);
    float beyond = clamp(max(max(fromCenter.x, fromCenter.y), fromCenter.z) * 12.0 - 5.0, 0.0, 1.0);
    vec3 rgb = shaded.rgb + sunny.rgb * max(texture(shadowMap, shadowPoint), beyond);
#ifdef PATTERNED
    rgb *= Tone();
#endif
    float haze = clamp(sunny.a, 0.0, 1.0);
    result = vec4(mix(rgb, horizon.rgb, haze * (2.0 - haze)), 1) * shaded.a;
}
)";

/// One colour, swollen along the normals by the rim's width.
inline constexpr const char* kFlatVertex = R"(
flat out vec4 paint;

void main() {
    vec3 world, facing, scale;
    Place(world, facing, scale);
#ifdef MERGED
    paint = vec4(0);
#else
    paint = vec4(tint.rgb, 1) * tint.a;
    if (look.x > 0.0) world += facing * max(look.x, distance(world, eye.xyz) * 0.0028);
#endif
    gl_Position = viewProjection * vec4(world, 1);
}
)";

// The colour is the same for a whole instance, so it is passed flat, without interpolation, and it
// arrives already multiplied by its opacity. Merged geometry brings no tint and comes out as all
// zeros: it can still leave its mark in depth or stencil, but under the blend function of Begin it
// adds no colour.
inline constexpr const char* kFlatFragment = R"(
flat in vec4 paint;
out vec4 result;
void main() { result = paint; }
)";

// Takes positions as they are, without calling Place, so it suits only merged geometry that is
// already in world space; an instanced mesh would lose its pose. The matrix is that of the view
// last given to Begin, so a depth picture from another point of view needs its own Begin first.
inline constexpr const char* kDepthVertex = R"(
void main() { gl_Position = viewProjection * vec4(position, 1); }
)";

// Nothing needs to be computed here, as GL writes the depth of each fragment by itself. The colour
// output stays undeclared.
inline constexpr const char* kDepthFragment = "void main() {}";

/// The dome has no glow and the clouds have; both lie at the far plane, and the clouds drift round the horizon.
inline constexpr const char* kSkyVertex = R"(
out vec3 paint;

void main() {
    bool cloud = traits.y > 0.0;
    float drift = cloud ? eye.w * 0.004 : 0.0;
    vec3 direction = normalize(position);
    direction.xz = mat2(cos(drift), sin(drift), -sin(drift), cos(drift)) * direction.xz;
    vec4 clip = viewProjection * vec4(direction, 0);
    gl_Position = vec4(clip.xy, clip.w * (cloud ? 0.999993 : 0.999998), clip.w);
    float height = 1.0 - abs(direction.y);
    float haze = pow(height, direction.y > 0.0 ? 5.0 : 3.0);
    paint = mix(direction.y > 0.0 ? zenith.rgb : nadir.rgb, horizon.rgb, haze);
    // Halfway from a warm horizon to a blue zenith lies grey, unless the blue comes in first.
    paint.b += direction.y > 0.0 ? max(zenith.b - horizon.b + 0.15, 0.0) * 1.6 * haze * (1.0 - haze) : 0.0;
    vec3 lit = mix(mix(cloudColor.rgb, zenith.rgb, 0.22), cloudColor.rgb, smoothstep(-0.7, 0.25, normal.y));
    if (cloud) paint = mix(paint, lit, cloudColor.a * min(0.45 + abs(direction.y) * 2.6, 0.95));
}
)";

// Opacity is 1, so the sky covers what lies behind it even while blending is on. The horizon's
// colour is already mixed in for each vertex, so no fog is added. In a 24-bit depth buffer the
// dome lies about 17 steps in front of the far plane and the clouds about 59, so clouds cover the
// dome and anything nearer covers both.
inline constexpr const char* kSkyFragment = R"(
in vec3 paint;
out vec4 result;
void main() { result = vec4(paint, 1); }
)";

// Effects fade away in fog instead of taking on the horizon's colour. Scaling all four channels
// together keeps the colour multiplied by its opacity: with fog from 20 to 70 metres, a corner 45
// metres ahead keeps half its strength, and one beyond 70 becomes zero and leaves the picture
// behind it unchanged. The fade is worked out at the corners and interpolated between them.
inline constexpr const char* kEffectVertex = R"(
out vec2 point;
out vec4 paint;

void main() {
    gl_Position = viewProjection * vec4(position, 1);
    point = uv;
    paint = color * (1.0 - clamp((gl_Position.w - fog.x) * fog.y, 0.0, 1.0));
}
)";

// Use sets no unit for `image`, and a sampler starts out at unit 0, apart from the shadow map's
// unit 3. Under the blend function of Begin, opacity only says how much of the background is held
// back: a result with colour but zero opacity adds light, while one with full opacity replaces
// what was there.
inline constexpr const char* kEffectFragment = R"(
uniform sampler2D image;
in vec2 point;
in vec4 paint;
out vec4 result;
void main() { result = texture(image, point) * paint; }
)";

/// One triangle that covers the screen.
inline constexpr const char* kEdgeVertex = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0, 1); }
)";

/// Softens the steps along the edges of a picture drawn with one sample a pixel. Where the brightness changes
/// sharply, the pixel is blended along the edge, which turns a staircase into a ramp, and towards its neighbours
/// as much as it stands out from them, which rounds off lone corners and slants near 45 degrees. Flat areas, and
/// straight edges along the rows or columns, come out as they went in. Eleven lookups a pixel, nine of them
/// unfiltered, and no branches: every branch would cost a software renderer as much as taking it.
inline constexpr const char* kEdgeFragment = R"(
uniform sampler2D picture;
out vec4 result;

float Luma(vec3 rgb) { return dot(rgb, vec3(0.3, 0.59, 0.11)); }

vec3 Pixel(ivec2 at, ivec2 last) { return texelFetch(picture, clamp(at, ivec2(0), last), 0).rgb; }

void main() {
    ivec2 size = textureSize(picture, 0), last = size - 1, at = ivec2(gl_FragCoord.xy);
    vec2 texel = 1.0 / vec2(size), point = gl_FragCoord.xy * texel;
    // The nine pixels round this one, read whole: cheaper than filtering the four corners out of them.
    vec3 middle = texelFetch(picture, at, 0).rgb;
    vec3 north = Pixel(at + ivec2(0, 1), last), south = Pixel(at - ivec2(0, 1), last);
    vec3 east = Pixel(at + ivec2(1, 0), last), west = Pixel(at - ivec2(1, 0), last);
    // Each corner is the mean of the four pixels that meet there.
    vec3 northEast = (middle + north + east + Pixel(at + ivec2(1, 1), last)) * 0.25;
    vec3 northWest = (middle + north + west + Pixel(at + ivec2(-1, 1), last)) * 0.25;
    vec3 southEast = (middle + south + east + Pixel(at + ivec2(1, -1), last)) * 0.25;
    vec3 southWest = (middle + south + west + Pixel(at + ivec2(-1, -1), last)) * 0.25;
    float m = Luma(middle), ne = Luma(northEast), nw = Luma(northWest), se = Luma(southEast), sw = Luma(southWest);
    float lowest = min(m, min(min(ne, nw), min(se, sw))), highest = max(m, max(max(ne, nw), max(se, sw)));
    float contrast = highest - lowest;
    float edge = smoothstep(0.02, 0.06, contrast - highest * 0.05);

    // Across the steepest change runs the edge. A thin line has none, and is left to the second blend.
    vec2 steepest = vec2(ne + se - nw - sw, ne + nw - se - sw);
    float slope = length(steepest);
    vec2 along = vec2(-steepest.y, steepest.x) / max(slope, 1e-5) * 1.5 * texel;
    vec3 ramp = (texture(picture, point + along).rgb + texture(picture, point - along).rgb) * 0.5;
    ramp = mix(middle, ramp, clamp(slope / max(contrast, 1e-5) - 0.25, 0.0, 1.0));

    vec3 around = (northEast + northWest + southEast + southWest) * 0.25;
    float standsOut = clamp(abs(Luma(around) - m) / max(contrast, 1e-5), 0.0, 1.0);
    result = vec4(mix(middle, mix(ramp, around, standsOut * standsOut * 0.5), edge), 1);
}
)";

}  // namespace kv::shaders
