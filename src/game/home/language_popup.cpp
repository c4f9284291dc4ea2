/*
 * Fills the language list and moves its tick. A tapped button ticks itself, then reports its index
 * to the popup through the hub; the popup unticks the former choice and hands the new one to
 * DataController.
 */
#include "game/home/language_popup.h"

#include "game/foundation/data_controller.h"
#include "game/home/home_ui_controller.h"

namespace kv {

void LanguageButton::Init(int index, bool selected) {
    langIndex = index;
    tick->SetActive(selected);
    langButton->onClick.Listen(*this, &LanguageButton::Button_Click);
}

void LanguageButton::Button_Click() {
    SelectThis();
    HomeUIController::Instance->languagePopup->OnSelectedLanguage(langIndex);
}

void LanguagePopup::OnStart() {
    AfterReal(0.1f, [this] { Init(); });
}

void LanguagePopup::Init() {
    language_index = DataController::LanguageIndex.Get();
    for (int i = 0; i < std::ssize(list_button_language); ++i) list_button_language[i]->Init(i, i == language_index);
    button_OK->onClick.Listen(*this, &LanguagePopup::Hide);
}

void LanguagePopup::OnSelectedLanguage(int index) {
    // Without this return, a tap on the language already chosen would clear its own tick.
    if (index == language_index) return;
    list_button_language[language_index]->UnselectThis();
    language_index = index;
    DataController::OnChangeLanguage(index);
}

}  // namespace kv
