#pragma once

#include <set>

#include "drive/driver.h"
#include "game/courses/course_manager.h"

namespace kv {

/// Watches a course's bots for as long as it lives: which stretches they run, and how long any stands about.
class BotWatch {
public:
    BotWatch(Driver& game, Generic_AIManager& course) : m_game(game), m_course(course), m_bots(course.m_aiList.size()) {
        game.everyFrame = [this] { Look(); };
    }
    ~BotWatch() { m_game.everyFrame = {}; }

    /// Whether a bot got from that checkpoint to the next alive.
    bool HasPassed(int stretch) const { return m_passed.contains(stretch); }
    /// The most seconds that a bot short of the finish stayed within two metres of one spot.
    double LongestStandstill() const { return m_longestStandstill; }
    /// How many times a bot has died.
    int Deaths() const { return m_deaths; }

private:
    struct Bot {
        int checkpoint = -1;
        bool dead = false;
        Vec3 spot{0};
        double since = Time::Now();
    };

    void Look() {
        for (size_t i = 0; m_course && i < m_bots.size(); ++i) {
            const AIRespawn& bot = *m_course->m_aiList[i];
            Bot& seen = m_bots[i];
            const bool out = bot.isDead || !bot.Self().IsActive();
            if (bot.isDead && !seen.dead) ++m_deaths;
            seen.dead = bot.isDead;
            const int checkpoint = out ? -1 : m_course->GetCheckpointIndex(bot.m_currentCheckpoint.Get());
            if (seen.checkpoint >= 0 && checkpoint == seen.checkpoint + 1) m_passed.insert(seen.checkpoint);
            seen.checkpoint = checkpoint;
            if (out || checkpoint == m_course->LastIndex() || Distance(bot.Position(), seen.spot) > 2) {
                seen.spot = bot.Position();
                seen.since = Time::Now();
            }
            m_longestStandstill = std::max(m_longestStandstill, Time::Now() - seen.since);
        }
    }

    Driver& m_game;
    Ref<Generic_AIManager> m_course;
    std::vector<Bot> m_bots;
    std::set<int> m_passed;
    double m_longestStandstill = 0;
    int m_deaths = 0;
};

}  // namespace kv
