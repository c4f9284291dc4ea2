#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

namespace kv::ui {

/// One character or icon. Lengths are in ems, measured from the pen position on the baseline.
struct Glyph {
    Vec2 min{0}, max{0};  ///< the quad, with room around the ink for an outline; empty for a blank
    float advance = 0;
    int page = 0;  ///< 0: text font, 1: icon font
    unsigned index = 0;
};

/// Where a glyph's distance field lies in the atlas.
struct AtlasCell {
    Vec2 uvMin{0}, uvMax{0};  ///< at the quad's min and max corner
};

/// The game's two fonts, text and icons, drawn from one atlas of distance fields that fills as glyphs are first shown.
class Font {
public:
    static constexpr int kAtlasSize = 2048;
    static constexpr int kPixelsPerEm = 56;
    static constexpr int kSpread = 11;  ///< atlas pixels that the field reaches to either side of an edge
    static constexpr float kMaxOutline = (kSpread - 2.0f) / kPixelsPerEm;  ///< ems

    /// The loaded fonts. Throws with a one-line explanation when a font file is missing.
    static Font& Get();

    /// A character that the font lacks looks like a question mark.
    const Glyph& Character(char32_t code);
    /// A Material icon such as "settings"; an unknown name is logged and looks like a question mark.
    const Glyph& Icon(std::string_view name);
    /// Height of a capital letter, in ems.
    float CapHeight() const;

    const AtlasCell& Cell(const Glyph& glyph);
    std::span<const std::uint8_t> AtlasPixels() const;
    /// The atlas rows written since the last call, as first and one past last.
    std::pair<int, int> TakeChangedRows();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    Font();
    ~Font();

    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace kv::ui
