/*
 * Turns widgets into shapes and glyph layouts for a DrawList, in the widget's own space with the
 * origin at its centre. Later calls lie over earlier ones, so a Panel adds its shadow, darker
 * base, face and gloss in that order. Straight fills shorten or crop a rectangle through Filled,
 * while radial ones go through AddSector. Colours come from GetColor, not from the style, which
 * supplies only the first one.
 */
#include "engine/ui/graphics.h"

#include "engine/render/image.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/font.h"

namespace kv::ui {
namespace {

constexpr float kLipShade = 0.3f;
constexpr float kShadowOpacity = 0.3f;

Shape Shadow(const Shape& caster, float distance, float alpha) {
    const Color ink = kInk.WithAlpha(kShadowOpacity * alpha);
    return {.rect = caster.rect.Moved({0, -distance}),
            .radius = std::max(caster.radius, distance),
            .top = ink,
            .bottom = ink,
            .softness = distance};
}

Shape Gloss(const Shape& face, float opacity) {
    // The inset is 14% of the height up to 5 units: 2.8 for a face 20 high, 5 for one 100 high.
    Rect rect = face.rect.Grown(-std::min(5.0f, face.rect.Size().y * 0.14f));
    // A pill passes only for its height, so it gets the band across the upper half.
    const bool isCircle = face.radius * 2 >= face.rect.Size().x && face.radius * 2 >= face.rect.Size().y;
    // Shrinking to 80% and rising by 10% of the height leaves the top edge where it was.
    if (isCircle) rect = Rect::Around(rect.Center() + Vec2(0, rect.Size().y * 0.1f), rect.Size() * 0.8f);
    if (!isCircle) rect.min.y = rect.Center().y;
    return {.rect = rect,
            .radius = face.radius * 0.75f,
            .top = kWhite.WithAlpha(opacity),
            .bottom = kWhite.WithAlpha(isCircle ? 0 : opacity * 0.25f)};
}

}  // namespace

Rect Fillable::Filled(Rect whole) const {
    if (m_fillMode == FillMode::Radial) return whole;
    const int axis = m_fillMode == FillMode::Vertical ? 1 : 0;
    // A horizontal fill of 0.25 on a rectangle from -50 to 50 ends at -25.
    whole.max[axis] = Lerp(whole.min[axis], whole.max[axis], m_fill);
    return whole;
}

void Panel::Draw(DrawList& list, const Frame& frame) const {
    if (Fill() <= 0) return;
    const auto add = [&](const Shape& shape) { list.AddSector(shape, m_fillMode == FillMode::Radial ? Fill() : 1); };
    const Color color = GetColor();
    // The outline fades in proportion to the first alpha: a style of 0.5 now at 0.25 halves it. A
    // style that starts clear keeps its full outline, which is what makes a frame or ring
    // possible.
    const float fade = m_style.color.a > 0 ? Clamp01(color.a / m_style.color.a) : 1;
    // A bar gets shorter instead of being cut, so that its end stays round.
    Shape face{.rect = Filled(frame.Local()),
               .radius = std::min(m_style.radius, std::min(frame.size.x, frame.size.y) / 2),
               .top = color.Lighter(m_style.gradient),
               .bottom = color,
               .outline = m_style.outline,
               .outlineColor = m_style.outlineColor.WithAlpha(m_style.outline > 0 ? m_style.outlineColor.a * fade : 0),
               .softness = m_style.blur};

    if (m_style.shadow > 0) {
        // An opaque face hides all of its shadow but the rim.
        const Shape shadow = Shadow(face, m_style.shadow, color.a);
        Rect rim = shadow.rect.Grown(m_style.shadow / 2);
        // The strip must reach up past the rounded lower corners, where the shadow shows. With the
        // face's bottom at -20, radius 8 and shadow 6, it runs from -29 to -12.
        rim.max.y = face.rect.min.y + face.radius;
        list.AddCropped(shadow, rim);
    }
    if (m_style.lip > 0) {
        // The base spans the full height and carries the outline for both layers. With a face from
        // -20 to 20, outline 2 and lip 4, the upper layer then covers -14 to 18 and the rest of
        // the base shows as the lip.
        Shape base = face;
        base.top = base.bottom = color.Darker(kLipShade);
        add(base);
        face.rect = face.rect.Grown(-face.outline);
        face.rect.min.y += m_style.lip;
        // A round face must narrow too, or its shoulders would cover the outline.
        if (face.radius * 2 > face.rect.Size().y) {
            face.rect.min.x += m_style.lip * 0.3f;
            face.rect.max.x -= m_style.lip * 0.3f;
        }
        face.radius = std::max(face.radius - face.outline, 0.0f);
        face.outline = 0;
    }
    add(face);
    if (m_style.gloss > 0) {
        // After a lip the outline is already 0, so this insets only faces that drew their own.
        face.rect = face.rect.Grown(-face.outline);
        add(Gloss(face, m_style.gloss * color.a));
    }
}

void Picture::Draw(DrawList& list, const Frame& frame) const {
    if (!m_sprite) return;
    const Vec2 native(m_sprite->Width(), m_sprite->Height());
    const Vec2 ratio = frame.size / native;
    // A 200 by 100 sprite in a 100 by 100 box becomes 100 by 50 Inside, 200 by 100 for Cover, and
    // 100 by 100 for Stretch.
    const Vec2 size = m_fit == Fit::Inside  ? native * std::min(ratio.x, ratio.y)
                      : m_fit == Fit::Cover ? native * std::max(ratio.x, ratio.y)
                                            : frame.size;
    const Rect whole = Rect::Around(Vec2(0), size);
    // The shape is cut to the widget but imageRect stays whole, so Cover loses its overhang
    // instead of being squeezed.
    const Shape shape{.rect = whole.Within(frame.Local()),
                      .radius = m_radius,
                      .top = GetColor(),
                      .bottom = GetColor(),
                      .image = m_sprite.get(),
                      .imageRect = whole};
    m_fillMode == FillMode::Radial ? list.AddSector(shape, Fill()) : list.AddCropped(shape, Filled(shape.rect));
}

void Label::Draw(DrawList& list, const Frame& frame) const {
    const TextLayout& layout = m_cache.Get(m_text, m_style, frame.size);
    // The layout is looked up with the style as it stands; the current colour goes only into this
    // copy for drawing.
    TextStyle style = m_style;
    style.color = GetColor();
    list.Add(layout, style);
    // The caret shows for 0.6 of every second.
    if (m_showsCaret && Wrap(float(Time::RealNow()), 1) < 0.6f) {
        list.Add(
            {.rect = Rect::Around({layout.endX + 4, 0}, {3, layout.size}), .top = style.color, .bottom = style.color});
    }
}

void Icon::Draw(DrawList& list, const Frame& frame) const {
    const float size = std::min(frame.size.x, frame.size.y);
    // The pen sits half an em left of and below the centre, which centres a glyph that fills its
    // em square.
    const TextLayout layout{.glyphs = {{.glyph = &Font::Get().Icon(m_icon), .pen = Vec2(-size / 2)}}, .size = size};
    list.Add(layout, {.color = GetColor(), .outline = m_outline});
}

Panel& AddPanel(Node parent, std::string name, const Box& box, const PanelStyle& style) {
    return parent.object.AddChild(std::move(name)).Add<Panel>(box, style);
}

Picture& AddPicture(Node parent, std::string name, const Box& box, Sprite sprite) {
    return parent.object.AddChild(std::move(name)).Add<Picture>(box, std::move(sprite));
}

Label& AddLabel(Node parent, std::string name, const Box& box, std::string text, const TextStyle& style) {
    return parent.object.AddChild(std::move(name)).Add<Label>(box, std::move(text), style);
}

Icon& AddIcon(Node parent, const Box& box, std::string icon, Color color) {
    // Every icon's object bears this same name, so a search by name cannot tell icons apart.
    return parent.object.AddChild("Icon").Add<Icon>(box, std::move(icon), color);
}

}  // namespace kv::ui
