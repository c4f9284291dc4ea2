/*
 * Holds the colour schemes as compile-time constants, so they need no set-up at run time and can
 * be used during the start-up of other sources. Two helpers build most of the skies: Day() sets
 * the sky's colours, and Evening() extends it with its own light. The themes name just the fields
 * they change and take the rest from the defaults in the header. All() lists them for code that
 * goes through the whole set.
 */
#include "content/art/themes.h"

#include "content/art/palette.h"

namespace kv::themes {
namespace {

using namespace palette;

// Clouds, sun and lights keep the defaults of Environment, so day themes differ in these three
// colours alone. It is constexpr because constants are made from it.
constexpr Environment Day(uint32_t zenith, uint32_t horizon, uint32_t nadir) {
    return {.zenith = Color::Hex(zenith), .horizon = Color::Hex(horizon), .nadir = Color::Hex(nadir)};
}

/// A lower, warmer sun and rosy shade.
constexpr Environment Evening(uint32_t zenith, uint32_t horizon, uint32_t nadir, Color clouds) {
    // Works on a copy of a Day() sky, so evening themes share one sun and one set of lights and
    // vary in sky and clouds. The sun's direction drops 0.66 for about 0.725 sideways, which puts
    // it some 42 degrees up. Its light is strongest in red, while the light from the sky leans to
    // blue.
    Environment environment = Day(zenith, horizon, nadir);
    environment.clouds = clouds;
    environment.sunDirection = {0.66f, -0.66f, 0.3f};
    environment.sunLight = {0.47f, 0.39f, 0.26f};
    environment.skyLight = {0.67f, 0.64f, 0.75f};
    environment.groundLight = {0.75f, 0.63f, 0.68f};
    return environment;
}

}  // namespace

// A constexpr variable is normally private to its source; the extern declaration in the header,
// seen first, makes this one visible elsewhere. That is also why the themes stand outside the
// unnamed namespace. This one keeps the default environment, tiles and leafy flora. The order of
// `surfaces` counts, since Surface() starts at the first and comes back to it at index 4.
constexpr Theme kMeadow{.name = "meadow",
                        .environment = {},
                        .surfaces = {kSky, kCoral, kLilac, kCream},
                        .trim = kSnow,
                        .ground = kGrass,
                        .soil = kSoil,
                        .rock = kStone,
                        .foliage = {kGreen, kLime},
                        .water = kWater};

// Shares trim, ground, soil, rock and water with the meadow; the sky, surfaces and second foliage
// colour set it apart.
constexpr Theme kSkyIsles{.name = "sky-isles",
                          .environment = Day(0x2184f2, 0xc4ebff, 0x4fadf7),
                          .surfaces = {kOrange, kPink, kPurple, kTeal},
                          .trim = kSnow,
                          .ground = kGrass,
                          .soil = kSoil,
                          .rock = kStone,
                          .foliage = {kGreen, kPink},
                          .water = kWater,
                          .inTheSky = true};

// The flora stays leafy by default, so the pink trees come from `foliage` alone.
constexpr Theme kSunset{.name = "sunset",
                        .environment = Evening(0x7d78ee, 0xffd6a6, 0xff93a0, Color::Hex(0xfff0e6)),
                        .surfaces = {kTeal, kCream, kPurple, kSky},
                        .trim = kSnow,
                        .pattern = Pattern::Checker,
                        .ground = kLime,
                        .soil = kSoil,
                        .rock = kLilac,
                        .foliage = {kPink, kMagenta},
                        .water = kWater,
                        .inTheSky = true};

constexpr Theme kTwilight{.name = "twilight",
                          .environment = Evening(0x4643c9, 0xf3bff0, 0x8a6fe8, Color::Hex(0xffe6fa)),
                          .surfaces = {kSky, kCream, kOrange, kTeal},
                          .trim = kNavy,
                          .pattern = Pattern::Bricks,
                          .ground = kMint,
                          .soil = kPurple,
                          .rock = kSlate,
                          .flora = Flora::Mushroom,
                          .foliage = {kMagenta, kBlue},
                          .water = kCyan,
                          .inTheSky = true};

// Autumn is in the leaves' colours, as the flora is the default. `inTheSky` is left out and so
// false, as in the meadow, volcano and desert.
constexpr Theme kAutumn{.name = "autumn",
                        .environment = Day(0x45a2ee, 0xfff0d0, 0x9fd0f0),
                        .surfaces = {kWood, kCream, kTeal, kCoral},
                        .trim = kBrown,
                        .pattern = Pattern::Planks,
                        .ground = Color::Hex(0xb4d455),
                        .soil = kSoil,
                        .rock = kStone,
                        .foliage = {kOrange, kCoral},
                        .water = kWater};

// `water` is whatever liquid the theme has, here lava, so code that uses it can't count on blue.
constexpr Theme kVolcano{.name = "volcano",
                         .environment = Evening(0x70409e, 0xffb783, 0xf5683c, Color::Hex(0xffd8c4)),
                         .surfaces = {kSilver, kSky, kLilac, kSand},
                         .trim = kCharcoal,
                         .pattern = Pattern::Bricks,
                         .ground = Color::Hex(0x8a7396),
                         .soil = kSlate,
                         .rock = Color::Hex(0x69527a),
                         .flora = Flora::Crystal,
                         .foliage = {kOrange, kMagenta},
                         .water = kLava};

// The water has the same value as the sky's nadir, so sea and lower sky match; change both
// together.
constexpr Theme kBeach{.name = "beach",
                       .environment = Day(0x1e9cf5, 0xd2f8ff, 0x2cc6e6),
                       .surfaces = {kCoral, kSnow, kBlue, kOrange},
                       .trim = kSnow,
                       .pattern = Pattern::Stripes,
                       .ground = kSand,
                       .soil = kWood,
                       .rock = kStone,
                       .flora = Flora::Palm,
                       .foliage = {kGreen, kForest},
                       .water = Color::Hex(0x2cc6e6),
                       .inTheSky = true};

// Mint is both a surface and the ground, and cream both a surface and the rock, so platforms with
// index 1 or 3 share a colour with the country.
constexpr Theme kCandy{.name = "candy",
                       .environment = Day(0x62b4ff, 0xffe3f3, 0xf7a3d7),
                       .surfaces = {kPink, kMint, kLilac, kCream},
                       .trim = kSnow,
                       .pattern = Pattern::Dots,
                       .ground = kMint,
                       .soil = kBrown,
                       .rock = kCream,
                       .flora = Flora::Candy,
                       .foliage = {kCyan, kMagenta},
                       .water = kPink,
                       .inTheSky = true};

// The snow is just a near-white ground over light blue soil; the dark foliage keeps the pines
// distinct from it.
constexpr Theme kWinter{.name = "winter",
                        .environment = Day(0x4a86e8, 0xe0f1ff, 0x8fb9f2),
                        .surfaces = {kBlue, kCoral, kPurple, kTeal},
                        .trim = kSnow,
                        .pattern = Pattern::Bricks,
                        .ground = Color::Hex(0xe4eeff),
                        .soil = kSky,
                        .rock = Color::Hex(0x8796c6),
                        .flora = Flora::Pine,
                        .foliage = {kForest, kTeal},
                        .water = kIce,
                        .inTheSky = true};

// Has palms like the beach, told apart by lime in place of the beach's lighter green.
constexpr Theme kJungle{.name = "jungle",
                        .environment = Day(0x1fa9de, 0xdcfbe4, 0x4cc9b4),
                        .surfaces = {kWood, kOrange, kMagenta, kSand},
                        .trim = kBrown,
                        .pattern = Pattern::Planks,
                        .ground = kGreen,
                        .soil = kBrown,
                        .rock = Color::Hex(0x7fa39c),
                        .flora = Flora::Palm,
                        .foliage = {kForest, kLime},
                        .water = kTeal,
                        .inTheSky = true};

constexpr Theme kDesert{.name = "desert",
                        .environment = Day(0x2ea6ec, 0xffefcc, 0xf2cf96),
                        .surfaces = {kCream, kCoral, kTeal, kWood},
                        .trim = kBrown,
                        .pattern = Pattern::Bricks,
                        .ground = Color::Hex(0xefc87c),
                        .soil = kWood,
                        .rock = Color::Hex(0xe08a5a),
                        .flora = Flora::Cactus,
                        .foliage = {kForest, kGreen},
                        .water = kWater};

// Passes a palette colour for the clouds where the other evening themes give a hex value. With no
// pattern named, it gets tiles, unlike the desert's bricks.
constexpr Theme kCanyon{.name = "canyon",
                        .environment = Evening(0x3f8fe0, 0xffe2b8, 0xf2a56e, kCream),
                        .surfaces = {kSky, kSilver, kPurple, kTeal},
                        .trim = kSlate,
                        .ground = kSand,
                        .soil = Color::Hex(0xd9774c),
                        .rock = Color::Hex(0xc4634a),
                        .flora = Flora::Cactus,
                        .foliage = {kForest, kTeal},
                        .water = kWater,
                        .inTheSky = true};

// Writes its environment out because neither helper fits: it changes the clouds and two of the
// lights but keeps the default sun. Clear clouds leave the sky empty.
constexpr Theme kSpace{.name = "space",
                       .environment = {.zenith = Color::Hex(0x2b2488),
                                       .horizon = Color::Hex(0x7b52d6),
                                       .nadir = Color::Hex(0x3a2c9c),
                                       .clouds = kClear,
                                       .skyLight = {0.68f, 0.7f, 0.82f},
                                       .groundLight = {0.82f, 0.8f, 0.92f}},
                       .surfaces = {kCyan, kPink, kOrange, kSnow},
                       .trim = kNavy,
                       .ground = kLilac,
                       .soil = kPurple,
                       .rock = kLilac,
                       .flora = Flora::Crystal,
                       .foliage = {kCyan, kMagenta},
                       .water = kPurple,
                       .inTheSky = true};

std::span<const Theme* const> All() {
    // Static, so the returned span stays valid after the call. The array takes its length from the
    // list, but a new theme has to be added here by hand, besides its definition and its
    // declaration in the header.
    static constexpr const Theme* kAll[] = {&kMeadow, &kSkyIsles, &kSunset, &kTwilight, &kAutumn, &kVolcano, &kBeach,
                                            &kCandy,  &kWinter,   &kJungle, &kDesert,   &kCanyon, &kSpace};
    return kAll;
}

}  // namespace kv::themes
