/*
 * Turns tagged UTF-8 text into glyphs placed around the middle of a box. Parse resolves tags into
 * letters with colour and effects, BreakLines cuts these into lines, and LayOutText settles the
 * size and sets the pens. Widths stay in ems until then, so trying a smaller size means breaking
 * lines again but not parsing again. TextCache keeps the last layout until text, style or box
 * changes.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/font.h"

namespace kv::ui {
namespace {

constexpr float kLineHeight = 1.12f;  // ems
constexpr float kTracking = 0.015f;   // ems; keeps the outlines of neighbours from swallowing each other
constexpr float kShrinkStep = 0.93f;
constexpr int kMaxShrinkSteps = 30;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"red", {1, 0.24f, 0.24f, 1}},  {"green", {0.3f, 1, 0.3f, 1}},  {"blue", {0.3f, 0.6f, 1, 1}},
    {"yellow", {1, 0.9f, 0.2f, 1}}, {"orange", {1, 0.6f, 0.1f, 1}}, {"purple", {0.75f, 0.4f, 1, 1}},
    {"white", {1, 1, 1, 1}},        {"black", {0, 0, 0, 1}},
};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : kNamedColors)
        if (text == name) return color;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // All digits must be consumed: "#12G456" stops at the G and is no colour.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha: #FF8000 becomes 0xFF8000FF, whose channels are 1, 0.5, 0 and 1.
    if (text.size() == 7) value = value << 8 | 0xFF;
    const auto channel = [&](int shift) { return float(value >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at some point of a text.
struct OpenTags {
    // Colours nest, and closing one returns to the one before. Shake and rainbow are plain
    // switches that a single closing tag ends.
    std::vector<Color> colors;
    bool shake = false;
    bool rainbow = false;

    /// Consumes the tag at the front of `text`, if a known one stands there.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const auto close = text.find('>');
        // An unknown tag or a lone '<' stays in the text and is shown as written.
        if (close == std::string_view::npos || !Apply(text.substr(1, close - 1))) return false;
        text.remove_prefix(close + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "shake" || tag == "/shake") {
            shake = tag == "shake";
        } else if (tag == "rainbow" || tag == "/rainbow") {
            rainbow = tag == "rainbow";
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (const auto color = tag.starts_with("color=") ? ParseColor(tag.substr(6)) : std::nullopt) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }
};

struct Letter {
    char32_t code;
    PlacedGlyph placed;

    float Advance() const { return code == U'\n' ? 0 : placed.glyph->advance + kTracking; }
};

struct Line {
    std::size_t begin, end;
    float width;  // ems
};

std::vector<Letter> Parse(std::string_view text, bool literal) {
    std::vector<Letter> letters;
    OpenTags tags;
    while (!text.empty()) {
        if (!literal && tags.Take(text)) continue;
        char32_t code = TakeCharacter(text);
        // Cultures set digits and percent signs apart with no-break blanks, which the font lacks.
        const bool isBlank = code < U' ' || code == 0xA0 || code == 0x202F;
        const Glyph& glyph = Font::Get().Character(isBlank ? U' ' : code);
        PlacedGlyph placed{.glyph = &glyph, .shake = tags.shake, .rainbow = tags.rainbow};
        if (!tags.colors.empty()) placed.color = tags.colors.back();
        // The original code is kept beside the glyph: a line feed still breaks the line though it
        // is drawn as a blank, and a no-break blank does not.
        letters.push_back({code, placed});
    }
    return letters;
}

/// Breaks at line feeds, and at blanks where a line would pass `maxWidth` ems (0: never).
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float maxWidth) {
    std::vector<Line> lines;
    Line line{0, 0, 0};
    std::optional<Line> upToBlank;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Saved before the blank's advance is added, so a line broken here does not count it.
        if (letters[i].code == U' ') upToBlank = Line{line.begin, i, line.width};
        line.width += letters[i].Advance();
        if (letters[i].code == U'\n') {
            lines.push_back({line.begin, i, line.width});
        } else if (maxWidth > 0 && line.width > maxWidth && upToBlank) {
            lines.push_back(*upToBlank);
            // Goes back to the blank, so the letters behind it are measured again on the new line.
            // If "ab cd" overflows at the d, the line is [0, 2) and the next begins at 3. A word
            // without a blank before it stays whole and sticks out.
            i = upToBlank->end;
        } else {
            continue;
        }
        line = {i + 1, 0, 0};
        upToBlank.reset();
    }
    // Added even for empty text, so there is at least one line, which ExtentInEms relies on.
    lines.push_back({line.begin, letters.size(), line.width});
    return lines;
}

Vec2 ExtentInEms(const std::vector<Line>& lines) {
    // Three lines are 1 + 2 * 1.12 = 3.24 ems high.
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + float(lines.size() - 1) * kLineHeight};
}

/// The factor by which `extent` must shrink to fit, 1 when it already does.
float FitFactor(Vec2 extent, Vec2 box) {
    // A box side of 0 sets no limit. An extent of 300 by 50 in a box of 200 by 100 gives 0.67, one
    // factor for both axes.
    float factor = 1;
    for (int axis = 0; axis < 2; ++axis)
        if (box[axis] > 0 && extent[axis] > box[axis]) factor = std::min(factor, box[axis] / extent[axis]);
    return factor;
}

}  // namespace

// The text must not be empty. At least one byte is consumed, even from malformed input, so loops
// over a text come to an end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Rules out stray continuation bytes, the overlong leads C0 and C1, and leads beyond Unicode's
    // range.
    if (lead < 0xC2 || lead > 0xF4) return kMalformed;
    const int tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's payload bits. For E2 82 AC the tail is 2 and the mask 0x0F, giving 2, then
    // 0x82, then 0x20AC.
    char32_t code = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i) {
        // The offending byte is left in place, as it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kMalformed;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    OpenTags tags;
    while (!text.empty()) {
        if (tags.Take(text)) continue;
        // Copying byte by byte keeps UTF-8 intact, because '<' cannot occur inside a longer
        // sequence.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    const std::vector<Letter> letters = Parse(text, style.literal);
    float size = style.size;
    std::vector<Line> lines = BreakLines(letters, style.wrap ? box.x / size : 0);
    // Shrinks in steps, since a smaller size also lets more letters onto a line. Thirty steps
    // reach about 0.11 of the size.
    for (int step = 0; style.wrap && step < kMaxShrinkSteps && FitFactor(ExtentInEms(lines) * size, box) < 1; ++step) {
        size *= kShrinkStep;
        lines = BreakLines(letters, box.x / size);
    }
    // Scales down whatever still sticks out, such as a single long word; text that does not wrap
    // is fitted by this alone.
    size *= FitFactor(ExtentInEms(lines) * size, box);

    TextLayout layout{.size = size, .extent = ExtentInEms(lines) * size};
    const float halfWidth = (box.x > 0 ? box.x : layout.extent.x) / 2;
    // Centres the block from the top of the first line's capitals to the last baseline. A single
    // line sits half a cap height below the middle.
    float baseline = (float(lines.size() - 1) * kLineHeight - Font::Get().CapHeight()) / 2 * size;
    for (const Line& line : lines) {
        float x = style.align == Align::Left    ? -halfWidth
                  : style.align == Align::Right ? halfWidth - line.width * size
                                                : -line.width * size / 2;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            PlacedGlyph placed = letters[i].placed;
            placed.pen = {x, baseline};
            // Blanks have no area and need no quad, but still move the pen.
            if (placed.glyph->min != placed.glyph->max) layout.glyphs.push_back(placed);
            x += letters[i].Advance() * size;
        }
        // Overwritten by each line, so the end of the last one remains.
        layout.endX = x;
        baseline -= kLineHeight * size;
    }
    return layout;
}

// The reference stays good until a call with other arguments lays the text out anew.
const TextLayout& TextCache::Get(const std::string& text, const TextStyle& style, Vec2 box) {
    if (text != m_text || !style.LaysOutLike(m_style) || box != m_box) {
        m_layout = LayOutText(text, style, box);
        m_text = text;
        m_style = style;
        m_box = box;
    }
    return m_layout;
}

}  // namespace kv::ui
