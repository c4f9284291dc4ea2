#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/geometry.h"

namespace kv {

class BrainrotLook;
class Camera;
namespace ui {
class WorldLabel;
}

/// Keeps the brainrots' labels, and the names given to it, from covering one another. Each frame the nearest keeps all
/// of its lines, a brainrot further away that would cover another's keeps only its price, and one whose price would
/// cover too fades out, as does a name.
class LabelSpacing : public Component {
public:
    enum class Lines { None, Price, All };

    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kMarginPixels = 4;
    /// The further gap kept between stacks while choosing, so that moving ones are told apart in time.
    static constexpr float kLeadPixels = 40;
    /// How much nearer another brainrot must come to take the room of one whose lines all show.
    static constexpr float kKeepMetres = 2;

    /// Where the running labels of a look would cover the screen, seen by that camera; empty when none is seen.
    static ui::Rect Footprint(const BrainrotLook& look, const Camera& camera, Lines lines);

    /// Every look whose labels are running; a look joins and leaves by itself.
    static void Join(BrainrotLook& look);
    static void Leave(BrainrotLook& look);
    /// Another label to keep apart from the rest, such as a character's name. It takes its turn by distance, like a
    /// brainrot's lines, and fades out when a nearer one needs its room.
    static void Space(ui::WorldLabel& label);

    /// Chooses the lines for what the main camera sees. With `fade`, lines fade over `kFadeSeconds` and wait for room;
    /// without, they show or hide at once.
    void Arrange(bool fade = false);

private:
    void OnLateFrame() override { Arrange(true); }
};

}  // namespace kv
