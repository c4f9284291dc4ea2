/*
 * Builds the costume shop list by reusing creatures from the brainrot roster as skins.
 * CostumeTable looks up each listed id, renders its icon and stores a function that dresses an
 * object as that creature. The dressed creature carries a WalkWhileMoving, which picks its
 * animation from the speed its animator reports.
 */
#include "content/tables/costume_table.h"

#include "content/art/skins.h"
#include "content/tables/brainrot_table.h"
#include "engine/animation/animator.h"
#include "engine/render/icon.h"
#include "engine/render/mesh_view.h"

namespace kv {
namespace {

struct Costume {
    int brainrot;  ///< the id of the one it looks like
    int ads;
};
// The ids are positions in BrainrotKinds(), so they have to follow any reordering there.
constexpr Costume kCostumes[] = {{2, 1}, {4, 1}, {9, 1}, {11, 2}, {13, 2}, {17, 2}, {18, 3}, {23, 3}, {29, 3}};

/// Has a creature walk for as long as its wearer moves.
class WalkWhileMoving : public Component {
    void OnFrame() override {
        auto& animator = Get<Animator>();
        const float speed = animator.GetFloat("PlanarSpeed");
        const char* state = speed > 0.5f ? "Moving" : "Idle";
        // Fades only when the state changes; starting a new fade each frame would keep the
        // animation from getting going.
        if (!animator.IsPlaying(state)) animator.CrossFade(state, 0.1f);
        // Steps quicken with speed: at 5 the animation plays 1.5 times as fast.
        animator.m_speed = 1 + speed / 10;
    }
};

}  // namespace

SO_BrainrotShopData CostumeTable() {
    SO_BrainrotShopData table;
    BrainrotShopData& none = table.m_brainrotShopData.emplace_back();
    none.name = "No costume";
    none.icon = none.m_shopIcon = RenderIcon(Skins().front().mesh);

    for (const Costume& costume : kCostumes) {
        const BrainrotKind& kind = BrainrotKinds()[costume.brainrot];
        const MeshPtr body = kind.body();
        BrainrotShopData& entry = table.m_brainrotShopData.emplace_back();
        entry.name = kind.name;
        entry.icon = entry.m_shopIcon = RenderIcon(body, {.size = {256, 256}});
        entry.itemType = ShopItemType::Ads;
        entry.m_adsAmount = costume.ads;
        entry.m_brainrotSkin = [body, gait = kind.gait](Object& root) {
            constexpr float kHeight = 1.9f;
            // Scales the creature so that its top stands 1.9 above its origin, whatever its
            // modelled size: a top at 3.8 gives a scale of 0.5. The mesh must reach above its
            // origin.
            root.SetLocalScale(kHeight / body->LocalBounds().max.y);
            AddCreature(root, body, gait).Self().Add<WalkWhileMoving>();
        };
    }
    return table;
}

}  // namespace kv
