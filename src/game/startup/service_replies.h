#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/main_loop.h"
#include "engine/core/routine.h"

// Services call back on threads of their own. These two are how an answer gets from there to the game.
namespace kv {

/// A service callback that runs `handler` on the main loop, with the same arguments, if `owner` is still there.
template <class Handler>
auto OnMainLoop(const Tracked& owner, Handler handler) {
    return [lifetime = owner.GetLifetime(), handler](auto... arguments) {
        MainLoop::Post([lifetime, handler, arguments...] {
            if (lifetime.IsAlive()) handler(arguments...);
        });
    };
}

/// One answer for a routine to wait on: `service.Ask(reply.Receiver()); co_await reply.Arrival();`, then `*reply`.
template <class Answer = std::nullptr_t>
class Reply : private Tracked {
public:
    auto Receiver() {
        return OnMainLoop(*this, [this](auto... answer) { m_answer.emplace(answer...); });
    }
    Until Arrival() const {
        return Until([this] { return m_answer.has_value(); });
    }
    const Answer& operator*() const { return *m_answer; }

private:
    std::optional<Answer> m_answer;
};

}  // namespace kv
