/*
 * Turns lines, trails, sprites and rings into quads for an `EffectBatch`. Each `Paint` works out
 * corners or points in world space and hands them to the batch, making no GL calls itself. Only
 * `Trail` carries state from one `Paint` to the next.
 */
#include "engine/render/flat_views.h"

#include "engine/render/mesh.h"

namespace kv {

void LineView::Paint(EffectBatch& batch) {
    if (!m_marks) return batch.AddRibbon(m_points, m_width, m_width, m_color, m_color);
    // The floor of 0.1 keeps the step above zero, so the loop below ends even for a line of no
    // width.
    const float spacing = std::max(m_width * 1.5f, 0.1f);
    float next = float(std::fmod(Time::Now() * m_markSpeed, spacing));
    for (size_t i = 1; i < m_points.size(); ++i) {
        const Vec3 from = m_points[i - 1], along = Normalized(m_points[i] - from);
        const float length = Distance(from, m_points[i]);
        for (; next < length; next += spacing) {
            const Vec3 center = from + along * next;
            const Vec3 side = Normalized(Cross(along, center - batch.GetView().position));
            batch.Add(EffectBatch::Around(center, side * (m_width / 2), along * (m_width / 2)), *m_marks, m_color);
        }
        // Carries the rest of the step over the corner, so marks stay evenly spaced. With a
        // spacing of 0.3 and a segment of length 1, marks at 0.2, 0.5 and 0.8 leave `next` at 1.1,
        // so the next segment starts at 0.1.
        next -= length;
    }
}

void Trail::Paint(EffectBatch& batch) {
    // Newest first, and one step at most for each moment, however often the trail is painted in
    // it.
    if (m_steps.empty() || m_steps.front().time < Time::Now())
        m_steps.push_front({Self().DrawPose().position, Time::Now()});
    while (m_steps.size() > 1 && Time::Now() - m_steps.back().time > m_seconds) m_steps.pop_back();
    std::vector<Vec3> points;
    for (const Step& step : m_steps) points.push_back(step.position);
    batch.AddRibbon(points, m_width, 0, m_color, m_color.WithAlpha(0));
}

void Trail::OnDeactivated() {
    Effect::OnDeactivated();
    Clear();
}

Bounds SpriteView::WorldBounds() const { return Transformed(Bounds::Around({}, {m_size, 0}), Self().WorldMatrix()); }

void SpriteView::Paint(EffectBatch& batch) {
    const View& view = batch.GetView();
    const Pose pose = Self().DrawPose();
    const Vec2 half = m_size * Vec2(Self().WorldScale()) * 0.5f;
    // The box is as wide as the picture's diagonal, 5 for one of 3 by 4, so it holds the quad at
    // any rotation.
    if (!m_sprite || !view.Sees(Bounds::Around(pose.position, Vec3(Length(half) * 2)))) return;
    Vec3 right = m_facesCamera ? view.right : pose.rotation * kRight;
    const Vec3 up = m_facesCamera ? view.up : pose.rotation * kUp;
    // Seen from behind, the picture would be mirrored; swapping left and right undoes that.
    if (Dot(Cross(right, up), pose.position - view.position) < 0) right = -right;
    batch.Add(EffectBatch::Around(pose.position, right * half.x, up * half.y), *m_sprite, m_color);
}

void ArcRing::Paint(EffectBatch& batch) {
    constexpr float kSliceDegrees = 10;
    const Mat4 matrix = Self().DrawMatrix();
    if (!batch.GetView().Sees(Transformed(Bounds::Around({}, Vec3(m_radius * 2)), matrix))) return;
    const auto at = [&](float degrees, float radius) {
        return Vec3(matrix * Vec4(Yaw(degrees) * kForward * radius, 1));
    };
    const auto sweep = [&](float from, float to, Color color) {
        const float inner = m_radius - m_width;
        for (float start = from; start < to; start += kSliceDegrees) {
            const float end = std::min(start + kSliceDegrees, to);
            batch.Add({at(start, inner), at(end, inner), at(end, m_radius), at(start, m_radius)}, Speck::Square, color);
        }
    };
    // A gap of 265 fills 0 to 95 degrees: nine whole slices and one of 5. The track then starts at
    // exactly 95, so the two never overlap.
    const float filled = 360 - std::clamp(m_gap, 0.f, 360.f);
    sweep(0, filled, m_color);
    sweep(filled, 360, m_trackColor);
}

}  // namespace kv
