#pragma once

#include <memory>
#include <string>

#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace kv {
class Image;
using Sprite = std::shared_ptr<const Image>;
}  // namespace kv

namespace kv::ui {

struct Shape;

/// A widget that shows something in a colour.
class Graphic : public Widget {
public:
    Graphic(const Box& box, Color color) : Widget(box), m_color(color) {}

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

private:
    Color m_color;
};

/// From the left, from the bottom, or clockwise from twelve o'clock.
enum class FillMode { Horizontal, Vertical, Radial };

/// A graphic that can show only a share of itself: a bar, a cooldown, a picture that fills up.
class Fillable : public Graphic {
public:
    using Graphic::Graphic;

    FillMode m_fillMode = FillMode::Horizontal;

    float Fill() const { return m_fill; }
    /// Clamped to [0, 1].
    void SetFill(float fill) { m_fill = fill > 0 ? std::min(fill, 1.0f) : 0; }

protected:
    /// The part of `whole` that a straight fill has reached.
    Rect Filled(Rect whole) const;

private:
    float m_fill = 1;
};

/// As a radius: a circle or a pill.
inline constexpr float kRound = 1e6f;

struct PanelStyle {
    Color color = kWhite;
    float radius = 0;
    float gradient = 0;  ///< how much lighter the top is
    float outline = 0;
    Color outlineColor = kInk;
    float lip = 0;     ///< height of a darker edge below the face, which makes it look raised
    float gloss = 0;   ///< opacity of a highlight across the top
    float shadow = 0;  ///< how far a soft shadow falls
    float blur = 0;    ///< width of a soft edge, for glows
};

/// A rounded rectangle. One with an outline and a clear colour is a frame or a ring; any other fades as a whole.
class Panel : public Fillable {
public:
    Panel(const Box& box, const PanelStyle& style) : Fillable(box, style.color), m_style(style) {}

    PanelStyle m_style;  ///< its colour is only the first one: see SetColor

    void Draw(DrawList& list, const Frame& frame) const override;
};

enum class Fit { Inside, Cover, Stretch };

/// A sprite, tinted by its colour. Without one it shows nothing.
class Picture : public Fillable {
public:
    Picture(const Box& box, Sprite sprite) : Fillable(box, kWhite), m_sprite(std::move(sprite)) {}

    Sprite m_sprite;
    Fit m_fit = Fit::Inside;
    float m_radius = 0;

    void Draw(DrawList& list, const Frame& frame) const override;
};

/// One line or several of outlined rich text, shrunk when it would not fit its box.
class Label : public Graphic {
public:
    Label(const Box& box, std::string text, const TextStyle& style)
        : Graphic(box, style.color), m_style(style), m_text(std::move(text)) {}

    TextStyle m_style;  ///< its colour is only the first one: see SetColor
    bool m_showsCaret = false;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }
    /// Without its tags.
    std::string PlainText() const { return m_style.literal ? m_text : StripTags(m_text); }

    void Draw(DrawList& list, const Frame& frame) const override;

private:
    std::string m_text;
    mutable TextCache m_cache;
};

/// A Material icon by name, such as "settings", as large as its box allows.
class Icon : public Graphic {
public:
    Icon(const Box& box, std::string icon, Color color) : Graphic(box, color), m_icon(std::move(icon)) {}

    std::string m_icon;
    float m_outline = 0.055f;  ///< share of its size

    void Draw(DrawList& list, const Frame& frame) const override;
};

Panel& AddPanel(Node parent, std::string name, const Box& box, const PanelStyle& style = {});
Picture& AddPicture(Node parent, std::string name, const Box& box, Sprite sprite = {});
Label& AddLabel(Node parent, std::string name, const Box& box, std::string text, const TextStyle& style = {});
Icon& AddIcon(Node parent, const Box& box, std::string icon, Color color = kWhite);

}  // namespace kv::ui
