#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "game/foundation/enums.h"
#include "game/modes/base/label_spacing.h"

namespace kv {

namespace ui {
class WorldLabel;
}
class Animator;
class BaseBrainrot;
class DropShadow;
class MeshView;
class Outline;
class Particles;

/// Shows what a brainrot is: its labels, and the finish, rim and sparkle of its mutation and rarity.
class BrainrotLook : public Component {
public:
    Ref<MeshView> brainRotRenderer;
    Ref<Animator> brainrotAnimator;  ///< has "Moving" and "Idle"
    Ref<Outline> brainrotOutlinable;
    Ref<DropShadow> m_shadow;
    Ref<Particles> m_sparkle;
    Ref<Particles> m_rainbow;
    Ref<Object> statsBrainrot;  ///< holds the labels
    Ref<ui::WorldLabel> mutationText, profitText, priceText;

    void Show(const BaseBrainrot& brainrot);
    /// A seated one idles under smaller labels, and is spared the cost of a shadow.
    void SetSeated(bool seated);

    /// Set by `LabelSpacing`: which lines are shown, how far each has faded in, and whether it was near enough to be
    /// arranged at all.
    LabelSpacing::Lines m_labelLines = LabelSpacing::Lines::None;
    float m_allLines = 0, m_priceLine = 0;
    bool m_labelsInReach = false;

private:
    void OnEnabled() override { LabelSpacing::Join(*this); }
    void OnDeactivated() override { LabelSpacing::Leave(*this); }
};

Material MaterialOf(Brainrot_Mutation mutation);
Color TextColorOf(Brainrot_Mutation mutation);
Color TextColorOf(Brainrot_Rarity rarity);
/// Light round the dark colours, dark round the light ones.
Color TextRimOf(Brainrot_Rarity rarity);
/// Its name in rich text; the two highest are animated.
std::string RarityText(Brainrot_Rarity rarity);

}  // namespace kv
