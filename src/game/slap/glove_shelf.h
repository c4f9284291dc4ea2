#pragma once

#include "engine/character/character_detector.h"
#include "game/slap/glove_ability.h"
#include "game/slap/tutorial_step.h"

namespace kv {

namespace ui {
class WorldLabel;
}

/// The name panel over a shelf.
class DisplayInfo : public Component {
public:
    Ref<ui::WorldLabel> m_name;
    Ref<ui::WorldLabel> m_description;

    void SetName(std::string_view text);
    void SetDes(std::string_view text);
};

/// Shows a glove that the player does not own yet, and vanishes once it is unlocked.
class GloveShelf : public Component {
public:
    Ref<GloveAbility> m_ability;  ///< an inactive sample
    Ref<Object> m_gloveMesh;
    Ref<Object> stick;  ///< the stand under a glove; a weapon has none
    Ref<Object> particleGloveParent;
    Ref<Outline> outlinable;
    Ref<Object> m_adIcon;
    Event<> m_buySucess;

    bool IsUnlocked() const { return m_unlocked; }
    void SetGloveData(GloveAbility& ability, int gloveIndex);
    void SetInfoData(DisplayInfo& info);
    void SetUnlockState(bool unlocked);

    /// The player has stepped on the plate: offers the glove for a rewarded ad.
    void AttemptAssignData(SlapAction& player);
    /// The shelf has been tapped: offers the glove in the screen's buy popup, on the same terms as the plate.
    void OfferInPopup();
    /// Stores the glove as owned and current, and puts it on the player.
    void UnlockGlove(bool isFromHideSameShelf);
    /// Puts a copy of the glove on any character that does not wear it already, owned or not.
    void AssignDataToPlayer(SlapAction& wearer) const;

private:
    bool IsOnOffer() const;
    void OnAdWatched();

    int m_abilityIndex = 0;
    bool m_unlocked = false;
    Ref<SlapAction> m_player;
};

/// The pressure plate in front of a shelf.
class GloveSelectorPlate : public CharacterDetector {
public:
    Ref<GloveShelf> m_shelf;

private:
    void ProcessEnterAction(CharacterActor& actor) override;
};

/// Marks one plate as the chosen one.
class PlateManager : public Component {
public:
    static inline Ref<PlateManager> m_instance;

    Material m_selectedMat, m_unselectedMat;

    void SetCurrentPlate(GloveSelectorPlate& plate);

private:
    void OnCreate() override { ClaimInstance(m_instance); }

    Ref<GloveSelectorPlate> m_currentPlate;
};

/// Stocks a scene's shelves, and puts the current glove on the player. As a tutorial step it waits for an unlock,
/// and is done at once when no shelf is left to pick from.
class ShelfManager : public TutorialStep {
public:
    static inline Ref<ShelfManager> Instance;

    std::vector<Ref<GloveShelf>> m_shelves;      ///< they go round the gloves in order
    std::vector<Ref<GloveAbility>> m_abilities;  ///< inactive samples, spawned from the glove table in its order
    Prefab m_infoPrefab;                         ///< a `DisplayInfo` for each shelf; optional
    Ref<SlapAction> playerSlapAcion;             ///< optional

    /// Unlocks the glove of that name.
    void BuyGlove(const std::string& abilityName);
    /// Unlocks the other shelves of the same glove.
    void HideSameShelf(const GloveShelf& curShelf);
    bool HasAbilityUnlocked(const GloveAbility& ability) const;
    /// Whether a shelf in the scene still offers a glove that the player does not own.
    bool HasShelfOnShow() const;

    void TutorSetup() override;
    void TutorDone() override;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Gives the character the glove of one of these shelves.
void GiveRandomGlove(SlapAction& wearer, const std::vector<Ref<GloveShelf>>& shelves);

}  // namespace kv
