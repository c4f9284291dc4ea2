/*
 * Keeps the current services in one global pointer, which scopes set and restore like a stack.
 */
#include "services/services.h"

#include <stdexcept>
#include <utility>

namespace kv {
namespace {

const Services* g_current = nullptr;

}  // namespace

const Services& Services::Get() {
    if (!g_current) throw std::logic_error("the game needs a ServicesScope");
    return *g_current;
}

ServicesScope::ServicesScope(const Services& services)
    : m_services(services), m_outer(std::exchange(g_current, &m_services)) {}

// Scopes must end in reverse order of their creation.
ServicesScope::~ServicesScope() { g_current = m_outer; }

}  // namespace kv
