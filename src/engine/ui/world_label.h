#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace kv::ui {

class DrawList;

enum class Facing {
    Camera,
    Fixed,  ///< a sign: it reads from its object's back, looking along the object's forward
};

/// Rich text in the world, centred on its object and scaled by it. All of them together take one draw call.
class WorldLabel : public Component {
public:
    /// The style's size is in metres.
    explicit WorldLabel(std::string text = {}, const TextStyle& style = {.size = 0.5f}, Facing facing = Facing::Camera)
        : m_style(style), m_facing(facing), m_text(std::move(text)) {}

    TextStyle m_style;
    Facing m_facing;
    Vec2 m_box{0};           ///< metres to wrap and shrink into; a side of 0 is unbounded
    Color m_plate = kClear;  ///< of a rounded plate behind the text
    float m_range = 0;       ///< metres from the camera at which it has faded out; 0 for when it is too small to read
    float m_nearRange = 0;   ///< metres from the camera within which it has faded out, so as not to fill the screen

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }
    Color GetColor() const { return m_style.color; }
    void SetColor(Color color) { m_style.color = color; }
    float Alpha() const { return m_style.color.a; }
    void SetAlpha(float alpha) { m_style.color.a = alpha; }

    /// Its text as it is set, in metres before its object's scale.
    const TextLayout& Layout() const { return m_cache.Get(m_text, m_style, m_box); }
    /// 0 when it is too far to be shown.
    float OpacityAt(float distance) const;
    void Draw(DrawList& list, Vec3 cameraRight, Vec3 cameraUp, float opacity) const;

private:
    void OnEnabled() override;
    void OnDeactivated() override;

    std::string m_text;
    mutable TextCache m_cache;
};

WorldLabel& AddWorldLabel(Object& parent, Vec3 localPosition, std::string text, const TextStyle& style = {.size = 0.5f},
                          Facing facing = Facing::Camera);

}  // namespace kv::ui
