#pragma once

#include <vector>

#include "game/foundation/base_popup.h"

namespace kv {

/// One language of the list.
class LanguageButton : public Component {
public:
    Ref<ButtonEffectLogic> langButton;
    Ref<Object> tick;

    void Init(int index, bool selected);
    void Button_Click();
    void SelectThis() { tick->SetActive(true); }
    void UnselectThis() { tick->SetActive(false); }

private:
    int langIndex = 0;
};

/// The list of languages. The choice lasts until the app is closed.
class LanguagePopup : public BasePopup {
public:
    Ref<ButtonEffectLogic> button_OK;
    std::vector<Ref<LanguageButton>> list_button_language;  ///< in the order of the languages

    void OnSelectedLanguage(int index);

private:
    void OnStart() override;
    void Init();

    int language_index = 0;
};

}  // namespace kv
