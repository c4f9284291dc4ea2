/*
 * Holds the weapon catalogue as one table of rows and serves it in two ways. WeaponTable turns the
 * rows, in their order, into shop entries with rendered icons, while WeaponNamed finds a single
 * row by name. A row is also callable: applied to an empty object, it builds the weapon there, and
 * WeaponTable hands the row itself over as the entry's prefab. Both paths read the same static
 * list, so shop text, price, cooldown and model can't drift apart.
 */
#include "content/tables/weapon_table.h"

#include "content/weapons/weapon_kinds.h"
#include "content/weapons/weapon_models.h"
#include "engine/render/icon.h"
#include "engine/render/mesh_view.h"
#include "game/weapons/base_weapon.h"

namespace kv {
namespace {

// Built on the first call, meshes included, and kept for the rest of the run, so references to its
// rows stay valid. Row order is shop order. A row that leaves out both price and ads, like the
// swatter, costs nothing.
const std::vector<WeaponRow>& Rows() {
    using namespace weapons;
    namespace models = weapon_models;
    namespace kinds = weapon_kinds;
    // clang-format off
    static const std::vector<WeaponRow> rows{
        {.name = kSwatter, .title = "Fly Swatter", .description = "Swat a thief and the loot goes home.",
         .cooldown = 0.8f, .model = models::Swatter(), .addKind = kinds::Swatter},
        {.name = kTrap, .title = "Snap Trap", .description = "Leave it in your doorway. One use.",
         .price = 1'500, .cooldown = 1, .model = models::Trap(false), .addKind = kinds::Trap},
        {.name = kSpeedCoil, .title = "Speed Coil", .description = "Run half as fast again while you hold it.",
         .price = 3'000, .model = models::SpeedCoil(), .addKind = kinds::SpeedCoil},
        {.name = kPan, .title = "Frying Pan", .description = "Sends them flying, egg and all.",
         .ads = 1, .cooldown = 0.8f, .model = models::Pan(), .addKind = kinds::Pan},
        {.name = kGravityCoil, .title = "Gravity Coil", .description = "Jump higher while you hold it.",
         .price = 5'000, .model = models::GravityCoil(), .addKind = kinds::GravityCoil},
        {.name = kBomb, .title = "Hot Potato", .description = "Light it, then touch someone within ten ticks!",
         .price = 7'500, .cooldown = 1, .model = models::Bomb(), .addKind = kinds::Bomb},
        {.name = kCloak, .title = "Ghost Cloak", .description = "Vanish from sight while you wear it.",
         .ads = 1, .model = models::Cloak(), .opacity = 0.25f, .addKind = kinds::Cloak},
        {.name = kBees, .title = "Bee Blaster", .description = "The stung run the wrong way.",
         .price = 20'000, .cooldown = 8, .model = models::BeeBlaster(), .addKind = kinds::Bees},
        {.name = kHammer, .title = "Squeaky Mallet", .description = "A slow swing that flattens a crowd.",
         .ads = 2, .cooldown = 1.6f, .model = models::Mallet(), .addKind = kinds::Hammer},
        {.name = kStunGun, .title = "Zapper", .description = "Drops a thief from far away.",
         .price = 60'000, .cooldown = 5, .model = models::Zapper(), .addKind = kinds::StunGun},
        {.name = kWeb, .title = "Gum Gun", .description = "Stick a rival and drag them along.",
         .ads = 2, .cooldown = 7, .model = models::GumGun(), .addKind = kinds::Web},
        {.name = kSwapper, .title = "Switcheroo", .description = "Change places with whoever you aim at.",
         .ads = 2, .cooldown = 10, .model = models::Switcheroo(), .addKind = kinds::Swapper},
        {.name = kMedusa, .title = "Stone Stare", .description = "Everyone near you turns to stone.",
         .ads = 3, .cooldown = 15, .model = models::StoneStare(), .addKind = kinds::Medusa},
        {.name = kCarpet, .title = "Flying Carpet", .description = "Fly wherever the camera looks.",
         .ads = 3, .model = models::Carpet(), .addKind = kinds::Carpet},
    };
    // clang-format on
    return rows;
}

}  // namespace

void WeaponRow::operator()(Object& root) const {
    root.name = name;
    // The kind must come first: it creates the component and has to leave m_weaponModel set,
    // because the mesh is hung on that object below.
    BaseWeapon& weapon = addKind(root);
    weapon.m_weaponName = name;
    weapon.m_cooldown = cooldown;
    weapon.m_weaponModel->Add<MeshView>(model, Material{.color = kWhite.WithAlpha(opacity)}).m_castsShadow = false;
}

const WeaponRow& WeaponNamed(std::string_view name) {
    // The names are compared as text, not as pointers. When nothing matches, the index equals the
    // row count, and at() turns that into the exception.
    return Rows().at(std::ranges::find(Rows(), name, &WeaponRow::name) - Rows().begin());
}

SO_WeaponShopData WeaponTable() {
    SO_WeaponShopData table;
    for (const WeaponRow& row : Rows()) {
        // The model's proportions choose the camera angle. A model 0.4 wide, 0.3 high and 1 long
        // points ahead (1 > 0.52) but doesn't lie flat (0.3 > 0.2), so it is seen at yaw 65 and
        // pitch 12.
        const Vec3 size = row.model->LocalBounds().Size();
        const bool liesFlat = size.y<size.x / 2, pointsAhead = size.z> size.x * 1.3f;
        const Sprite icon =
            RenderIcon(row.model, {.yaw = pointsAhead ? 65.0f : 25.0f, .pitch = liesFlat ? 45.0f : 12.0f});
        WeaponShopData& entry = table.m_weaponItemData.emplace_back();
        entry.name = entry.m_weaponName = row.name;
        entry.icon = entry.m_shopIcon = icon;
        // Cash and free weapons both get None and differ just in m_price: the trap has None with
        // 1500, the pan has Ads with an amount of 1 and price 0.
        entry.itemType = row.ads > 0 ? ShopItemType::Ads : ShopItemType::None;
        entry.m_adsAmount = row.ads;
        entry.m_displayName = row.title;
        entry.m_description = row.description;
        entry.m_weaponPrefab = row;
        entry.m_price = row.price;
    }
    return table;
}

}  // namespace kv
