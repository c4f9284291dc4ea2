#pragma once

#include "engine/core/component.h"

namespace kv {

class HunterSeeker_BaseCharacter;
class HunterSeeker_Bot;
class HunterSeeker_MapManager;
class HunterSeeker_Player;

/// Makes the bots, reuses them from game to game, and tells them who is near.
class HunterSeeker_BotManager : public Component {
public:
    /// Metres.
    struct Senses {
        float seesPlayer, seesBot;       ///< a hunter's scan
        float fleesPlayer, fleesHunter;  ///< a hidden seeker's nerve
    };

    explicit HunterSeeker_BotManager(const Senses& senses) : m_senses(senses) {}

    Prefab botPlayer;  ///< has a `HunterSeeker_Bot` on its root
    Ref<HunterSeeker_Player> m_player;
    std::vector<Ref<HunterSeeker_Bot>> botPlayers_Hunter;
    std::vector<Ref<HunterSeeker_Bot>> botPlayers_Seeker;

    /// Stands the bots round their sides' starts, frozen and in random skins.
    void Init(int seekerCount, int hunterCount, const HunterSeeker_MapManager& map);
    void Bot_Stopped();
    void Seeker_CallStarting(const HunterSeeker_MapManager& map);
    void Hunter_CallSearching();
    void Seeker_CallSound();
    /// Whether a seeker hidden there should run.
    bool Seeker_CheckDistance(Vec3 position) const;
    /// The prey for a hunter there, or null: the player before any bot. A bot that is found is marked as taken.
    HunterSeeker_BaseCharacter* Hunter_Scan(Vec3 position);

private:
    void SetUpSide(bool isSeeker, int count, const HunterSeeker_MapManager& map);

    Senses m_senses;
};

class G2_BotManager : public HunterSeeker_BotManager {
public:
    G2_BotManager() : HunterSeeker_BotManager({.seesPlayer = 35, .seesBot = 30, .fleesPlayer = 4, .fleesHunter = 5}) {}
};

class G11_BotManager : public HunterSeeker_BotManager {
public:
    G11_BotManager() : HunterSeeker_BotManager({.seesPlayer = 25, .seesBot = 20, .fleesPlayer = 3, .fleesHunter = 3}) {}
};

}  // namespace kv
