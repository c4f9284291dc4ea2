#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace kv {

enum class ColorEnum {
    WHITE,
    PINK,
    BLACK,
    RED,
    BLUE,
    YELLOW,
    BROWN,
    GREY,
    ORANGE,
    PURPLE,
    LIGHT_BLUE,
    MID_BLUE,
    GREEN,
    MID_GREEN,
    DARK_GREEN,
    NONE
};

struct ColorPair {
    Color m_color;  ///< on the HUD
    std::string m_name;
    Material m_mat;  ///< on a block
};

struct SO_G6_ColorData {
    std::array<ColorPair, size_t(ColorEnum::NONE)> m_colorDict;

    const ColorPair& operator[](ColorEnum color) const { return m_colorDict[size_t(color)]; }
};

struct BlockColor {
    Ref<Object> m_go;
    ColorEnum m_colr = ColorEnum::BLACK;
};

/// The floor of coloured blocks, which begins at its object and runs along +X and +Z.
class LevelGenerator : public Component {
public:
    static inline Ref<LevelGenerator> m_instance;

    Prefab m_block;             ///< with a `MeshView`
    float m_blockSize = 3;      ///< metres
    int m_size = 10;            ///< blocks a side
    int m_startingBlocks = 12;  ///< safe ones at level 0
    int m_reducePerLevel = 1;
    int m_rerollGoal = 3;  ///< targets repeat only once fewer than this many colours are unused
    SO_G6_ColorData m_colorData;

    void GenerateBlocks();
    /// Draws a target colour and its safe blocks, and paints the rest unlike their neighbours.
    void SetupLevel(int level);
    /// Shows or hides every block that is not safe.
    void SetBlockStatus(bool shown);

    ColorEnum TargetColor() const { return m_currentTargetColor; }
    const std::vector<BlockColor>& Blocks() const { return m_blockList; }
    const BlockColor& GetRandomBlock() const;
    const BlockColor& GetRandomChosenBlock() const;
    const BlockColor& GetChosenBlock(int i) const { return m_blockList[m_chosenBlocksIndex[i]]; }

private:
    void OnCreate() override;
    void SetRandomBlock(int index);
    void Paint(int index, ColorEnum color);

    ColorEnum m_currentTargetColor = ColorEnum::NONE;
    std::vector<BlockColor> m_blockList;
    std::vector<ColorEnum> m_availableColors;
    std::vector<int> m_chosenBlocksIndex;
};

}  // namespace kv
