#pragma once

#include "engine/ui/graphics.h"

namespace kv {

/// The two overlays that hide a change of scene: a loading bar and a plain fade. Reached through the hub.
class UILoading : public Component {
public:
    Ref<Object> bgPlay;
    Ref<ui::Fillable> process;
    Ref<ui::Graphic> loadingFadeImage;
    float loadingHalfDuration = 0.4f;  ///< seconds
    Event<int> onPlayLoading;          ///< the bar starts to fill for that game id, or for -1 on the way home

    /// Each ignores a call while its overlay is running.
    void ShowPlayLoading(int gameId, Callback<> whenFull, bool autoHide);
    void ShowFade(Callback<> whenOpaque, bool autoHide);
    void HidePlayLoading();
    void HideFade();
    /// Counts both overlays as ended, and leaves what they show.
    void Hide() { _isLoadingPlayGame = _isLoading = false; }

private:
    bool _isLoadingPlayGame = false;
    bool _isLoading = false;
};

}  // namespace kv
