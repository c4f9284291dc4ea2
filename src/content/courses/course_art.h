#pragma once

#include "engine/core/color.h"
#include "engine/render/mesh.h"

/// The meshes of the course pieces. Whatever is stood on has the middle of its top at the origin.
namespace kv::course_art {

MeshPtr Disc(float radius, float thickness, Color color);
/// A disc with spokes, so that it can be seen to turn.
MeshPtr Wheel(float radius, float thickness, Color color);
MeshPtr Shuttle(float size, float thickness, Color color);
/// A dotted line along a shuttle's way.
MeshPtr Track(Vec3 travel, Color color);
/// White, for its material to colour and fade.
MeshPtr FadingTile(float size, float thickness);
MeshPtr Pane(float size, float thickness, bool cracked);
MeshPtr Rails(float width, float length, Color color);
/// Centred.
MeshPtr Ladder(float width, float height);
/// A centred box that is plainly not to be touched.
MeshPtr Deadly(Vec3 size);
MeshPtr Post();

/// The rock below a deck of that size.
MeshPtr Island(float size, Color color);
MeshPtr CheckpointPad();
MeshPtr Flag();
/// An arch, a chequered floor and a cup, for a deck of that size.
MeshPtr Goal(float size);
/// Points along -Z.
MeshPtr Arrow();

}  // namespace kv::course_art
