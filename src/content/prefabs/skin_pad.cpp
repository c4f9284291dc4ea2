/*
 * Assembles a skin pad: a base with a trigger, a gift box, and a display that holds the character
 * model, its effects and its ring. The SkinZone on the pad is given handles to the display's
 * parts, while the gift is tied to the display only through its enable event. Both start as
 * children of the pad, so moving the pad moves everything.
 */
#include "content/prefabs/skin_pad.h"

#include "content/art/character_model.h"
#include "content/art/effects.h"
#include "content/art/palette.h"
#include "engine/render/flat_views.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/world_label.h"
#include "game/characters/wing_script.h"
#include "game/foundation/scene_components.h"

namespace kv {
namespace {

MeshPtr PadMesh() {
    MeshBuilder b;
    b.Cylinder(1, 0.14f, palette::kGold).Bevel(0.05f).At({0, 0.07f, 0});
    // Both discs start at the ground, but this one is 0.16 high against 0.14, so its face stands
    // clear of the gold.
    b.Cylinder(0.75f, 0.16f, palette::kCream).At({0, 0.08f, 0}).Glow(0.5f);
    return b.Build();
}

MeshPtr GiftMesh() {
    MeshBuilder b;
    b.Box({0.8f, 0.7f, 0.8f}, palette::kPurple).At({0, 0.5f, 0});
    b.Box({0.92f, 0.2f, 0.92f}, palette::kLilac).At({0, 0.9f, 0});
    // Two crossed ribbons; at 0.95 long they stick out 0.015 on each side of the 0.92 lid.
    for (float turn : {0.0f, 90.0f})
        b.Box({0.18f, 0.88f, 0.95f}, palette::kGold).At({0, 0.59f, 0}).Turned({0, turn, 0});
    b.Ellipsoid({0.4f, 0.25f, 0.2f}, palette::kGold).At({0.18f, 1.12f, 0}).Turned({0, 0, 30}).Mirrored();
    return b.Build();
}

Object& AddAdTag(Object& parent, float height, const char* text) {
    ui::WorldLabel& label = ui::AddWorldLabel(parent, {0, height, 0}, text, {.size = 0.34f});
    label.m_plate = palette::kOrange;
    label.m_range = 30;
    return label.Self();
}

}  // namespace

SkinZone& AddSkinPad(Object& parent, Vec3 localPosition) {
    // Built on the first call and shared by later pads.
    static const MeshPtr kPad = PadMesh(), kGift = GiftMesh();
    Object& pad = parent.AddChild("Skin Pad", localPosition);
    pad.Add<MeshView>(kPad);
    pad.Add<BoxCollider>(Vec3{1.1f, 2, 1.1f}, kUp).SetTrigger();
    auto& zone = pad.Add<SkinZone>();

    Object& gift = AddMesh(pad, kGift).Self();
    AddAdTag(gift, 1.7f, "SKIN  AD");

    Object& display = pad.AddChild("Display", {0, 0.16f, 0});
    // A display that never gets enabled leaves the gift standing.
    display.Add<CallBackEvent>().onEnable.Listen(gift, [&gift] { gift.SetActive(false); });
    const CharacterModel model = AddCharacterModel(display);
    zone.m_container = display;
    zone.m_skinnedMesh = model.body;
    zone.m_wings = model.wings;
    zone.m_adIcon = AddAdTag(display, 2.6f, "AD");
    zone.missionFill = display.AddChild("Ring", {0, 0.03f, 0}).Add<ArcRing>();
    // Both lists share an index: 0 is gold, 1 is cyan. Only the gold aura is left on.
    for (Color color : {palette::kGold, palette::kCyan}) {
        zone.m_normalParticle.emplace_back(AddParticles(display, effects::Aura(color, 0.8f)).Self());
        zone.m_wingParticle.emplace_back(AddParticles(display, effects::Sparkles(color, Vec3(2)), kUp).Self());
        zone.m_wingParticle.back()->SetActive(false);
    }
    zone.m_normalParticle.back()->SetActive(false);
    return zone;
}

}  // namespace kv
