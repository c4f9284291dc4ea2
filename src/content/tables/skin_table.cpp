/*
 * Builds the character skin shop from the list of skins, with an item's index equal to its skin
 * id. For each skin SkinTable renders a full portrait and a close-up of the face, sets the price
 * in ads and files the id under winged or normal.
 */
#include "content/tables/skin_table.h"

#include "content/art/character_model.h"
#include "content/art/effects.h"
#include "content/art/skins.h"
#include "engine/render/icon.h"
#include "game/characters/wing_script.h"

namespace kv {
namespace {

/// Rewarded ads: the first few skins come cheap, and wings cost the most.
int AdsFor(int id) { return id == 0 ? 0 : Skins()[id].wings ? 3 : id <= 5 ? 1 : 2; }

Sprite Portrait(int id) {
    const auto waving = [id](Object& root) {
        const CharacterModel model = AddCharacterModel(root, id);
        model.wings.m_wingRenderer->m_mesh = Skins()[id].wings;
        model.wings.Self().SetActive(true);
        // A still icon needs a fixed pose, so the model is set to the very start of the wave.
        model.animator.Sample("Wave", 0);
    };
    return RenderIcon(waving, {.size = {256, 256}, .yaw = -14, .pitch = 6});
}

Sprite Face(const SkinArt& art) {
    // Works on its own copy of the shapes, so stripping all but the head and eyes leaves the
    // skin's mesh whole.
    std::vector<MeshShape> head = art.mesh->Shapes();
    std::erase_if(head, [](const MeshShape& shape) { return shape.bone != kHead && shape.bone != kEyes; });
    return RenderIcon(std::make_shared<const Mesh>(std::move(head)), {.size = {128, 128}, .yaw = -10, .pitch = 2});
}

}  // namespace

SO_ShopData SkinTable() {
    SO_ShopData table;
    for (int id = 0; id < int(Skins().size()); ++id) {
        const SkinArt& art = Skins()[id];
        ShopData& skin = table.shopItemData.emplace_back();
        skin.name = art.name;
        skin.icon = skin.m_shopIcon = Portrait(id);
        skin.itemType = id == 0 ? ShopItemType::None : ShopItemType::Ads;
        // Wings are tested before the position: without wings id 3 costs 1 ad and id 6 costs 2,
        // but with wings either costs 3. Skin 0 is free.
        skin.m_adsAmount = AdsFor(id);
        skin.m_raceIcon = Face(art);
        skin.m_mesh = art.mesh;
        (art.wings ? table.m_wingeds : table.m_normal).push_back(id);
        if (!art.wings) continue;
        // The colour is captured by value, so the stored function doesn't depend on `art` after
        // the loop.
        skin.m_wings = {.m_mesh = art.wings, .m_particle = [color = art.wingGlints](Object& glints) {
                            glints.Add<Particles>(effects::Sparkles(color, {1.9f, 0.8f, 0.4f}));
                        }};
    }
    return table;
}

}  // namespace kv
