#pragma once

union SDL_Event;

namespace kv::input {

/// Feeds one of the window's mouse, touch or keyboard events to the input queue; ignores any other.
void FeedWindowEvent(const SDL_Event& event);

}  // namespace kv::input
