/*
 * Lists the costumes in the store and puts the chosen one on the player. A costume's id is its
 * index in the shop data, shared by the page, the stored choice and the assigner. Choosing one
 * stores the id and then goes through `BrainrotSkinAssigner` to the component that swaps the
 * bodies; an unlock reaches the assigner by a signal instead.
 */
#include "game/modes/base/shops/brainrot_skins.h"

#include "engine/animation/animator.h"
#include "engine/character/character_actor.h"
#include "engine/render/mesh_view.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/data_controller.h"
#include "game/modes/base/player.h"
#include "game/weapons/character_info_holder.h"

namespace kv {
namespace {

const std::vector<BrainrotShopData>& Costumes() {
    return DataController::Instance->brainrotShopData.m_brainrotShopData;
}

}  // namespace

void BrainrotShopItemButton::SetBuyState(int index) { isBought = DataController::IsBrainrotSkinOwned(index); }

void BrainrotShopPopup::OnCreate() {
    if (ClaimInstance(Instance)) BaseShopPopup::OnCreate();
}

void BrainrotShopPopup::OnStart() {
    InitList();
    const BrainrotShopData& worn = Costumes()[GetCurrentSkin()];
    PreviewSkin(GetCurrentSkin(), worn.itemType, worn.m_shopIcon, true, BaseShopItemButton::kPreviewScale);
    // Not before now: a cell whose ads were watched on an earlier visit reports them as it is made.
    BaseShopItemButton::unlockedByAds.Listen(*this, &BrainrotShopPopup::Celebrate);
}

void BrainrotShopPopup::InitList() {
    for (int id = 0; id < std::ssize(Costumes()); ++id) {
        DataController::Instance->AddBrainrotSkin(AssignItem(id, Costumes()[id]));
    }
}

int BrainrotShopPopup::GetCurrentSkin() const { return DataController::UserCurBrainrotSkin.Get(); }

void BrainrotShopPopup::AssignSkin(int itemID) {
    DataController::UserCurBrainrotSkin.Set(itemID);
    BrainrotSkinAssigner::Instance->AssignBrainrotSkin(itemID);
}

void BrainrotShopPopup::Celebrate() {
    Player::Instance->BuySuccessParticle();
    AudioManager::Instance->PlayShot(AudioManager::Instance->clips.boughtSound);
}

// Takes off the old costume first, then either shows the character's own body or spawns the new
// costume. An entry without a prefab means the own body.
void BrainrotSkinComponent::AssignBrainrotSkin(const BrainrotShopData& entry) {
    CharacterInfoHolder& holder = *m_infoHolder;
    if (m_currentSkin) {
        // Must come before the costume is destroyed, since the mesh to strike off is looked up
        // inside it.
        std::erase(holder.m_trimmings, Ref<Component>(m_currentSkin->GetInChildren<MeshView>()));
        std::exchange(m_currentSkin, nullptr)->Destroy();
    }
    const bool worn = bool(entry.m_brainrotSkin);
    SetEnabled(worn);
    m_playerWingsScript->SetActive(!worn);
    m_playerSkinnedMesh->SetActive(!worn);
    // Set before the early return, so that the holder never keeps pointing at the costume just
    // destroyed.
    holder.m_skin = m_playerSkinnedMesh;
    if (!worn) return;

    m_currentSkin = m_graphicsParent->Spawn(entry.m_brainrotSkin, entry.m_offset);
    m_skinAnim = m_currentSkin->GetInChildren<Animator>();
    // The costume is the body now, to the cloak and the medusa too.
    holder.m_skin = m_currentSkin;
    holder.m_trimmings.emplace_back(m_currentSkin->GetInChildren<MeshView>());
    // Applies the holder's present graphic state again, now that its skin and trimmings are those
    // of the new costume.
    holder.SetGraphicState(holder.m_graphicObject->IsEnabled());
}

void BrainrotSkinComponent::OnFrame() {
    if (m_skinAnim) m_skinAnim->SetFloat("PlanarSpeed", Length(m_infoHolder->m_characterActor->PlanarVelocity()));
}

void BrainrotSkinAssigner::OnCreate() {
    // Only the component that claims the instance listens for unlocks.
    if (ClaimInstance(Instance))
        AdUnlocks::brainrotSkinUnlocked.Listen(*this, &BrainrotSkinAssigner::AssignBrainrotSkin);
}

void BrainrotSkinAssigner::OnStart() { AssignBrainrotSkin(DataController::UserCurBrainrotSkin.Get()); }

// Dresses the player without writing the stored choice, which `BrainrotShopPopup::AssignSkin` does
// itself. An id outside the list throws from `at`.
void BrainrotSkinAssigner::AssignBrainrotSkin(int id) { m_player->AssignBrainrotSkin(Costumes().at(id)); }

}  // namespace kv
