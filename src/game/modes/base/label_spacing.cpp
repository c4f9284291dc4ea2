#include "game/modes/base/label_spacing.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/world_label.h"
#include "game/modes/base/brainrot_look.h"

namespace kv {
namespace {

/// Beyond this nothing of a brainrot's labels can be read.
constexpr float kFarthestLabel = 24;  // metres

PerRun<std::vector<Ref<BrainrotLook>>> s_looks;
PerRun<std::vector<Ref<ui::WorldLabel>>> s_others;

/// The outline reaches past the glyphs on every side.
Vec2 ExtentOf(const ui::WorldLabel& label) { return label.Layout().extent + Vec2(label.m_style.outline * 2); }

/// Where one label covers the screen; empty when it is not seen.
ui::Rect FootprintOf(const ui::WorldLabel& label, const Camera& camera, float focal) {
    if (label.Text().empty() || label.OpacityAt(Distance(label.Position(), camera.CurrentView().position)) <= 0)
        return {};
    const Vec3 centre = camera.WorldToScreen(label.Position());
    if (centre.z <= camera.m_nearClip) return {};
    const Vec2 size = ExtentOf(label) * Vec2(glm::abs(label.Self().WorldScale())) * (focal / centre.z);
    return ui::Rect::Around(Vec2(centre), size).Grown(LabelSpacing::kMarginPixels / 2);
}

float FocalPixels(const Camera& camera) { return Screen::Size().y / (2 * std::tan(Radians(camera.m_fieldOfView / 2))); }

template <class Visit>
void ForEachLabel(const BrainrotLook& look, Visit&& visit) {
    if (!look.statsBrainrot || !look.statsBrainrot->IsActive()) return;
    for (Object* child : look.statsBrainrot->Children()) {
        ui::WorldLabel* label = child->Find<ui::WorldLabel>();
        if (label && label->IsRunning()) visit(*label, label == look.priceText.Get());
    }
}

/// Out twice as fast as in, so that what gives way is gone before what takes its room appears.
void Fade(float& value, float target, bool smoothly) {
    const float seconds = LabelSpacing::kFadeSeconds * (target < value ? 0.5f : 1.f);
    value = smoothly ? MoveTowards(value, target, Time::Delta() / seconds) : target;
}

void ShowFades(BrainrotLook& look) {
    ForEachLabel(look, [&](ui::WorldLabel& label, bool isPrice) {
        label.SetAlpha(isPrice ? look.m_priceLine : look.m_allLines);
    });
}

void Hide(BrainrotLook& look) {
    look.m_labelsInReach = false;
    look.m_labelLines = LabelSpacing::Lines::None;
    look.m_allLines = look.m_priceLine = 0;
    ShowFades(look);
}

}  // namespace

ui::Rect LabelSpacing::Footprint(const BrainrotLook& look, const Camera& camera, Lines lines) {
    ui::Rect footprint{Vec2(1e9f), Vec2(-1e9f)};
    if (lines == Lines::None) return {};
    const float focal = FocalPixels(camera);
    ForEachLabel(look, [&](const ui::WorldLabel& label, bool isPrice) {
        if (lines == Lines::Price && !isPrice) return;
        const ui::Rect rect = FootprintOf(label, camera, focal);
        if (!rect.IsEmpty()) footprint = {glm::min(footprint.min, rect.min), glm::max(footprint.max, rect.max)};
    });
    return footprint.IsEmpty() ? ui::Rect{} : footprint;
}

void LabelSpacing::Join(BrainrotLook& look) { s_looks->emplace_back(look); }

void LabelSpacing::Leave(BrainrotLook& look) {
    std::erase_if(*s_looks, [&](const Ref<BrainrotLook>& other) { return !other || other == &look; });
}

void LabelSpacing::Space(ui::WorldLabel& label) {
    std::erase_if(*s_others, [](const Ref<ui::WorldLabel>& other) { return !other; });
    s_others->emplace_back(label);
}

void LabelSpacing::Arrange(bool fade) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->CurrentView().position;
    const Quat facing = camera->Self().DrawPose().rotation;
    const float focal = FocalPixels(*camera);
    /// A brainrot's labels, or another label on its own.
    struct Near {
        BrainrotLook* look;
        ui::WorldLabel* other;
        float rank;
        ui::Rect all, price;
        Lines lines = Lines::None;
        /// What can be seen of it now, while it fades.
        ui::Rect Showing() const {
            if (other) return other->Alpha() > 0 ? all : ui::Rect{};
            return look->m_allLines > 0 ? all : look->m_priceLine > 0 ? price : ui::Rect{};
        }
    };
    std::vector<Near> near;
    // What shows keeps its room against a rival that is only a little nearer, so that nothing flickers.
    const auto rank = [&](Vec3 position, bool shown) { return Distance(position, eye) - (shown ? kKeepMetres : 0); };
    for (const Ref<BrainrotLook>& look : *s_looks) {
        if (!look) continue;
        // Out of reach nothing can be read, so it is hidden once, and fades in when it comes back and has room.
        if (Distance(look->Position(), eye) >= kFarthestLabel) {
            if (look->m_labelsInReach) Hide(*look);
            continue;
        }
        look->m_labelsInReach = true;
        // The lines stack up the screen, however steeply the camera looks down on them.
        if (look->statsBrainrot) look->statsBrainrot->SetRotation(facing);
        near.push_back({look.Get(), nullptr, rank(look->Position(), look->m_labelLines == Lines::All),
                        Footprint(*look, *camera, Lines::All), Footprint(*look, *camera, Lines::Price)});
    }
    for (const Ref<ui::WorldLabel>& other : *s_others) {
        if (!other || !other->IsRunning()) continue;
        if (Distance(other->Position(), eye) >= kFarthestLabel) {
            other->SetAlpha(0);
            continue;
        }
        const ui::Rect rect = FootprintOf(*other, *camera, focal);
        near.push_back({nullptr, other.Get(), rank(other->Position(), other->Alpha() >= 1), rect, rect});
    }
    std::ranges::sort(near, {}, &Near::rank);

    std::vector<ui::Rect> taken;
    const ui::Rect onScreen{Vec2(0), Screen::Size()};
    const auto isFree = [&](const ui::Rect& rect) {
        return std::ranges::none_of(taken, [&](const ui::Rect& other) { return other.Overlaps(rect); });
    };
    for (Near& entry : near) {
        // What cannot be seen, being too far, too near or off the screen, shows nothing and takes no room; so it
        // fades in once it can be seen and has room.
        if (entry.all.IsEmpty() || !entry.all.Overlaps(onScreen)) continue;
        for (const Lines tried : {Lines::All, Lines::Price}) {
            const ui::Rect& lines = tried == Lines::All ? entry.all : entry.price;
            if (lines.IsEmpty() || (entry.other && tried == Lines::Price)) continue;
            // Kept further apart than they need be, so that one stack has faded before another reaches it.
            const ui::Rect footprint = lines.Grown(kLeadPixels / 2);
            if (isFree(footprint)) {
                taken.push_back(footprint);
                entry.lines = tried;
                break;
            }
        }
    }

    for (const Near& entry : near) {
        // A line fades in only once whatever it would cover has faded out.
        const ui::Rect wanted = entry.lines == Lines::All ? entry.all : entry.price;
        const bool clear = !fade || wanted.IsEmpty() || std::ranges::none_of(near, [&](const Near& other) {
            return &other != &entry && other.Showing().Overlaps(wanted);
        });
        const auto fadeTo = [&](float& value, bool shown) { Fade(value, shown ? (clear ? 1.f : value) : 0.f, fade); };
        if (entry.other) {
            float alpha = entry.other->Alpha();
            fadeTo(alpha, entry.lines == Lines::All);
            entry.other->SetAlpha(alpha);
            continue;
        }
        BrainrotLook& look = *entry.look;
        look.m_labelLines = entry.lines;
        fadeTo(look.m_allLines, entry.lines == Lines::All);
        fadeTo(look.m_priceLine, entry.lines != Lines::None);
        ShowFades(look);
    }
}

}  // namespace kv
