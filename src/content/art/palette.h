/*
 * Defines the shared colours as compile-time constants, written as red, green and blue bytes, and
 * gathers eight of them into a list for things that come in many colours. Effects and scenery
 * refer to them by name, so changing a value here repaints everything that uses it.
 */
#pragma once

#include <array>

#include "engine/core/color.h"

/// The colours that every model, level and screen is painted with.
namespace kv::palette {

inline constexpr Color kRed = Color::Hex(0xf5484d);
inline constexpr Color kCoral = Color::Hex(0xff7d68);
inline constexpr Color kOrange = Color::Hex(0xff9a2e);
inline constexpr Color kYellow = Color::Hex(0xffdd3c);
inline constexpr Color kLime = Color::Hex(0xa9e23c);
inline constexpr Color kGreen = Color::Hex(0x45c952);
inline constexpr Color kForest = Color::Hex(0x24984f);
inline constexpr Color kMint = Color::Hex(0x8cebc4);
inline constexpr Color kTeal = Color::Hex(0x1fc2b5);
inline constexpr Color kCyan = Color::Hex(0x48dcf5);
inline constexpr Color kSky = Color::Hex(0x6fc3ff);
inline constexpr Color kBlue = Color::Hex(0x3486f5);
inline constexpr Color kNavy = Color::Hex(0x2c3e8f);
inline constexpr Color kPurple = Color::Hex(0x9458f0);
inline constexpr Color kLilac = Color::Hex(0xc5a6ff);
inline constexpr Color kMagenta = Color::Hex(0xe84fc7);
inline constexpr Color kPink = Color::Hex(0xff92c2);

inline constexpr Color kSnow = Color::Hex(0xf8faff);
inline constexpr Color kCream = Color::Hex(0xfff1d2);
inline constexpr Color kSilver = Color::Hex(0xcbd4e4);
inline constexpr Color kStone = Color::Hex(0x9aa3b8);
inline constexpr Color kSlate = Color::Hex(0x5a6382);
inline constexpr Color kCharcoal = Color::Hex(0x3a3d54);
inline constexpr Color kInk = Color::Hex(0x231f3d);  ///< eyes, outlines and dark text

inline constexpr Color kSand = Color::Hex(0xf6d78f);
inline constexpr Color kWood = Color::Hex(0xd79a58);
inline constexpr Color kBrown = Color::Hex(0x94593a);
inline constexpr Color kSoil = Color::Hex(0xb97a50);
inline constexpr Color kGrass = Color::Hex(0x7ed455);
inline constexpr Color kWater = Color::Hex(0x35b8ee);
inline constexpr Color kIce = Color::Hex(0xbdeeff);

// These three mean the same everywhere, so ordinary platforms and scenery keep clear of them.
inline constexpr Color kDanger = Color::Hex(0xff2a2a);  ///< with glow: it kills
// The checkpoint effect uses it for both its ring and its stars.
inline constexpr Color kCheckpoint = Color::Hex(0x35e85a);
inline constexpr Color kGold = Color::Hex(0xffc426);  ///< a reward

// More than a paint: scenery compares a theme's water with this exact value to decide whether its
// mountains are volcanoes. A theme with a slightly different lava colour would get ordinary peaks.
inline constexpr Color kLava = Color::Hex(0xff5217);

// Order and length both matter. Scenery picks by index and wraps at the end, so inserting or
// moving a colour repaints roofs, balloons and planets. The rainbow arch takes the first seven,
// which leaves out pink.
inline constexpr std::array kRainbow{kCoral, kOrange, kYellow, kLime, kCyan, kBlue, kPurple, kPink};

}  // namespace kv::palette
