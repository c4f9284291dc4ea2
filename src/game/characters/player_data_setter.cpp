/*
 * Puts skins from the shop table on models: a mesh, materials and, where the entry has them, wings
 * with their particle effect. At scene start the player gets the stored current skin and the bots
 * get random ones. Later an unlock, which comes through the AdUnlocks event or a direct call, is
 * stored in DataController first, then shown on the player, then announced. The static functions
 * take the model to dress, and their id forms look up the table entry and pass it on.
 */
#include "game/characters/player_data_setter.h"

#include "engine/character/character_actor.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/render/mesh_view.h"
#include "game/characters/wing_script.h"
#include "game/foundation/ad_unlocks.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/debug_logger.h"
#include "game/foundation/tags.h"

namespace kv {
namespace {

const SO_ShopData& Table() { return DataController::Instance->shopData; }

int SkinCount() { return int(Table().shopItemData.size()); }

/// The models of the scene's characters with that tag, inactive ones too, in the scene's order.
std::vector<Ref<JointedMeshView>> ModelsTagged(std::string_view tag) {
    std::vector<Ref<JointedMeshView>> models;
    for (const Ref<CharacterActor>& actor : Scenes::Root().FindAll<CharacterActor>()) {
        // The search result is stored unchecked. AssignModel and AssignSkin accept a null
        // renderer, so a null entry is simply not dressed.
        if (actor->HasTag(tag)) models.emplace_back(actor->Self().FindInChildren<JointedMeshView>());
    }
    return models;
}

/// In a crowd of more than three, the first third get wings and the others none; a few get any skin at all.
void DressBots() {
    const std::vector<Ref<JointedMeshView>> bots = ModelsTagged(tags::kBot);
    // Whole division: 10 bots give 3 winged and 4 give 1. Three or fewer give 0, which also makes
    // the loop draw from the whole table instead of the two lists.
    const size_t winged = bots.size() > 3 ? bots.size() / 3 : 0;
    for (size_t i = 0; i < bots.size(); ++i) {
        const int skin = winged == 0 ? Random().Int(0, SkinCount())
                                     : Random().Pick(i < winged ? Table().m_wingeds : Table().m_normal);
        PlayerDataSetter::AssignSkin(bots[i], skin);
    }
}

}  // namespace

void PlayerDataSetter::OnCreate() {
    if (ClaimInstance(Instance)) AdUnlocks::skinUnlocked.Listen(*this, &PlayerDataSetter::UnlockSkin);
}

void PlayerDataSetter::OnStart() {
    // Only the component that holds Instance dresses the scene, so a second one does not dress it
    // again.
    if (!m_assignAtStart || Instance != this) return;
    if (!m_playerMesh) {
        const std::vector<Ref<JointedMeshView>> players = ModelsTagged(tags::kPlayer);
        if (!players.empty()) m_playerMesh = players.front();
    }
    AssignPlayerSkin(DataController::UserCurSkin.Get());
    DressBots();
}

int PlayerDataSetter::FindLockedSkin() {
    m_currentPopupSkin = DataController::Instance->GetRandomSkinPopup();
    if (!OutOfSkin()) m_onLockedSkinFound(m_currentPopupSkin);
    return m_currentPopupSkin;
}

void PlayerDataSetter::UnlockSkin(int skinId) {
    // UnlockPopupSkin passes a negative id when no offer is left; it stops here, before anything
    // is stored.
    if (skinId < 0 || skinId >= SkinCount()) return;
    DataController::Instance->SetSkinUnlock(skinId, true);
    DataController::UserCurSkin.Set(skinId);
    AssignPlayerSkin(skinId);
    m_onSkinUnlocked(skinId);
    // The offered skin is now owned, so a new offer is drawn, after the ownership was stored
    // above. Unlocking another skin leaves the offer as it is.
    if (skinId == m_currentPopupSkin) FindLockedSkin();
}

void PlayerDataSetter::SetCurrentPopupSkinUnlocked() {
    DataController::Instance->SetSkinUnlock(m_currentPopupSkin, true);
}

bool PlayerDataSetter::IsSkinUnlocked(int skinId) { return DataController::IsSkinOwned(skinId); }

void PlayerDataSetter::AssignPlayerSkin() {
    if (!OutOfSkin()) AssignPlayerSkin(m_currentPopupSkin);
}

void PlayerDataSetter::AssignPlayerSkin(int skinId) {
    // Recorded before the mesh check, so the id is kept even when there is no model to put it on.
    m_currentPlayerSkin = skinId;
    if (!m_playerMesh) return DebugLogger::LogError("No player skinned mesh found");
    AssignSkin(m_playerMesh, skinId);
}

void PlayerDataSetter::AssignSkin(const ShopData& shopData) { AssignSkin(m_playerMesh, shopData); }

void PlayerDataSetter::AssignSkin(Ref<JointedMeshView> renderer, int skinId) {
    AssignSkin(renderer, Table().shopItemData.at(skinId));
}

void PlayerDataSetter::AssignSkin(Ref<JointedMeshView> renderer, const ShopData& shopData, bool assignWings) {
    AssignModel(renderer, shopData);
    const Object* model = renderer ? renderer->Self().Parent() : nullptr;
    if (assignWings && model) AssignWings(model->FindInChildren<WingScript>(), shopData);
}

void PlayerDataSetter::AssignModel(Ref<JointedMeshView> renderer, int skinId) {
    AssignModel(renderer, Table().shopItemData.at(skinId));
}

void PlayerDataSetter::AssignModel(Ref<JointedMeshView> renderer, const ShopData& shopData) {
    if (!renderer) return;
    // An entry without a mesh or without materials leaves what the model already wears.
    if (shopData.m_mesh) renderer->m_mesh = shopData.m_mesh;
    if (shopData.m_materials) renderer->m_material = *shopData.m_materials;
}

void PlayerDataSetter::AssignWings(Ref<WingScript> wings, int skinId) {
    AssignWings(wings, Table().shopItemData.at(skinId));
}

void PlayerDataSetter::AssignWings(Ref<WingScript> wings, const ShopData& shopData) {
    if (!wings) return;
    // Comes before the early return, so that a change to a skin without wings also removes the old
    // effect, and before Spawn overwrites m_particle, the handle needed to destroy it.
    AssignWingsParticle(wings);
    wings->Self().SetActive(shopData.m_wings.has_value());
    if (!shopData.m_wings) return;
    const SO_WingsData& data = *shopData.m_wings;
    MeshView& renderer = *wings->m_wingRenderer;
    renderer.m_mesh = data.m_mesh;
    renderer.Self().SetLocalScale(data.m_overrideScale);
    if (data.m_materials) renderer.m_material = *data.m_materials;
    if (data.m_particle) wings->m_particle = wings->Self().Spawn(data.m_particle);
}

void PlayerDataSetter::AssignWingsParticle(Ref<WingScript> wings) {
    // The field is cleared before the effect is destroyed, so a repeated call finds nothing to
    // remove.
    if (wings && wings->m_particle) std::exchange(wings->m_particle, nullptr)->Destroy();
}

}  // namespace kv
