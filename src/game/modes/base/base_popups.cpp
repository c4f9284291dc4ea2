/*
 * Runs the popups of the base mode: naming the base, cash for an ad, the collection, and the
 * rebirth. Each `OnCreate` calls the base class first and then ties its buttons to handlers. The
 * submit, reward and rebirth buttons test `isShow` before they act, so a press that arrives while
 * the popup is closed changes nothing. The rebirth popup keeps no state of its own about progress:
 * it works out cash, needs and the next row afresh when it is shown and after each press.
 */
#include "game/modes/base/base_popups.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/button_effect_logic.h"
#include "game/foundation/consts.h"
#include "game/foundation/data_controller.h"
#include "game/foundation/utils.h"
#include "game/modes/base/base_manager.h"
#include "game/modes/base/brainrot_look.h"
#include "game/modes/base/brainrot_tutorial.h"
#include "game/modes/base/player.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {

namespace {

// Added to the value of the base, so a base valued at 0 is still offered 5000, and one valued at
// 12000 gets 17000.
constexpr int64_t kLeastFreeMoney = 5000;

std::string Dollars(int64_t money) { return Utils::FormatPriceText(money, TypeTextDisplayBrainRot::Price); }

// An id is an index into the data table, so the -1 of an empty slot must not reach this.
const Brainrot& KindOf(int id) { return DataController::Instance->brainrotData.brainrots.at(id); }

// `lit` means owned in the collection, and seated in the base in the rebirth list.
void ShowIcon(ui::Picture& image, int id, Brainrot_Mutation mutation, bool lit) {
    image.m_sprite = DataController::Instance->Data_GetBrainRotIcon(id, mutation);
    Utils::SetNativeImage(image, Consts::sizeIconRebirth, 1);
    image.SetColor(lit ? kWhite : kBlack);
}

}  // namespace

void RenamePopup::OnCreate() {
    BasePopup::OnCreate();
    // The button and the field's own submit event both end in `Submit`; its `isShow` test turns
    // away a repeat once the popup has closed.
    buttonSubmit->onClick.Listen(*this, &RenamePopup::Submit);
    tmpInputField->onSubmit.Listen(*this, &RenamePopup::Submit);
}

void RenamePopup::Submit() {
    if (!isShow) return;
    PrefData::User_Name.Set(tmpInputField->Text());
    Player::Instance->Base().ChangeBaseName(tmpInputField->Text());
    // On a first run the game manager shows this popup in place of checking the tutorial list, so
    // the tutorial has to be started from here.
    BrainrotTutorialManager::Instance->TutorialFirstOpen();
    Hide();
}

void FreeMoneyPopup::OnCreate() {
    BasePopup::OnCreate();
    buttonReward->onClick.Listen(*this, [this] {
        if (!isShow) return;
        // The press itself pays nothing: the cash comes through `Reward_ClaimCoin`, which the
        // adapter receives as a callback.
        AdsAdapter::Instance->ShowRewardedVideo(AdPlacement::rw_brainrot_free_money,
                                                {*this, &FreeMoneyPopup::Reward_ClaimCoin});
    });
}

void FreeMoneyPopup::Show() {
    BasePopup::Show();
    // Worked out once on showing, so that the sum paid matches the label even if the base changes
    // while the ad runs.
    reward = Player::Instance->Base().GetValueBase() + kLeastFreeMoney;
    _textReward->SetText(Dollars(reward));
}

void FreeMoneyPopup::Reward_ClaimCoin() {
    Hide();
    Player::Instance->CollectMoney(reward);
}

void Collection_BrainrotItem::Init(int id, Brainrot_Mutation mutation) {
    // `RefreshDisplay` below reads `_id`, so it has to be set first. The name and rarity depend on
    // the kind alone and are not touched again on a change of tab.
    _id = id;
    const Brainrot& kind = KindOf(id);
    nameItemText->SetText(kind.brainrotName);
    rarityText->SetText(RarityText(kind.brainrotRarity));
    rarityText->SetColor(TextColorOf(kind.brainrotRarity));
    rarityText->m_style.outlineColor = TextRimOf(kind.brainrotRarity);
    RefreshDisplay(mutation);
}

void Collection_BrainrotItem::RefreshDisplay(Brainrot_Mutation mutation) {
    ShowIcon(*itemImage, _id, mutation, DataController::Instance->User_HadBrainRotMutation(_id, mutation));
    mutationText->SetText(NameOf(mutation));
    mutationText->SetColor(TextColorOf(mutation));
}

void CollectionPopup::OnCreate() {
    BasePopup::OnCreate();
    // Rows are made in id order, because `UpdateCollection` uses the id as the index of the row.
    for (int id = 0; id < std::ssize(DataController::Instance->brainrotData.brainrots); ++id) {
        _brainRotItems.emplace_back(scrollRect->Self().Spawn(brainrotItem).Get<Collection_BrainrotItem>())
            ->Init(id, _mutationIndex);
    }
    for (int tab = 0; tab < kMutationCount; ++tab) {
        // `tab` is captured by value, since the loop is long over when the button is pressed. The
        // buttons have to stand in the order of the enum.
        mutationButton[tab]->onClick.Listen(*this, [this, tab] { OnChangeMutationCollection(Brainrot_Mutation(tab)); });
    }
}

void CollectionPopup::OnChangeMutationCollection(Brainrot_Mutation mutation) {
    // The exchange stores the new tab and returns the old one, so pressing the open tab leaves
    // here without losing the scroll position.
    if (std::exchange(_mutationIndex, mutation) == mutation) return;
    scrollRect->ScrollToTop();
    m_tabMark->SetParent(&mutationButton[int(mutation)]->Self(), Keep::LocalPose);
    for (const Ref<Collection_BrainrotItem>& item : _brainRotItems) item->RefreshDisplay(mutation);
}

void CollectionPopup::UpdateCollection(int id, Brainrot_Mutation mutation) {
    // Before `OnCreate` there are no rows, and it reads ownership itself when it makes them. A
    // pair on another tab is read when that tab is opened.
    if (mutation == _mutationIndex && !_brainRotItems.empty()) _brainRotItems.at(id)->RefreshDisplay(mutation);
}

void Rebirth_BrainrotItem::Show(int id, bool seated) {
    Self().SetActive(true);
    nameItemText->SetText(KindOf(id).brainrotName);
    ShowIcon(*itemImage, id, Brainrot_Mutation::Default, seated);
    tick->SetActive(seated);
}

const Rebirth* RebirthPopup::NextRebirth() {
    const std::vector<Rebirth>& rows = DataController::Instance->rebirthData.rebirths;
    const int done = DataController::UserRebirth.Get();
    // The count of rebirths done is the index of the current row, so row 0 is never offered. With
    // 5 rows, 3 done gives row 4, and 4 done gives null. An empty table gives null too, because
    // `ssize` is signed.
    return done >= 0 && done < std::ssize(rows) - 1 ? &rows[done + 1] : nullptr;
}

bool RebirthPopup::CanReborn() {
    const Rebirth* next = NextRebirth();
    const auto isSeated = [](int id) { return Player::Instance->Base().CheckBrainRotID(id); };
    // The test for null comes first, as the rest reads the row. Cash equal to the need is not
    // enough: for 1000, 1000 fails and 1001 passes.
    return next && DataController::UserMoney.Get() > next->moneyRequired &&
           std::ranges::all_of(next->brainRotRequired, isSeated);
}

void RebirthPopup::OnCreate() {
    BasePopup::OnCreate();
    buttonReborn->onClick.Listen(*this, &RebirthPopup::Reborn);
}

void RebirthPopup::Show() {
    BasePopup::Show();
    CheckRebirth();
}

void RebirthPopup::CheckRebirth() {
    const Rebirth* next = NextRebirth();
    m_offer->SetActive(next != nullptr);
    m_allDone->SetActive(!next);
    // Set before the return below, so that the button also takes the "not possible" colour after
    // the last rebirth.
    rebornButtonImage->SetColor(rebornColor[CanReborn()]);
    if (!next) return;

    ShowNeeds(*next);
    baseItemText[0]->SetText(Format("+ x{0}", Services::Get().device.GetCulture().Number(next->multiMoneyBonus)));
    baseItemText[1]->SetText(Dollars(next->startMoney));
    baseItemText[2]->SetText(Format("+{0}s", next->timeBaseLockBonus));
}

void RebirthPopup::ShowNeeds(const Rebirth& next) {
    const int64_t cash = DataController::UserMoney.Get();
    coinText->SetText(Dollars(cash) + " / " + Dollars(next.moneyRequired));
    // Divided as floats, since 500 of 1000 would be 0 in integers instead of 0.5.
    moneyBarFiller->SetFill(float(cash) / float(next.moneyRequired));

    // Rows are reused between calls and only ever added. Going from 2 needs to 3 spawns one; going
    // back to 2 leaves the third hidden by the loop below.
    while (_brainrotItems.size() < next.brainRotRequired.size()) {
        _brainrotItems.emplace_back(brainrotItemParent->Spawn(rebirthBrainrotItem).Get<Rebirth_BrainrotItem>());
    }
    for (const Ref<Rebirth_BrainrotItem>& item : _brainrotItems) item->Self().SetActive(false);
    for (size_t row = 0; const int id : next.brainRotRequired) {
        _brainrotItems[row++]->Show(id, Player::Instance->Base().CheckBrainRotID(id));
    }
}

void RebirthPopup::Reborn() {
    // The game goes on behind the popup, so a brainrot may have been stolen since it opened.
    if (isShow && CanReborn()) DEV_REBORN();
    // Runs whether or not the rebirth took place: a refused press brings the shown needs up to
    // date, and a successful one moves on to the next row.
    CheckRebirth();
}

void RebirthPopup::DEV_REBORN() {
    // `Reborn` has tested cash and brainrots before coming here; this only keeps the count from
    // running past the table.
    if (!NextRebirth()) return;
    Player::Instance->PlayerRebirth();
    AudioManager::Instance->WinSound();
    Hide();
}

}  // namespace kv
