/*
 * Wires the panel's four buttons to the layers of a scene. A press reaches two listeners: the
 * panel's own swaps the button's icons, and the toggler's flips the layer's alpha. Neither looks
 * at the other, so both must start from "shown" to stay in step.
 */
#include "game/home/cheat_popup.h"

namespace kv {
namespace {

// The first icon's visibility is the only record of the button's state.
bool ShowsLayer(const ButtonEffectLogic& button) { return button.Self().Children()[0]->IsActiveSelf(); }

void DrawIcons(const ButtonEffectLogic& button, bool isLayerShown) {
    button.Self().Children()[0]->SetActive(isLayerShown);
    button.Self().Children()[1]->SetActive(!isLayerShown);
}

}  // namespace

void CheatPopup::OnCreate() {
    if (!ClaimInstance(m_instance)) return;
    BasePopup::OnCreate();
    for (const auto& button : {btnUITop, btnUIDeep, btnUICheat, btnUIProgress}) {
        button->onClick.Listen(*this, [button] { DrawIcons(*button, !ShowsLayer(*button)); });
    }
    // Hidden only after the buttons are wired and the instance is claimed, so that togglers can
    // find it.
    Self().SetActive(false);
}

void CheatPopup::ResetUIState() {
    for (const auto& button : {btnUITop, btnUIDeep, btnUICheat, btnUIProgress}) DrawIcons(*button, true);
}

void CheatToggler::OnCreate() {
    CheatPopup* panel = CheatPopup::m_instance.Get();
    if (!panel) return;
    Bind(*panel->btnUITop, m_topUI);
    Bind(*panel->btnUIDeep, m_deepUI);
    Bind(*panel->btnUICheat, m_cheatUI);
    Bind(*panel->btnUIProgress, m_progressUI);
    // The panel's icons may still stand as earlier presses left them.
    panel->ResetUIState();
}

void CheatToggler::Bind(ButtonEffectLogic& button, Ref<ui::Group> layer) {
    // Anything under 0.1 counts as hidden and goes to 1; a half-faded layer at 0.5 goes to 0.
    if (layer) button.onClick.Listen(*this, [layer] { layer->SetAlpha(layer->Alpha() < 0.1f ? 1.0f : 0.0f); });
}

void SecretCheatButton::OnCreate() {
    m_cheatTurner->onClick.Listen(
        *this, [this] { m_cheatMenu->Self().IsActiveSelf() ? m_cheatMenu->Hide() : m_cheatMenu->Show(); });
}

}  // namespace kv
