/*
 * Draws a text and its plate in the world, and works out how far distance has faded it. Labels are
 * listed with the stage from being enabled until they are deactivated. The caller supplies the
 * camera's axes and the opacity, so Draw itself does not look at distance.
 */
#include "engine/ui/world_label.h"

#include "engine/ui/draw_list.h"
#include "engine/ui/stage.h"

namespace kv::ui {
namespace {

constexpr float kReadableRange = 130;  // metres for each metre of text size
constexpr float kFadeShare = 0.2f;

}  // namespace

float WorldLabel::OpacityAt(float distance) const {
    if (m_text.empty()) return 0;
    // Text 0.5 m high at scale 1 reads up to 65 m, and fades from 52 m on.
    const float range = m_range > 0 ? m_range : m_style.size * std::abs(Self().WorldScale().y) * kReadableRange;
    // A near range of 0 never passes this test; one of 2 m fades the label in between 2 and 2.4 m.
    if (distance < m_nearRange * (1 + kFadeShare))
        return InverseLerp(m_nearRange, m_nearRange * (1 + kFadeShare), distance);
    return InverseLerp(range, range * (1 - kFadeShare), distance);
}

void WorldLabel::Draw(DrawList& list, Vec3 cameraRight, Vec3 cameraUp, float opacity) const {
    const Pose pose = Self().DrawPose();
    const Vec3 scale = Self().WorldScale();
    const bool turns = m_facing == Facing::Camera;
    list.Place(pose.position, (turns ? cameraRight : pose.rotation * kRight) * scale.x,
               (turns ? cameraUp : pose.rotation * kUp) * scale.y, opacity);

    const TextLayout& layout = Layout();
    const Color plate = m_plate.WithAlpha(m_plate.a * Alpha());
    // Added before the text so that it lies behind. Its margins are in ems and so follow the text
    // when it shrinks.
    list.Add({.rect = Rect::Around(Vec2(0), layout.extent + Vec2(0.9f, 0.45f) * layout.size),
              .radius = layout.size * 0.5f,
              .top = plate,
              .bottom = plate});
    list.Add(layout, m_style);
}

void WorldLabel::OnEnabled() { TheSystem<Stage>().worldLabels.Add(*this); }

void WorldLabel::OnDeactivated() { TheSystem<Stage>().worldLabels.Remove(*this); }

WorldLabel& AddWorldLabel(Object& parent, Vec3 localPosition, std::string text, const TextStyle& style, Facing facing) {
    return parent.AddChild("Label", localPosition).Add<WorldLabel>(std::move(text), style, facing);
}

}  // namespace kv::ui
