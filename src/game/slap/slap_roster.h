#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace kv {

/// How gloves, effects and slap bots learn who is playing. A mode's manager answers with its characters' root objects:
/// `SlapRoster::listParticipants = {*this, [this](SlapRoster::List& list) { ... }};`
class SlapRoster {
public:
    using List = std::vector<Ref<Object>>;

    static inline Callback<List&> listParticipants;  ///< the bots, then the player
    static inline Callback<List&> listBots;
    static inline Event<> playerSlapped;  ///< once for every point that a push of the player's is worth

    /// Answers with two members of a manager: its list of some component of each bot, and one of the player.
    template <class Bots, class Player>
    static void Enrol(Component& manager, const Bots& bots, const Ref<Player>& player) {
        const auto addBots = [&bots](List& list) {
            for (const auto& bot : bots) {
                if (bot) list.emplace_back(bot->Self());
            }
        };
        const auto addEveryone = [addBots, &player](List& list) {
            addBots(list);
            if (player) list.emplace_back(player->Self());
        };
        listBots = {manager, addBots};
        listParticipants = {manager, addEveryone};
    }

    /// Empty in a mode that does not answer.
    static List Participants() { return Ask(listParticipants); }
    static List Bots() { return Ask(listBots); }

private:
    static List Ask(const Callback<List&>& source) {
        List list;
        source(list);
        std::erase_if(list, [](const Ref<Object>& character) { return !character; });
        return list;
    }
};

}  // namespace kv
