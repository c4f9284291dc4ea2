#pragma once

#include "engine/core/roster.h"
#include "engine/core/system.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_router.h"

namespace kv {
struct View;
}

namespace kv::ui {

class HoldButton;
class WorldLabel;

/// The UI of one run: it routes the input and draws over the scene. For the UI's own use.
class Stage : public System {
public:
    Stage();
    ~Stage() override;

    Roster<Canvas> canvases;
    Roster<WorldLabel> worldLabels;
    Roster<HoldButton> holdButtons;
    PointerRouter router;

    const DrawList& ListScreen();
    const DrawList& ListWorld(const View& view);

private:
    DrawList m_list;
};

}  // namespace kv::ui
