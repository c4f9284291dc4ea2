#pragma once

#include "engine/core/engine.h"
#include "services/services.h"

namespace kv {

class LocalServices;

/// One launch of the game on a device, from the boot scene until this is destroyed. The window and the script driver
/// both run it.
class App {
public:
    App(LocalServices& device, KeyValueStore& saved, uint64_t seed);
    ~App();

    /// Plays one frame and saves what it wrote. Draws nothing.
    void Frame(float realSeconds);

private:
    LocalServices& m_device;
    KeyValueStore& m_saved;
    ServicesScope m_services;
    std::unique_ptr<Engine> m_engine;
};

}  // namespace kv
