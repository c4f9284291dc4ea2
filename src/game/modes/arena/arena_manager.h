#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/graphics.h"
#include "game/courses/mode_bases.h"
#include "game/modes/arena/tutorial.h"
#include "game/slap/slap_bots.h"

namespace kv {

class FreeLookInputSetter;
class GloveShelf;
class SkinZone;
class SlapReactor;

/// Runs the slap arena, which has no end: whoever falls off comes back in the waiting area, and the teleporter leads
/// in again. As a tutorial step it waits for the player to come back with more than two slaps.
class G5_AIManager : public TutorialStep {
public:
    static inline Ref<G5_AIManager> m_instance;

    Ref<PlayerRespawn> m_player;
    std::vector<Ref<SlapAIRespawn>> m_aiList;  ///< inactive until they are spawned
    std::vector<Vec3> m_respawnPos;            ///< in the arena
    Vec3 m_waitingArea{0};
    Ref<PlayerTeleporter> m_teleporter;
    std::vector<Ref<GloveShelf>> m_shelves;  ///< the bots' gloves come from these
    std::vector<Ref<SkinZone>> m_skinZones;
    Ref<FreeLookInputSetter> m_inputSetter;

    int Slaps() const { return m_slaps; }
    /// Stores and shows the new count.
    void AddSlaps(int amount);
    void AddOneSlap() { AddSlaps(1); }

    // Both are heard only near the player.
    void PlaySlapSound(const SlapReactor& reactor) const;
    void PlaySound(const Clip& clip, Vec3 position) const;

    void TutorSetup() override { m_tutorOn = true; }
    void TutorDone() override { m_tutorOn = false; }

private:
    void OnCreate() override;
    void OnStart() override;
    void StockSkinPads();
    Routine SpawnBots();
    void SendToTeleporter(SlapAIRespawn& bot);
    void OnTeleport(CharacterActor& character);
    void PlayerKill();
    void ReturnPlayer();
    void OnAIKilled(SlapAIRespawn& bot);

    int m_slaps = 0;
    bool m_tutorOn = false;
};

/// The arena's screen. The glove's buttons belong to the `SlapHud` beside it.
class G5_UIManager : public BaseUIManager {
public:
    static inline Ref<G5_UIManager> m_instance;

    Ref<ui::Label> m_slapText;

    void SetCurrentSlaps(int slaps);

    void OnCreate() override {
        if (ClaimInstance(m_instance)) BaseUIManager::OnCreate();
    }
};

class G5_GameManager : public BaseGameManager {};

/// Turns its character's last jump in the air into a back flip.
class CustomJumpAnimation : public Component {
    void OnCreate() override;
};

}  // namespace kv
