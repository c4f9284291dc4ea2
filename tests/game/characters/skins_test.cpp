/*
 * Checks how the stored skin choice reaches the character models and how unlocking skins moves the
 * offer on. The fixture first spawns a DataController holding the skin table, since the table is
 * read through its Instance. Tests add tagged characters, then call Start to create the setter and
 * let two frames pass. Stored preferences carry the chosen and owned skins from one call to the
 * next.
 */
#include "content/art/character_model.h"
#include "content/tables/skin_table.h"
#include "engine/character/character_actor.h"
#include "game/characters/player_data_setter.h"
#include "game/characters/wing_script.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/tags.h"
#include "support/services_test.h"

namespace kv {
namespace {

class SkinApplier : public ServicesTest {
protected:
    SkinApplier() {
        Spawn([](Object& data) { data.Add<DataController>().shopData = SkinTable(); });
    }

    static const SO_ShopData& Table() { return DataController::Instance->shopData; }
    static CharacterModel AddCharacter(const char* tag) {
        Object& root = NewObject(tag);
        root.tag = tag;
        CharacterActor::AddTo(root);
        return AddCharacterModel(root);
    }
    PlayerDataSetter& Start() {
        auto& setter = NewObject("Skins").Add<PlayerDataSetter>();
        Frames(2);
        return setter;
    }
};

TEST_F(SkinApplier, ThePlayerWearsTheStoredSkinAndAThirdOfTheBotsGetWings) {
    DataController::UserCurSkin.Set(4);
    const CharacterModel player = AddCharacter(tags::kPlayer);
    std::vector<CharacterModel> bots;
    for (int i = 0; i < 11; ++i) bots.push_back(AddCharacter(tags::kBot));
    // Bot 1 is inactive but still counts as one of the bots that get wings.
    bots[1].root.Parent()->SetActive(false);
    Start();
    EXPECT_EQ(player.body.m_mesh, Table().shopItemData[4].m_mesh);
    // Eleven bots give 11 / 3 = 3 pairs of wings after rounding down. Only the wings' own switch
    // is read, because the wings of bot 1 sit under an inactive parent.
    for (size_t i = 0; i < bots.size(); ++i) EXPECT_EQ(bots[i].wings.Self().IsActiveSelf(), i < 3) << i;
}

TEST_F(SkinApplier, WingsAndTheirSparklesComeAndGoWithTheSkin) {
    const CharacterModel player = AddCharacter(tags::kPlayer);
    PlayerDataSetter& setter = Start();
    const int plainObjects = m_engine->CountObjects();
    setter.AssignPlayerSkin(Table().m_wingeds[0]);
    PlayerDataSetter::AssignWings(player.wings, Table().m_wingeds[1]);
    Frames();
    EXPECT_TRUE(player.wings.Self().IsActive());
    EXPECT_EQ(player.wings.m_wingRenderer->m_mesh, Table().shopItemData[Table().m_wingeds[1]].m_wings->m_mesh);
    // Two wing changes leave a single extra object, so the second set of sparkles replaced the
    // first instead of joining it.
    EXPECT_EQ(m_engine->CountObjects(), plainObjects + 1);

    setter.AssignPlayerSkin(1);
    Frames();
    EXPECT_FALSE(player.wings.Self().IsActive());
    EXPECT_EQ(m_engine->CountObjects(), plainObjects);
}

TEST_F(SkinApplier, OnlyUnlockingTheOfferedSkinMovesTheOfferOnUntilNoneIsLeft) {
    const CharacterModel player = AddCharacter(tags::kPlayer);
    PlayerDataSetter& setter = Start();
    std::vector<int> offers;
    setter.m_onLockedSkinFound.Listen(setter, [&](int id) { offers.push_back(id); });
    // Picks a skin that is certainly not the offered one: 2 if the offer is 1, otherwise 1.
    const int offered = setter.FindLockedSkin(), other = offered == 1 ? 2 : 1;
    setter.UnlockSkin(other);
    EXPECT_EQ(offers, std::vector{offered});
    EXPECT_EQ(PrefData::UserCurSkin.Get(), other);
    EXPECT_EQ(player.body.m_mesh, Table().shopItemData[other].m_mesh);

    // The cap of 20 ends the loop even if the offers never run out, and the assertion after it
    // then reports that.
    for (int i = 0; i < 20 && !setter.OutOfSkin(); ++i) setter.UnlockPopupSkin();
    ASSERT_TRUE(setter.OutOfSkin());
    // Two skins are never offered: the one owned from the start and the one unlocked directly
    // above.
    EXPECT_EQ(offers.size(), Table().shopItemData.size() - 2);

    const std::string owned = PrefData::UserSkinList.Get();
    setter.UnlockPopupSkin();
    // The table size is one past the last valid id, so this call must change nothing, just like
    // the other calls made once no skin is left.
    setter.UnlockSkin(int(Table().shopItemData.size()));
    setter.SetCurrentPopupSkinUnlocked();
    setter.AssignPlayerSkin();
    EXPECT_EQ(PrefData::UserSkinList.Get(), owned);
    EXPECT_EQ(PrefData::UserCurSkin.Get(), offers.back());
    EXPECT_EQ(setter.m_currentPlayerSkin, offers.back());
}

}  // namespace
}  // namespace kv
