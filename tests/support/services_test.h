#pragma once

#include "engine/storage/key_value_store.h"
#include "services/local/local_services.h"
#include "support/engine_test.h"

namespace kv {

/// An empty world with a store in memory and the stand-in services, for rules that need no boot.
class ServicesTest : public EngineTest {
protected:
    explicit ServicesTest(std::string locale = "en_US") : m_local({.locale = std::move(locale), .scripted = true}) {}
    ~ServicesTest() override { m_engine.reset(); }

    KeyValueStore m_saved;
    LocalServices m_local;
    ServicesScope m_scope{m_local.Bundle(m_saved)};
};

}  // namespace kv
