/*
 * Lays out a square floor of blocks and colours it afresh for each level, with a few blocks in the
 * target colour and the rest in others. `GenerateBlocks` has to run first and `SetupLevel` next,
 * because the getters and `SetBlockStatus` rely on the colours and indexes that it leaves behind.
 */
#include "game/modes/colour_block/level_generator.h"

#include "engine/core/random.h"
#include "engine/render/mesh_view.h"
#include "game/bots/waypoint.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/enums.h"

namespace kv {
namespace {

std::vector<ColorEnum> ColorsBut(std::initializer_list<ColorEnum> excluded) {
    std::vector<ColorEnum> colors;
    // `NONE` ends the range, so excluding it has no effect.
    for (int color = 0; color < int(ColorEnum::NONE); ++color) {
        if (std::ranges::count(excluded, ColorEnum(color)) == 0) colors.push_back(ColorEnum(color));
    }
    return colors;
}

}  // namespace

void LevelGenerator::OnCreate() {
    if (!ClaimInstance(m_instance)) return;
    m_availableColors = ColorsBut({});
    AudioManager::Instance->ChangeBackgroundMusic(MusicType::Survival);
}

// Filled row by row, so a block's index is row * `m_size` + column, which `SetRandomBlock` relies
// on.
void LevelGenerator::GenerateBlocks() {
    for (int row = 0; row < m_size; ++row) {
        for (int column = 0; column < m_size; ++column) {
            m_blockList.push_back({Self().Spawn(m_block, Vec3{row + 0.5f, 0, column + 0.5f} * m_blockSize)});
        }
    }
}

void LevelGenerator::SetupLevel(int level) {
    m_currentTargetColor = Random().Pick(m_availableColors);
    std::erase(m_availableColors, m_currentTargetColor);
    // The refill leaves out the current colour, so no colour is the target twice running. The goal
    // has to be at least 1, or the pool could run empty before a pick.
    if (std::ssize(m_availableColors) < m_rerollGoal) m_availableColors = ColorsBut({m_currentTargetColor});

    const int blocks = int(m_blockList.size());
    // At least one block is always safe. Starting from 10 and losing 2 a level, level 3 has 4 and
    // level 5 has 1.
    m_chosenBlocksIndex = WaypointUtils::RandomKfromN(std::max(m_startingBlocks - level * m_reducePerLevel, 1), blocks);
    for (int index = 0; index < blocks; ++index) SetRandomBlock(index);
    // Painted last, over the random colours, so the chosen blocks are the only ones in the target
    // colour.
    for (int index : m_chosenBlocksIndex) Paint(index, m_currentTargetColor);
}

void LevelGenerator::SetRandomBlock(int index) {
    const auto colorOf = [this](int other) { return other >= 0 ? m_blockList[other].m_colr : ColorEnum::NONE; };
    // Looks only at the two neighbours already painted in this pass. With a size of 5, block 7
    // avoids the colours of 6 and 2. Up to three colours are ruled out, so there have to be at
    // least four.
    const auto choice = ColorsBut({m_currentTargetColor, colorOf(index - 1), colorOf(index - m_size)});
    Paint(index, Random().Pick(choice));
}

void LevelGenerator::Paint(int index, ColorEnum color) {
    m_blockList[index].m_colr = color;
    m_blockList[index].m_go->Get<MeshView>().m_material = m_colorData[color].m_mat;
}

void LevelGenerator::SetBlockStatus(bool shown) {
    for (const BlockColor& block : m_blockList) {
        // The target blocks are left alone, so the player has something to stand on.
        if (block.m_colr != m_currentTargetColor) block.m_go->SetActive(shown);
    }
}

const BlockColor& LevelGenerator::GetRandomBlock() const { return Random().Pick(m_blockList); }

const BlockColor& LevelGenerator::GetRandomChosenBlock() const {
    return m_blockList[Random().Pick(m_chosenBlocksIndex)];
}

}  // namespace kv
