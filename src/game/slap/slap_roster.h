#pragma once

#include <vector>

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
