/*
 * Connects the cast of the base mode to its gameplay: the rivals get their minds, the player gets
 * weapon controls and costumes, and the map gets stalls, ad zones, lucky blocks and skin pads.
 * Each step adds script components to the characters or to new children of the scene and fills in
 * their references from BaseCast. Most of the work is wiring, with the behaviour left to those
 * scripts and to the event listeners set up along the way.
 */
#include "content/base/rivals_and_shops.h"

#include "content/art/palette.h"
#include "content/art/skins.h"
#include "content/base/creatures.h"
#include "content/base/offer_stands.h"
#include "content/base/rival_mind.h"
#include "content/base/store_screens.h"
#include "content/prefabs/skin_pad.h"
#include "content/tables/weapon_table.h"
#include "engine/camera/free_look_camera.h"
#include "game/characters/camera_setters.h"
#include "game/characters/wing_script.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/tags.h"
#include "game/modes/base/player.h"
#include "game/modes/base/shops/ad_zones.h"
#include "game/modes/base/shops/brainrot_skins.h"
#include "game/modes/base/shops/inventory_popup.h"
#include "game/modes/base/shops/lucky_block.h"
#include "game/modes/base/shops/store_popup.h"
#include "game/modes/base/shops/weapon_shop.h"
#include "game/modes/base/ui_controller.h"
#include "game/weapons/character_debuff.h"
#include "game/weapons/character_info_holder.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_pool.h"

namespace kv {
namespace {

using namespace weapons;

// Needs DataController::Instance with its weapon list already filled, as the pool's pairs are
// copied from it once.
void AddWeapons(Object& scene, const BaseCast& cast) {
    Object& armoury = scene.AddChild("Weapons");
    auto& pool = armoury.Add<WeaponPool>();
    for (const WeaponShopData& entry : DataController::Instance->weaponShopData.m_weaponItemData) {
        pool.m_weaponPrefabPairs.push_back({entry.m_weaponName, entry.m_weaponPrefab});
    }
    auto& targets = armoury.Add<WeaponTargets>();
    targets.m_players.emplace_back(cast.player.object);
    for (const Character& rival : cast.rivals) targets.m_players.emplace_back(rival.object);

    // A theft leaves the hand empty, and then a blow begins with taking out the first weapon.
    auto& hand = cast.player.object.Get<WeaponController>();
    cast.attackButton.onClick.Listen(hand, [&hand] {
        if (!hand.CurrentWeapon()) hand.SwapWeapon();
        hand.WeaponAction();
    });
    cast.swapButton.onClick.Listen(hand, &WeaponController::SwapWeapon);
    ShowHeldWeapon(cast.attackButton.Self(), hand);

    cast.player.object.Get<PlayerDebuff>().m_beeCam = cast.camera.Self().Add<BeeCameraActivator>();
    cast.screen.m_beeFilter = AddBeeFilter(cast.hud);
    PlayerDebuff::beeStateChanged.Listen(cast.screen, &UIController::SetBeeState);

    // Lower than the map's invisible walls, so that the carpet cannot fly over them.
    scene.AddChild("Ceiling", kUp * 26.0f).Add<BoxCollider>(Vec3{200, 4, 200}).SetLayer(PhysicsLayer::Barrier);
}

// Creatures stand on their origin, so the costume's parent is moved back by the hip joint's
// position. That puts its origin at the wearer's feet, although the hips carry it.
void AddCostumes(Object& scene, const Character& player) {
    auto& wearer = player.object.Add<BrainrotSkinComponent>();
    // On the hips, so that a costume tumbles with the ragdoll.
    wearer.m_graphicsParent = player.parts.Bone(kHips).AddChild("Costume", -kCharacterRig[kHips].joint);
    wearer.m_playerSkinnedMesh = player.parts.body.Self();
    wearer.m_playerWingsScript = player.parts.wings.m_wingRenderer->Self();
    wearer.m_infoHolder = player.object.Get<CharacterInfoHolder>();
    scene.AddChild("Costumes").Add<BrainrotSkinAssigner>().m_player = wearer;
}

void AddStore(Object& scene, const BaseCast& cast) {
    StorePopup& store = AddStorePopup(cast.popups);
    auto& shop = scene.AddChild("Weapon shop").Add<WeaponShopController>();
    shop.m_player = cast.player.object.Get<WeaponController>();
    shop.m_toolsPage = store.weaponPopup->Get<WeaponShopPopup>();
    // One popup is shared by the weapon shop and the screen.
    shop.m_inventory = AddInventoryPopup(cast.popups);
    shop.m_initWP = kSwatter;
    cast.screen.storePopup = store;
    cast.screen.inventoryPopup = shop.m_inventory;

    // The page is copied into the listener, because the parameter is gone by the time somebody
    // steps on the mat.
    const auto addStall = [&](const Pose& pose, Ref<Object> page, const StallLook& look) {
        AddStall(cast.map, pose, look).characterEntered.Listen(store, [&store, page](CharacterActor& customer) {
            // Rivals can cross the mats too, and a limp player can tumble onto one; neither opens
            // the store.
            if (!customer.HasTag(tags::kPlayer) || customer.IsLimp()) return;
            store.ShowPage(*page);
            store.Show();
        });
    };
    addStall(cast.spots.stalls[0], store.brainrotShopPopup,
             {.sign = "COSTUMES",
              .color = palette::kPink,
              .wares = {creatures::SirTurnipton(), creatures::Quackettle(), creatures::Wheezybox()},
              .wareScale = 0.65f});
    addStall(cast.spots.stalls[1], store.weaponPopup,
             {.sign = "TOOLS",
              .color = palette::kOrange,
              .wares = {WeaponNamed(kSpeedCoil).model, WeaponNamed(kBees).model, WeaponNamed(kBomb).model,
                        WeaponNamed(kHammer).model},
              .wareScale = 1.2f});
}

// The scripts hold objects, not poses, so each pose becomes an empty object, in the same order.
std::vector<Ref<Object>> AddPlaces(Object& parent, const std::vector<Pose>& poses) {
    std::vector<Ref<Object>> places;
    for (const Pose& pose : poses) places.emplace_back(parent.AddChild("Place", pose.position, pose.rotation));
    return places;
}

// Reads adZones 0 to 3: the winged skin takes 0, the wingless one 1, and the two fixed weapons 2
// and 3.
void AddOffers(Object& scene, const BaseCast& cast) {
    Object& offers = scene.AddChild("Offers");
    AddWeaponAdZone(offers, kCarpet, cast.spots.adZones[2]);
    AddWeaponAdZone(offers, kMedusa, cast.spots.adZones[3]);
    // One skin with wings and one without, the dearest of each.
    for (const bool winged : {true, false}) {
        int dearest = 0;
        for (int id = 1; id < int(Skins().size()); ++id) {
            // The last match wins, which is the dearest as long as Skins() runs from cheap to
            // dear: if skins 2, 5 and 7 have wings, 7 is shown. Skin 0 remains if none matches.
            if ((Skins()[size_t(id)].wings != nullptr) == winged) dearest = id;
        }
        AddSkinAdZone(offers, dearest, cast.spots.adZones[winged ? 0 : 1]);
    }

    auto& display = offers.Add<WeaponAdCycler>();
    display.m_slots = AddPlaces(offers, cast.spots.weaponDisplay);
    for (const char* weapon : {+kCloak, +kPan, +kWeb, +kHammer, +kSwapper}) {
        // All five are built at the first display place; the cycler gets both them and the list of
        // places.
        display.m_others.emplace_back(AddWeaponAdZone(offers, weapon, cast.spots.weaponDisplay[0]));
        // Compares addresses, not letters. That works because the list above holds these very
        // constants; a name from elsewhere would need a text comparison.
        if (weapon == kPan || weapon == kHammer) display.m_slappers.push_back(display.m_others.back());
    }

    auto& lucky = offers.Add<LuckBlockSpawner>();
    lucky.m_spawnPos = AddPlaces(offers, cast.spots.luckyBlocks);
    // The block arrives inactive, and the spawner holds it together with the places where it may
    // appear.
    lucky.m_block = AddLuckyBlock(offers);
    lucky.m_interval = 90;

    auto& skins = offers.Add<SkinAdZoneManager>();
    for (const Ref<Object>& place : AddPlaces(offers, cast.spots.skinPads))
        skins.m_skinZones.emplace_back(AddSkinPad(*place, {}));
    onSkinPadUnlocked.Listen(cast.player.object.Get<Player>(), &Player::BuySuccessParticle);
}

}  // namespace

void AddRivalsAndShops(Object& scene, const BaseCast& cast) {
    constexpr const char* kSidearms[] = {nullptr, kPan, kBees, nullptr, kStunGun};
    // The sidearms repeat after five: rivals 0 and 3 get just the swatter, 1 adds the pan, 2 the
    // bees and 4 the stun gun, and rival 5 starts over with the swatter alone.
    for (size_t i = 0; i < cast.rivals.size(); ++i) AddRivalMind(cast.rivals[i], kSidearms[i % std::size(kSidearms)]);
    AddWeapons(scene, cast);
    AddCostumes(scene, cast.player);
    AddStore(scene, cast);
    AddOffers(scene, cast);
}

}  // namespace kv
