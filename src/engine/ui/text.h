#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace kv::ui {

struct Glyph;

enum class Align { Left, Center, Right };

/// The dark ink of outlines.
inline constexpr Color kInk{0.11f, 0.09f, 0.24f, 1};

/// How a text looks. Rich text understands <color=red>, <color=#ff8800>, <shake> and <rainbow>, each with its closing
/// tag; anything else between angle brackets is shown as it stands.
struct TextStyle {
    float size = 32;  ///< height of an em: canvas units on the screen, metres in the world
    Color color{1, 1, 1, 1};
    float outline = 0.09f;  ///< ems, at most 0.16; 0 for none
    Color outlineColor = kInk;
    Align align = Align::Center;
    bool wrap = false;     ///< break lines at blanks before shrinking to fit
    bool literal = false;  ///< show tags as they stand, for text that the player typed

    bool operator==(const TextStyle&) const = default;
    /// Whether the two set the same text in the same places; colours and outlines are painted over a layout.
    bool LaysOutLike(const TextStyle& other) const {
        return size == other.size && align == other.align && wrap == other.wrap && literal == other.literal;
    }
};

/// A glyph with its place and the effects of the tags around it.
struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    Vec2 pen{0};
    std::optional<Color> color;
    bool shake = false;
    bool rainbow = false;
};

/// A text set in lines, centred on the origin of its box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;  ///< the em after shrinking
    Vec2 extent{0};
    float endX = 0;  ///< where the next character would go
};

/// Sets the text in a box, shrinking it until it fits. A side of 0 is unbounded.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

/// Remembers a layout until the text, its box or the parts of its style that place the glyphs change, so that a
/// label fading or changing colour is not set again in every frame.
class TextCache {
public:
    const TextLayout& Get(const std::string& text, const TextStyle& style, Vec2 box);

private:
    std::string m_text;
    TextStyle m_style;
    Vec2 m_box{-1};
    TextLayout m_layout;
};

/// The text as a reader sees it, without its tags.
std::string StripTags(std::string_view text);

inline constexpr char32_t kMalformed = 0xFFFD;

/// Reads the character at the front of `text` and removes it. A malformed byte reads as `kMalformed`.
char32_t TakeCharacter(std::string_view& text);

}  // namespace kv::ui
