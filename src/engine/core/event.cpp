/*
 * Adding replaces the shared list with a copy, while removing only empties the owner of an entry
 * in place. A dispatch under way holds the list it began with and checks owners, so it misses
 * additions but sees removals. A separate static chain threads through the listeners themselves,
 * for counting across events.
 */
#include "engine/core/event.h"

namespace kv {

EventBase::Listener* EventBase::s_newest = nullptr;

EventBase::Listener::Listener() : next(std::exchange(s_newest, this)) {
    if (next) next->previous = this;
}

EventBase::Listener::~Listener() {
    (previous ? previous->next : s_newest) = next;
    if (next) next->previous = previous;
}

int EventBase::CountListeners() {
    int count = 0;
    for (const Listener* listener = s_newest; listener; listener = listener->next) count += listener->owner.IsAlive();
    return count;
}

void EventBase::Add(std::shared_ptr<Listener> listener) {
    auto listeners = m_listeners ? std::make_shared<Listeners>(*m_listeners) : std::make_shared<Listeners>();
    // Entries whose owner is gone are dropped here; `Remove` leaves them in the list until then.
    std::erase_if(*listeners, [](const auto& old) { return !old->owner.IsAlive(); });
    listeners->push_back(std::move(listener));
    m_listeners = std::move(listeners);
}

void EventBase::Remove(const Tracked& owner) {
    if (!m_listeners) return;
    for (const auto& listener : *m_listeners) {
        if (listener->owner == owner.GetLifetime()) listener->owner = {};
    }
}

void EventBase::Clear() {
    if (!m_listeners) return;
    // Needed before the reset: a running dispatch still holds this list and would go on calling
    // its living owners.
    for (const auto& listener : *m_listeners) listener->owner = {};
    m_listeners.reset();
}

}  // namespace kv
