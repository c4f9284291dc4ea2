#pragma once

#include "engine/render/mesh.h"

/// The brainrots' bodies. Each stands on its origin, faces +Z and is about two metres tall.
namespace kv::creatures {

/// The bones that their shapes follow.
enum Bone { kBody, kRightLeg, kLeftLeg, kRightArm, kLeftArm };
inline constexpr Vec3 kHip{0.22f, 0.5f, 0};
inline constexpr Vec3 kShoulder{0.45f, 1, 0};

MeshPtr CrumbHopper();
MeshPtr WobbleYolk();
MeshPtr SirTurnipton();
MeshPtr MugginsSlurp();
MeshPtr ConeGnome();
MeshPtr OddSockle();
MeshPtr WhirlyPips();
MeshPtr PricklePot();
MeshPtr Snailbulb();
MeshPtr Quackettle();
MeshPtr BrollyBat();
MeshPtr CheddarSqueak();
MeshPtr ParcelPeeper();
MeshPtr SprinkleSprinter();
MeshPtr Pencilope();
MeshPtr ClampyPoles();
MeshPtr HootOClock();
MeshPtr Wheezybox();
MeshPtr CluckRocket();
MeshPtr Octocake();
MeshPtr Pyramoo();
MeshPtr Volcanoodle();
MeshPtr PillarPecker();
MeshPtr Fridgeodon();
MeshPtr NimbusNana();
MeshPtr SunnyStrutter();
MeshPtr HaloBlubber();
MeshPtr OrbitOddball();
MeshPtr MoonMoustache();
MeshPtr TheBigThink();

}  // namespace kv::creatures
