/*
 * Puts a brainrot together from a table row and a finished mesh, and animates it with poses
 * computed from time. AddCreature makes the jointed model with its animator, and BuildBrainrot
 * adds the trigger, effects, labels and game data around it. The visual parts are gathered in
 * BrainrotLook, which BaseBrainrot then refers to. The pose functions keep no state: each writes
 * turns, shifts and scales for the bones it moves.
 */
#include "content/base/brainrot_prefab.h"

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/base/creatures.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/world_label.h"
#include "game/foundation/tags.h"
#include "game/modes/base/base_brainrot.h"
#include "game/modes/base/brainrot_look.h"

namespace kv {

using namespace creatures;

namespace {

constexpr float kLabelNearRange = 5.2f, kLabelRange = 19;  // metres

// Narrows the bone as it lengthens, which roughly keeps its volume: a stretch of 0.2 gives 1.2 in
// height and 0.9 across.
void Squash(BonePose& bone, float stretch) { bone.scale = {1 - stretch / 2, 1 + stretch, 1 - stretch / 2}; }

// The signs are opposite because the arms point opposite ways, so both rise or fall together.
void Flap(Posture& p, float degrees) {
    p[kRightArm].turn.z = degrees;
    p[kLeftArm].turn.z = -degrees;
}

void Idle(Posture& p, float time, const Animator&) {
    Squash(p[kBody], 0.04f * Sine(time * 0.9f));
    // The sway runs at half the rate of the breathing, and the turn at slightly more than a
    // quarter, so the combined motion is slow to repeat.
    p[kBody].turn = {0, 9 * Sine(time * 0.23f), 3 * Sine(time * 0.45f)};
    Flap(p, 7 * Sine(time * 0.9f));
}

void Waddle(Posture& p, float time, const Animator&) {
    const float stride = Sine(time * 1.8f);
    p[kBody].turn.z = 8 * stride;
    // The absolute value lifts the body on both the left and the right step, and never sinks it
    // below its rest height.
    p[kBody].shift.y = 0.09f * std::abs(stride);
    p[kRightLeg].turn.x = p[kLeftArm].turn.x = 32 * stride;
    p[kLeftLeg].turn.x = p[kRightArm].turn.x = -32 * stride;
}

void Hop(Posture& p, float time, const Animator&) {
    const float height = std::abs(Sine(time));
    p[kBody].shift.y = 0.45f * height;
    // From a scale of 0.84 in height on the ground to 1.1 at the top of the hop.
    Squash(p[kBody], 0.26f * height - 0.16f);
    p[kRightLeg].turn.x = p[kLeftLeg].turn.x = 25 * height;
    Flap(p, 30 * height - 10);
}

void Glide(Posture& p, float time, const Animator&) {
    // Stays between 0.02 and 0.26, so the glider never touches down.
    p[kBody].shift.y = 0.14f + 0.12f * Sine(time * 0.9f);
    p[kBody].turn = {6, 0, 5 * Sine(time * 0.45f)};
    p[kRightLeg].turn.x = 12 + 12 * Sine(time);
    p[kLeftLeg].turn.x = 12 - 12 * Sine(time);
    Flap(p, 22 * Sine(time * 2.2f));
}

std::shared_ptr<const AnimationSet> AnimationsOf(Gait gait) {
    const auto make = [](auto moving) {
        return std::make_shared<const AnimationSet>(
            AnimationSet{.states = {{.name = "Idle", .pose = Idle}, {.name = "Moving", .pose = moving}}});
    };
    // Indexed by Gait, so the order must be that of the enum, and a new gait needs an entry here.
    // The sets are built on first use and then shared by all creatures.
    static const std::array kSets{make(Waddle), make(Hop), make(Glide)};
    return kSets[size_t(gait)];
}

void AddLabels(BrainrotLook& look, const BrainrotKind& kind, float height) {
    Object& labels = look.Self().AddChild("Labels", {0, height + 0.2f, 0});
    const auto add = [&](float y, std::string text, ui::TextStyle style) -> ui::WorldLabel& {
        style.outline = 0.13f;
        ui::WorldLabel& label = ui::AddWorldLabel(labels, {0, y, 0}, std::move(text), style);
        label.m_nearRange = kLabelNearRange;
        label.m_range = kLabelRange;
        return label;
    };
    // Only the price, profit and mutation labels are kept, since they start empty; the rarity and
    // the name are final here.
    look.statsBrainrot = labels;
    look.priceText = add(0.2f, "", {.size = 0.46f, .color = palette::kLime});
    look.profitText = add(0.58f, "", {.size = 0.34f, .color = palette::kYellow});
    add(0.9f, RarityText(kind.rarity),
        {.size = 0.3f, .color = TextColorOf(kind.rarity), .outlineColor = TextRimOf(kind.rarity)});
    add(1.26f, kind.name, {.size = 0.38f});
    look.mutationText = add(1.62f, "", {.size = 0.34f});
}

}  // namespace

JointedMeshView& AddCreature(Object& parent, const MeshPtr& body, Gait gait) {
    Object& model = parent.AddChild("Model");
    auto& view = model.Add<JointedMeshView>(body);
    auto& animator = model.Add<Animator>(AnimationsOf(gait));
    animator.m_onlyWhenDrawn = true;

    constexpr Vec3 kMirror{-1, 1, 1};
    Object& trunk = model.AddChild("Body");
    // View and animator get the bones in the same order, so that an index means the same bone in
    // both. The limbs are children of the trunk and follow its shift, turn and scale.
    for (Object* bone : {&trunk, &trunk.AddChild("Right Leg", kHip), &trunk.AddChild("Left Leg", kHip * kMirror),
                         &trunk.AddChild("Right Arm", kShoulder), &trunk.AddChild("Left Arm", kShoulder * kMirror)}) {
        view.AddBone(*bone);
        animator.AddBone(*bone);
    }
    return view;
}

void BuildBrainrot(Object& root, int id, const BrainrotKind& kind, const MeshPtr& body) {
    root.name = kind.name;
    root.tag = tags::kBrainrot;
    root.Add<SphereCollider>(0.6f, Vec3{0, 0.9f, 0}).SetTrigger();

    auto& look = root.Add<BrainrotLook>();
    JointedMeshView& view = AddCreature(root, body, kind.gait);
    look.brainRotRenderer = view;
    look.m_shadow = root.Add<DropShadow>(0.7f);
    // Found through the view because AddCreature puts both components on the same object.
    look.brainrotAnimator = view.Get<Animator>();
    look.brainrotOutlinable = view.Self().Add<Outline>();
    look.m_sparkle = AddParticles(root, effects::Sparkles(kWhite, {1.6f, 2, 1.6f}, 6), kUp);
    effects::Emitters rainbow = effects::Aura(kWhite, 0.9f);
    // The aura is made in white, then each emitter's colours are replaced by the whole rainbow.
    for (Emitter& emitter : rainbow) emitter.colors.assign(palette::kRainbow.begin(), palette::kRainbow.end());
    look.m_rainbow = AddParticles(root, rainbow);
    // The mesh's own height places the labels: a body 2.5 high has its name at 2.5 + 0.2 + 1.26 =
    // 3.96.
    AddLabels(look, kind, body->LocalBounds().max.y);

    auto& brainrot = root.Add<BaseBrainrot>();
    brainrot.id = id;
    brainrot.brainRotName = kind.name;
    brainrot.brainrotRarity = kind.rarity;
    brainrot.price = kind.price;
    brainrot.profitMoney = kind.profit;
    brainrot.baseSpeed = kBrainrotSpeed;
    brainrot.m_look = look;
}

}  // namespace kv
