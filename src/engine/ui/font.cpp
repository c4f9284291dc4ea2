/*
 * Measures characters and icons when they are asked for, but draws their pixels only when Cell
 * first needs them. Measure caches metrics by page and code point, Cell caches atlas places by
 * page and glyph index, so code points that share a glyph share its pixels. Rasterise packs padded
 * distance fields into shelves from row 0 onwards and widens the range of changed rows, which
 * TakeChangedRows hands out and resets. Nothing is evicted, so a full atlas stays full.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace kv::ui {
namespace {

constexpr const char* kTextFont = "fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";
constexpr const char* kIconFont = "fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr const char* kIconNames = "fonts-material-design-icons-iconfont/scss/_variables.scss";
constexpr int kTextPage = 0;
constexpr int kIconPage = 1;
constexpr float kFar = 1e9f;

/// KELVARO_FONT_ROOT stands in for /usr/share on a system that keeps its fonts elsewhere.
std::string Locate(const char* file) {
    const char* configured = std::getenv("KELVARO_FONT_ROOT");
    const std::string path = std::string(configured ? configured : "/usr/share") + "/" + file;
    if (!std::ifstream(path)) throw std::runtime_error("the font file " + path + " is missing; run scripts/setup");
    return path;
}

/// The icon font has no glyph names; its package lists them in lines of the form `"name": hex,`.
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    std::map<std::string, char32_t, std::less<>> names;
    std::ifstream file(Locate(kIconNames));
    for (std::string line; std::getline(file, line);) {
        const auto open = line.find('"');
        // In `  "name": e1f0,` open is 2, close is 7 and the number starts at 10; parsing stops at
        // the comma. A line whose first quote is already the closing one is skipped.
        const auto close = line.find("\": ");
        if (close == std::string::npos || open >= close) continue;
        unsigned code = 0;
        std::from_chars(line.data() + close + 3, line.data() + line.size(), code, 16);
        names.emplace(line.substr(open + 1, close - open - 1), code);
    }
    return names;
}

/// Spreads squared distances along one row or column. Only the field's short reach is searched.
void Spread(std::vector<float>& grid, int start, int stride, int count) {
    // Reads come from a copy, since results written in place would feed the next cell: two cells
    // from ink would get 1 + 1 = 2 instead of 4.
    std::vector<float> line(count);
    for (int i = 0; i < count; ++i) line[i] = grid[start + i * stride];
    for (int i = 0; i < count; ++i) {
        float best = line[i];
        for (int step = 1; step <= Font::kSpread && float(step * step) < best; ++step) {
            if (i >= step) best = std::min(best, line[i - step] + float(step * step));
            if (i + step < count) best = std::min(best, line[i + step] + float(step * step));
        }
        grid[start + i * stride] = best;
    }
}

/// Writes the bitmap's padded distance field, 0.5 on the edge and more inside, into rows `pitch` apart.
void WriteDistanceField(const FT_Bitmap& bitmap, std::uint8_t* out, int pitch) {
    const int width = int(bitmap.width) + 2 * Font::kSpread;
    const int height = int(bitmap.rows) + 2 * Font::kSpread;
    std::vector<float> toInk(width * height, kFar);
    std::vector<float> toPaper(width * height, 0);
    for (int y = 0; y < int(bitmap.rows); ++y) {
        for (int x = 0; x < int(bitmap.width); ++x) {
            const float cover = bitmap.buffer[y * bitmap.pitch + x] / 255.0f;
            if (cover == 0) continue;
            const int at = (y + Font::kSpread) * width + x + Font::kSpread;
            // Coverage stands in for the distance from the pixel's centre to the edge: a cover of
            // 0.25 lies 0.25 outside (toInk 0.0625, toPaper 0), and 0.75 lies as far inside.
            const float offset = 0.5f - cover;
            toInk[at] = offset > 0 ? offset * offset : 0;
            toPaper[at] = cover == 1 ? kFar : offset < 0 ? offset * offset : 0;
        }
    }
    // Columns first, then rows, adds up to the squared straight distance: ink 4 rows and 3 columns
    // away gives 16, then 16 + 9 = 25.
    for (auto* grid : {&toInk, &toPaper}) {
        for (int x = 0; x < width; ++x) Spread(*grid, x, width, height);
        for (int y = 0; y < height; ++y) Spread(*grid, y * width, 1, width);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float inside = std::sqrt(toPaper[y * width + x]) - std::sqrt(toInk[y * width + x]);
            // Eleven pixels inside map to 1 and eleven outside to 0; 5.5 inside gives 0.75, stored
            // as 191. The clamp also absorbs the roots of kFar.
            out[y * pitch + x] = std::uint8_t(std::clamp(0.5f + inside / (2 * Font::kSpread), 0.0f, 1.0f) * 255 + 0.5f);
        }
    }
}

}  // namespace

struct Font::State {
    FT_Library library = nullptr;
    FT_Face faces[2] = {};
    std::map<std::string, char32_t, std::less<>> iconNames;
    // References to entries survive rehashing. Measure needs that when it inserts the question
    // mark while holding another entry, and so do callers who keep a Glyph.
    std::unordered_map<char32_t, Glyph> glyphs[2];
    std::unordered_map<unsigned, AtlasCell> cells[2];
    float capHeight = 0;

    std::vector<std::uint8_t> atlas;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    // An empty range has its ends reversed, so the first min and max take over whatever is
    // written.
    int changedFrom = kAtlasSize, changedTo = 0;

    // This also releases the faces opened from the library.
    ~State() { FT_Done_FreeType(library); }

    void Open(int page, const char* file) {
        const std::string path = Locate(file);
        if (FT_New_Face(library, path.c_str(), 0, &faces[page]))
            throw std::runtime_error("the font file " + path + " cannot be read");
        FT_Set_Pixel_Sizes(faces[page], 0, kPixelsPerEm);
    }

    const Glyph& Measure(int page, char32_t code) {
        const auto [entry, isNew] = glyphs[page].try_emplace(code);
        Glyph& glyph = entry->second;
        if (!isNew) return glyph;
        const unsigned index = FT_Get_Char_Index(faces[page], code);
        // FreeType returns index 0 for a character the face lacks. The copied question mark keeps
        // the text page and its own index, so Cell finds its pixels in the right font even for an
        // icon.
        if (index == 0 && code != U'?') return glyph = Measure(kTextPage, U'?');
        // The blank entry stays cached, so a glyph that fails to load is not tried again.
        if (FT_Load_Glyph(faces[page], index, FT_LOAD_NO_HINTING)) return glyph;

        const FT_GlyphSlot slot = faces[page]->glyph;
        // FreeType's advance is in 64ths of a pixel: 1792 is 28 pixels, or 0.5 em.
        glyph = {.advance = float(slot->advance.x) / 64 / kPixelsPerEm, .page = page, .index = index};
        // Without FT_LOAD_RENDER only the bitmap's size is used here. Rasterise must load with the
        // same hinting and padding, or its field would not match this quad.
        if (slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
            const Vec2 topLeft(slot->bitmap_left - kSpread, slot->bitmap_top + kSpread);
            const Vec2 size(slot->bitmap.width + 2 * kSpread, slot->bitmap.rows + 2 * kSpread);
            glyph.min = Vec2(topLeft.x, topLeft.y - size.y) / float(kPixelsPerEm);
            glyph.max = Vec2(topLeft.x + size.x, topLeft.y) / float(kPixelsPerEm);
        }
        return glyph;
    }

    /// A glyph that no longer fits gets the atlas's empty corner and stays invisible.
    AtlasCell Rasterise(const Glyph& glyph) {
        if (FT_Load_Glyph(faces[glyph.page], glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER)) return {};
        const FT_Bitmap& bitmap = faces[glyph.page]->glyph->bitmap;
        const int width = int(bitmap.width) + 2 * kSpread;
        const int height = int(bitmap.rows) + 2 * kSpread;
        if (shelfX + width > kAtlasSize) {
            // The next shelf starts below the tallest glyph of this one.
            shelfY += std::exchange(shelfHeight, 0);
            shelfX = 0;
        }
        if (shelfY + height > kAtlasSize) return {};

        // Grows by whole rows as shelves need them, which can move the buffer and leave an earlier
        // AtlasPixels span dangling.
        atlas.resize(std::max<std::size_t>(atlas.size(), (shelfY + height) * kAtlasSize));
        WriteDistanceField(bitmap, &atlas[shelfY * kAtlasSize + shelfX], kAtlasSize);
        // Rows run downwards while the quad's y runs upwards, so the quad's lower corner gets the
        // larger v.
        const AtlasCell cell{.uvMin = Vec2(shelfX, shelfY + height) / float(kAtlasSize),
                             .uvMax = Vec2(shelfX + width, shelfY) / float(kAtlasSize)};
        changedFrom = std::min(changedFrom, shelfY);
        changedTo = std::max(changedTo, shelfY + height);
        shelfX += width;
        shelfHeight = std::max(shelfHeight, height);
        return cell;
    }
};

Font::Font() : m_state(std::make_unique<State>()) {
    if (FT_Init_FreeType(&m_state->library)) throw std::runtime_error("the font library could not start");
    m_state->Open(kTextPage, kTextFont);
    m_state->Open(kIconPage, kIconFont);
    m_state->iconNames = ReadIconNames();
    // The quad's top includes the padding, which has to come off to leave the letter's own height.
    m_state->capHeight = Character(U'H').max.y - float(kSpread) / kPixelsPerEm;
}

Font::~Font() = default;

Font& Font::Get() {
    static Font font;
    return font;
}

const Glyph& Font::Character(char32_t code) { return m_state->Measure(kTextPage, code); }

const Glyph& Font::Icon(std::string_view name) {
    auto entry = m_state->iconNames.find(name);
    if (entry == m_state->iconNames.end()) {
        Log::Warning("there is no icon named \"{}\"", name);
        // Remembering the name with code 0 limits the warning to once per name and leads Measure
        // to the question mark.
        entry = m_state->iconNames.emplace(name, 0).first;
    }
    return m_state->Measure(kIconPage, entry->second);
}

float Font::CapHeight() const { return m_state->capHeight; }

const AtlasCell& Font::Cell(const Glyph& glyph) {
    const auto [entry, isNew] = m_state->cells[glyph.page].try_emplace(glyph.index);
    // An empty cell from a failed attempt is cached too, so it is not retried.
    if (isNew) entry->second = m_state->Rasterise(glyph);
    return entry->second;
}

std::span<const std::uint8_t> Font::AtlasPixels() const { return m_state->atlas; }

std::pair<int, int> Font::TakeChangedRows() {
    // With nothing written since the last call this gives {2048, 0}, so callers must check that
    // first is below last.
    return {std::exchange(m_state->changedFrom, kAtlasSize), std::exchange(m_state->changedTo, 0)};
}

}  // namespace kv::ui
