/*
 * Builds one launch in a fixed order, steps the device before the engine in each frame, and
 * commits the save after the frame and once more at the end.
 */
#include "app/app.h"

#include "content/scenes/scene_list.h"
#include "engine/input/input.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/font.h"
#include "services/local/local_services.h"

namespace kv {

App::App(LocalServices& device, KeyValueStore& saved, uint64_t seed)
    : m_device(device), m_saved(saved), m_services(device.Bundle(saved)), m_engine(std::make_unique<Engine>(seed)) {
    ui::Font::Get();  // a missing font must end the launch before any screen exists
    input::Reset();
    device.Launch();
    LoadFirstScene();
}

App::~App() {
    // The engine goes first, so whatever it writes while being destroyed is still in the commit
    // below.
    m_engine.reset();
    m_saved.Commit();
}

void App::Frame(float realSeconds) {
    m_device.Update(realSeconds);
    m_engine->Frame(realSeconds);
    m_saved.Commit();
}

}  // namespace kv
