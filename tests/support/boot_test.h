#pragma once

#include "engine/core/engine.h"
#include "game/startup/game_manager.h"
#include "game/startup/init_game.h"
#include "support/play_test.h"

namespace kv {

/// The whole game, with helpers for watching its start-up and what its services are sent.
class BootTest : public PlayTest {
protected:
    using Lines = std::vector<std::string>;

    /// Launches and plays until the home scene runs.
    static void Boot(Driver& game) {
        game.Launch();
        ASSERT_TRUE(game.WaitUntil(15, [] { return Scenes::CurrentName() == kHomeSceneName; }));
    }
    void Boot() { Boot(m_game); }

    /// Lets that much game time pass, however long ads hold it up.
    void PassGameTime(double seconds) {
        const double end = Time::Now() + seconds;
        ASSERT_TRUE(m_game.WaitUntil(float(seconds) * 3 + 10, [end] { return Time::Now() >= end; }));
    }

    /// The lines since the last look at the log that match the regular expression. The others are dropped.
    Lines Logged(const std::string& pattern = ".") {
        Lines lines = m_game.device.log.Take();
        const testing::Matcher<const std::string&> wanted = testing::ContainsRegex(pattern);
        std::erase_if(lines, [&](const std::string& line) { return !wanted.Matches(line); });
        return lines;
    }

    bool Shows(const std::string& text) { return Play("ui").find(text) != std::string::npos; }

    LocalServices& m_local = m_game.device;
};

}  // namespace kv
