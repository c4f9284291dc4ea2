#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/graphics.h"
#include "game/foundation/base_popup.h"
#include "game/foundation/enums.h"

namespace kv {

namespace ui {
class ScrollView;
class TextField;
}  // namespace ui
struct Rebirth;

/// Names the player's base, on the first visit.
class RenamePopup : public BasePopup {
public:
    Ref<ButtonEffectLogic> buttonSubmit;
    Ref<ui::TextField> tmpInputField;

private:
    void OnCreate() override;
    void Submit();
};

/// Offers cash for an ad, when a purchase has failed for the lack of it.
class FreeMoneyPopup : public BasePopup {
public:
    Ref<ButtonEffectLogic> buttonReward;
    Ref<ui::Label> _textReward;

    void Show() override;

private:
    void OnCreate() override;
    void Reward_ClaimCoin();

    int64_t reward = 0;
};

/// One kind of brainrot in the collection: a black shape until it has been owned in the mutation shown.
class Collection_BrainrotItem : public Component {
public:
    Ref<ui::Label> nameItemText, rarityText, mutationText;
    Ref<ui::Picture> itemImage;

    void Init(int id, Brainrot_Mutation mutation);
    void RefreshDisplay(Brainrot_Mutation mutation);
    /// Lights the picture as owned.
    void Owned() { itemImage->SetColor(kWhite); }

private:
    int _id = 0;
};

/// Every brainrot, on one tab a mutation.
class CollectionPopup : public BasePopup {
public:
    Prefab brainrotItem;             ///< has a `Collection_BrainrotItem` on its root
    Ref<ui::ScrollView> scrollRect;  ///< the rows' parent
    std::array<Ref<ButtonEffectLogic>, kMutationCount> mutationButton;
    Ref<Object> m_tabMark;  ///< moves to the tab that is shown

    /// That pair has joined the collection.
    void UpdateCollection(int id, Brainrot_Mutation mutation);

private:
    void OnCreate() override;
    void OnChangeMutationCollection(Brainrot_Mutation mutation);

    std::vector<Ref<Collection_BrainrotItem>> _brainRotItems;  ///< by id
    Brainrot_Mutation _mutationIndex = Brainrot_Mutation::Default;
};

/// A brainrot that the next rebirth asks for.
class Rebirth_BrainrotItem : public Component {
public:
    Ref<ui::Label> nameItemText;
    Ref<ui::Picture> itemImage;
    Ref<Object> tick;

    void Show(int id, bool seated);
};

/// What the next rebirth needs and gives, and the button that performs it.
class RebirthPopup : public BasePopup {
public:
    Ref<ButtonEffectLogic> buttonReborn;
    Ref<ui::Graphic> rebornButtonImage;
    std::array<Color, 2> rebornColor;  ///< not possible, possible
    Ref<ui::Label> coinText;
    Ref<ui::Fillable> moneyBarFiller;
    std::array<Ref<ui::Label>, 3> baseItemText;  ///< multiplier gain, start cash, lock time gain
    Prefab rebirthBrainrotItem;                  ///< has a `Rebirth_BrainrotItem` on its root
    Ref<Object> brainrotItemParent;
    Ref<Object> m_offer;    ///< holds the needs and gains
    Ref<Object> m_allDone;  ///< shown in its place after the last rebirth

    /// The row of the next rebirth, or null after the last.
    static const Rebirth* NextRebirth();
    /// The player has more than its cash, and its brainrots in the base.
    static bool CanReborn();

    void Show() override;
    /// Performs the next rebirth, earned or not.
    void DEV_REBORN();

private:
    void OnCreate() override;
    void CheckRebirth();
    void ShowNeeds(const Rebirth& next);
    void Reborn();

    std::vector<Ref<Rebirth_BrainrotItem>> _brainrotItems;
};

}  // namespace kv
