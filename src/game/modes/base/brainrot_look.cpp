/*
 * Turns a brainrot's mutation and rarity into colours, finish, outline and particles. Two constant
 * tables hold the looks and are indexed by the value of the enum, so their rows have to keep its
 * order. The free functions read single entries, which the popups use too, while
 * `BrainrotLook::Show` puts the whole look on the model and its labels. `SetSeated` is separate
 * and changes only label size, shadow and animation.
 */
#include "game/modes/base/brainrot_look.h"

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/render/mesh_view.h"
#include "engine/render/particles.h"
#include "engine/ui/world_label.h"
#include "game/foundation/consts.h"
#include "game/foundation/utils.h"
#include "game/modes/base/base_brainrot.h"

namespace kv {

namespace {

constexpr Color kYellow{1, 0.9215686f, 0.0156863f, 1}, kCyan{0, 1, 1, 1}, kRed{1, 0, 0, 1};

struct MutationLook {
    Material material;
    Color text;
    std::optional<Color> outline;  ///< none keeps that of the rarity
    // None switches the sparkle off; unlike the outline, it has no fallback in the rarity.
    std::optional<Color> sparkle;
};

constexpr MutationLook kMutations[kMutationCount] = {
    {.text = kWhite},
    {.material = {.color = Color::Hex(0xffc426), .finish = Finish::Metal},
     .text = Consts::Gold_Text_Color,
     .outline = kYellow,
     .sparkle = kYellow},
    {.material = {.color = Color::Hex(0x7fe9ff), .finish = Finish::Crystal},
     .text = kCyan,
     .outline = kCyan,
     .sparkle = kCyan},
    {.material = {.finish = Finish::Rainbow},
     .text = Consts::RainBow_Text_Color,
     .outline = Consts::RainBow_Outlinable_Color},
    {.material = {.color = Color::Hex(0xd11a2e), .finish = Finish::Dye}, .text = kRed, .sparkle = kRed},
};

struct RarityLook {
    Color text;
    std::optional<Color> outline;
    // `{}` takes the name of the rarity, so each pattern has to contain it.
    const char* pattern = "{}";
};

constexpr RarityLook kRarities[kRarityCount] = {
    {.text = {0, 1, 0, 1}},
    {.text = {0, 0, 1, 1}},
    {.text = {0.61f, 0, 0.55f, 1}, .outline = Color{1, 0, 1, 1}},
    {.text = kYellow, .outline = Consts::Lengendary_Outlinable_Color},
    {.text = {0.7f, 0, 0, 1}, .outline = kRed},
    {.text = kWhite, .outline = Consts::RainBow_Outlinable_Color, .pattern = "<rainbow>{}</rainbow>"},
    {.text = kWhite, .outline = Consts::RainBow_Outlinable_Color, .pattern = "<shake>{}</shake>"},
};

}  // namespace

Material MaterialOf(Brainrot_Mutation mutation) { return kMutations[int(mutation)].material; }

Color TextColorOf(Brainrot_Mutation mutation) { return kMutations[int(mutation)].text; }

Color TextColorOf(Brainrot_Rarity rarity) { return kRarities[int(rarity)].text; }

Color TextRimOf(Brainrot_Rarity rarity) {
    const Color text = TextColorOf(rarity);
    // Green alone decides, as it adds the most to how bright a colour looks. Yellow with 0.92 gets
    // the dark rim; pure blue and the dark red with 0 get white.
    return text.g < 0.5f ? kWhite : ui::kInk;
}

std::string RarityText(Brainrot_Rarity rarity) { return FormatWith(kRarities[int(rarity)].pattern, NameOf(rarity)); }

// Reads the brainrot at the moment of the call, so it has to be called again after its mutation or
// profit changes.
void BrainrotLook::Show(const BaseBrainrot& brainrot) {
    const Brainrot_Mutation mutation = brainrot.GetBrainrotMutation();
    const MutationLook& look = kMutations[int(mutation)];
    brainRotRenderer->m_material = look.material;
    priceText->SetText(Utils::FormatPriceText(brainrot.GetBrainRotMutationPrice(), TypeTextDisplayBrainRot::Price));
    profitText->SetText(Utils::FormatPriceText(brainrot.GetBrainRotProfit(), TypeTextDisplayBrainRot::Profit));
    mutationText->Self().SetActive(mutation != Brainrot_Mutation::Default);
    mutationText->SetText(NameOf(mutation));
    mutationText->SetColor(look.text);

    // The outline of the mutation wins over that of the rarity. The last mutation row has none, so
    // a brainrot of that mutation keeps its rarity's rim, and on the first two rarities, which
    // have none either, the outline is switched off.
    const auto outline = look.outline ? look.outline : kRarities[int(brainrot.brainrotRarity)].outline;
    brainrotOutlinable->SetEnabled(outline.has_value());
    brainrotOutlinable->m_color = outline.value_or(kClear);
    m_sparkle->Self().SetActive(look.sparkle.has_value());
    m_sparkle->m_color = look.sparkle;
    m_rainbow->Self().SetActive(mutation == Brainrot_Mutation::RainBow);
}

// Every setting is written for both cases, so a call with false undoes all that a call with true
// did.
void BrainrotLook::SetSeated(bool seated) {
    statsBrainrot->SetLocalScale(seated ? 0.8f : 1);
    m_shadow->SetEnabled(!seated);
    brainrotAnimator->Play(seated ? "Idle" : "Moving");
}

}  // namespace kv
