/*
 * Fits a character out for slapping and sets up the shelves that offer gloves. AddSlapKit comes
 * first, because AddGloveShelves needs the SlapAction it returns; CourseBotShelves then picks from
 * the finished manager. The glove data must already be in DataController, since one ability is
 * spawned from each of its records. A glove is known here by its place in that list, so abilities
 * and shelves must keep its order.
 */
#include "content/slap/slap_kit.h"

#include "content/art/palette.h"
#include "content/slap/glove_table.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/world_label.h"
#include "game/foundation/button_collider.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/tags.h"

namespace kv {

using namespace palette;

namespace {

constexpr float kPlateDistance = 1.9f;

void SwingHitbox(Object& root) {
    root.name = "Swing";
    // Runs from 0.9 - 1.4 = -0.5 to 2.3 m ahead, the same as the default reach in the glove table.
    root.Add<BoxCollider>(Vec3{2.6f, 2, 2.8f}, kForward * 0.9f).SetTrigger().SetLayer(PhysicsLayer::Sensor);
    auto& hitbox = root.Add<SlapHitbox>();
    hitbox.m_slapForceInfo = {8, 6, 1.2f};  // a bare hand
    // Needs to be spawned below its character: without a CharacterActor among the parents there is
    // nothing to dereference.
    hitbox.SetOwner(*root.FindInParents<CharacterActor>());
    root.SetActive(false);
}

void AddHands(AbilityInfoContainer& info, const CharacterModel& model) {
    // Turned half way into the swing, so that the palm shows from behind as well.
    Object& right = model.rightHand.AddChild("Grip", {0.05f, -0.08f, 0.04f}, Euler(12, -25, -24));
    Object& left = model.leftHand.AddChild("Grip", {0, 0, 0.02f}, Euler(50, 0, 30) * Yaw(180));
    for (Object* grip : {&right, &left}) grip->SetLocalScale(1.2f);
    info.m_rightHandGlove = right.AddChild("Right Glove");
    info.m_gloveRenderer = AddMesh(*info.m_rightHandGlove, nullptr);
    info.m_gloveWPRenderer = AddMesh(*info.m_rightHandGlove, nullptr);
    info.m_gloveWPRenderer->Self().SetActive(false);
    info.m_leftHandGlove = AddMesh(left, nullptr).Self();
    info.m_leftHandGlove->SetActive(false);
    // Children of the gloves, so that an effect goes off together with its glove. The grip's scale
    // of 1.2 turns the half metre into 0.6.
    info.particleParentRight = info.m_rightHandGlove->AddChild("Effect", kUp * 0.5f);
    info.particleParentLeft = info.m_leftHandGlove->AddChild("Effect", kUp * 0.5f);
    info.outlinables.emplace_back(model.root.Add<Outline>(kClear, 0.025f));
    model.animator.SetLayerWeight(1, 1);  // holds the glove up
}

void AddReach(AIFollowWaypointBehaviour& behaviour, SlapAction& action) {
    Object& reach = action.Self().AddChild("Slap Trigger");
    // Covers 0.3 to 2.1 m ahead, a little short of the swing's 2.3, so a rival that sets it off is
    // not beyond the swing's length.
    behaviour.slapTrigger =
        reach.Add<BoxCollider>(Vec3{1.6f, 1.6f, 1.8f}, Vec3{0, 1, 1.2f}).SetTrigger().SetLayer(PhysicsLayer::Sensor);
    behaviour.slapTrigger->SetEnabled(false);
    behaviour.m_slapAction = action;
    auto& trigger = reach.Add<SlapTrigger>();
    trigger.m_aiFollow = behaviour;
    trigger.parrentTranform = action.Self();
}

MeshPtr PlinthMesh() {
    MeshBuilder b;
    b.Cylinder(0.8f, 0.2f, kNavy).Bevel(0.06f).At({0, 0.1f, 0});
    b.Cylinder(0.6f, 0.5f, kSnow).At({0, 0.45f, 0});
    b.Cylinder(0.78f, 0.16f, kGold).Bevel(0.05f).At({0, 0.76f, 0});
    return b.Build();
}

MeshPtr StickMesh() {
    MeshBuilder b;
    b.Cylinder(0.06f, 0.5f, kWood).At({0, 1.05f, 0});
    return b.Build();
}

MeshPtr PlateMesh() {
    MeshBuilder b;
    b.Box({1.4f, 0.1f, 1.4f}, kOrange).At({0, 0.05f, 0});
    // Laid flat by the quarter turn, the arrow is 0.13 thick about a height of 0.06, so it tops
    // out at 0.125, just above the plate's 0.1.
    b.Prism({{-0.24f, -0.32f}, {0.36f, 0}, {-0.24f, 0.32f}}, 0.13f, kSnow)
        .Turned({90, 180, 0})
        .At({0, 0.06f, 0})
        .Glow(0.5f);
    return b.Build();
}

GloveShelf& AddShelf(Object& parent, const Pose& place) {
    static const MeshPtr kPlinth = PlinthMesh(), kStick = StickMesh(), kPlate = PlateMesh();
    Object& root = parent.AddChild("Shelf");
    root.SetPose(place.position, place.rotation);
    root.Add<MeshView>(kPlinth);
    // As tall as the glove on show, so that a tap on either opens the offer.
    root.Add<CylinderCollider>(0.75f, 2.1f, kUp * 1.05f);
    auto& shelf = root.Add<GloveShelf>();
    root.Add<ButtonCollider>().onClick.Listen(shelf, &GloveShelf::OfferInPopup);
    shelf.stick = AddMesh(root, kStick).Self();
    Object& display = root.AddChild("Display", kUp * 1.2f);
    shelf.outlinable = display.Add<Outline>(kClear);
    shelf.m_gloveMesh = AddMesh(display, nullptr).Self();
    shelf.m_gloveMesh->SetLocalScale(1.55f);
    shelf.particleGloveParent = display.AddChild("Effect", kUp * 0.8f);

    ui::WorldLabel& mark = ui::AddWorldLabel(root, {0, 0.45f, 0.95f}, "AD", {.size = 0.3f});
    mark.m_plate = kOrange;
    mark.m_range = 22;
    shelf.m_adIcon = mark.Self();

    Object& plate = AddMesh(root, kPlate, kForward * kPlateDistance).Self();
    // Smaller than the visible plate, 0.8 m against 1.4, so brushing the edge does not count as
    // stepping on it.
    plate.Add<BoxCollider>(Vec3{0.8f, 1, 0.8f}, kUp * 0.5f).SetTrigger();
    plate.Add<GloveSelectorPlate>().m_shelf = shelf;
    return shelf;
}

void NamePanel(Object& root) {
    auto& info = root.Add<DisplayInfo>();
    info.m_name = ui::AddWorldLabel(root, kUp * 0.85f, "", {.size = 0.55f, .color = kYellow}, ui::Facing::Fixed);
    info.m_description = ui::AddWorldLabel(root, kUp * 0.15f, "", {.size = 0.3f, .wrap = true}, ui::Facing::Fixed);
    info.m_description->m_box = {2.7f, 0.8f};
    info.m_description->m_plate = kInk.WithAlpha(0.55f);
    info.m_description->m_range = 32;
}

}  // namespace

SlapAction& AddSlapKit(const Character& character) {
    Object& root = character.object;
    // The container must already be on the character, and so must the player tag and, for a bot,
    // the waypoint behaviour: the lines below choose by them once and do not look again.
    auto& info = root.Get<AbilityInfoContainer>();
    SlapAction& action = root.HasTag(tags::kPlayer) ? root.Add<PlayerSlapAction>() : root.Add<SlapAction>();
    info.m_slapAction = action;
    info.m_reactor = root.Add<SlapReactor>();
    action.m_hitBox.emplace_back(root.Spawn(SwingHitbox, {0.15f, 1, 0}).Get<SlapHitbox>());
    AddHands(info, character.parts);
    if (auto* behaviour = root.Find<AIFollowWaypointBehaviour>()) AddReach(*behaviour, action);
    return action;
}

ShelfManager& AddGloveShelves(Object& parent, SlapAction& player, const ShelfSetup& setup) {
    Object& root = parent.AddChild("Glove Shelves");
    auto& manager = root.Add<ShelfManager>();
    manager.playerSlapAcion = player;
    if (setup.describe) manager.m_infoPrefab = NamePanel;

    Object& storeroom = root.AddChild("Storeroom");
    // Switched off before anything is spawned into it, so that the stored gloves and spare shelves
    // start out inactive.
    storeroom.SetActive(false);
    for (const GloveShopData& glove : DataController::Instance->m_gloveShopData.gloveShopItemData) {
        manager.m_abilities.emplace_back(storeroom.Spawn(glove.m_gloveAbility).Get<GloveAbility>());
    }
    for (const Pose& place : setup.places) manager.m_shelves.emplace_back(AddShelf(root, place));
    // Makes up the number when there are fewer places than gloves: 22 gloves on 10 places put 12
    // shelves in the storeroom. With more places than gloves nothing is added.
    while (manager.m_shelves.size() < manager.m_abilities.size())
        manager.m_shelves.emplace_back(AddShelf(storeroom, {}));
    return manager;
}

std::vector<Ref<GloveShelf>> CourseBotShelves(const ShelfManager& manager) {
    std::vector<Ref<GloveShelf>> shelves;
    // A shelf's position serves as its glove's index, so the shelves must not be reordered
    // beforehand. Spare shelves in the storeroom are included. Of 22 shelves 13 are left, since
    // nine rows of the table opt out.
    for (size_t i = 0; i < manager.m_shelves.size(); ++i) {
        if (SuitsCourseBots(int(i))) shelves.push_back(manager.m_shelves[i]);
    }
    return shelves;
}

}  // namespace kv
