#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace kv {

/// Every clip of the game.
struct SoundBank {
    std::vector<Clip> musicSound;     ///< by `MusicType`; unused indices are empty
    std::vector<Clip> brainRotSound;  ///< one voice a brainrot id
    std::vector<Clip> switchSound;    ///< the two ticks of the side roulette

    // Screens and results
    Clip clickSound, buttonSound, boughtSound, congratsSound, winSound, loseSound;

    // Characters and courses
    Clip playerJump, playerDead, playerFootStep, m_walkLoop, m_checkpointReached;

    // Blows and weapons
    Clip punchSound, stunSound, hitSound, attackSound, m_slappingSound, gunShot, speedcoilSound, gravitycoilSound;

    // Glove abilities
    Clip m_sliceCharge, m_sliceLaunch, m_superJump, m_groundSlam, m_anchorSlam, m_orbitAppear, m_diamondAppear,
        m_diamondDisappear, m_magnetPull, m_teleport, m_zeroGravity, m_lightningLoop, m_lightningStrike,
        rangeAttackGloveSound, hammerSound, tridentSound;

    // The base mode
    Clip buySound, lockedSound, sellBrainrot, unlockSlot, warningSound;

    // The tower's hazards, and hide-and-seek
    Clip jumpRopeSound, dollSound, incSpeed, desSpeed, mingleSound, mineSound, mineTimeSound, wolfWhistleSound;
};

}  // namespace kv
