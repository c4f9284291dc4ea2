#pragma once

#include "game/characters/respawn.h"
#include "game/courses/countdown_screen.h"
#include "game/modes/colour_block/colour_bot.h"

namespace kv {

/// Round after round, names a colour and drops every other block, until the bots are gone or the player is.
class G6_AIManager : public Component {
public:
    static inline Ref<G6_AIManager> m_instance;

    Ref<Object> m_aiParent;
    Ref<PlayerRespawn> m_player;
    Vec3 m_spawnPos{0};
    int m_startingNumOfWinners = 8;  ///< bots sent straight to a safe block at level 0
    int m_reduceWinnerPerLevel = 1;
    float m_timeLimit = 5.5f;          ///< seconds a round
    float m_nextRoundInterval = 2.5f;  ///< seconds that the floor stays away
    int m_preGameWarmup = 4;           ///< seconds

    int BotsLeft() const { return int(m_currentAIList.size()); }
    int Level() const { return m_currentLevel; }
    /// Stopping ends the rounds and freezes the bots.
    void SetGameState(bool running);
    /// Stops the game and shows that end.
    void End(GameRunState outcome);
    /// After a revive: the same level again.
    void ResetGame();
    void RemoveAI(AIColorBlockBehaviour& bot) { std::erase(m_currentAIList, Ref(bot)); }

private:
    void OnCreate() override { ClaimInstance(m_instance); }
    void OnStart() override;
    Routine StartRound();
    Routine ColorGameProgress();
    void SetUpFloor();
    void TeleportPlayer() { m_player->SetCharacterPosition(m_spawnPos); }

    /// That many bots go to safe blocks, the others to any.
    void AssignNewTarget(int count);
    void FindNewDestination(AIColorBlockBehaviour& bot);
    static void SetDestination(AIColorBlockBehaviour& bot, const BlockColor& block);
    void SetAIState(bool on);
    void SetAvoidanceState(bool on);

    std::vector<Ref<AIColorBlockBehaviour>> m_currentAIList;
    int m_currentLevel = 0;
    int m_l2Check = 0;  ///< rounds that ended with at most one bot
    bool m_oneSecondLeft = false;
};

/// Shows the target colour and its name, and sells the revive.
class G6_UIManager : public CountdownUIManager {
public:
    static inline Ref<G6_UIManager> m_instance;

    Ref<ui::Graphic> m_colorImage;
    Ref<ui::Label> m_colorText;
    Ref<ButtonEffectLogic> m_reviveButton;

    void SetWaitText(int seconds);
    void SetColorImage(Color color) { m_colorImage->SetColor(color.WithAlpha(1)); }
    void SetColorText(std::string_view name) { m_colorText->SetText(name); }

    void OnCreate() override {
        if (ClaimInstance(m_instance)) CountdownUIManager::OnCreate();
    }
    void OnStart() override;

private:
    void GrantRevive();
};

class G6_GameManager : public BaseGameManager {};

}  // namespace kv
