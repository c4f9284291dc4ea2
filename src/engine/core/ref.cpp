/*
 * Gives each Tracked object a counter and the generation it holds at that moment, which is what a
 * Lifetime compares. Destruction raises the counter, so old handles stop matching, and then offers
 * it for reuse.
 */
#include "engine/core/ref.h"

#include <deque>
#include <vector>

#include "engine/core/log.h"

namespace kv {
namespace {

struct Counters {
    // A deque, because growing it at the end leaves the pointers held by every Lifetime valid.
    std::deque<uint64_t> all;
    std::vector<uint64_t*> unused;
};

// Never destroyed: a static Ref may be asked about its target while the process exits.
Counters& TheCounters() {
    static auto* counters = new Counters;
    return *counters;
}

int g_absentCount = 0;

}  // namespace

void AbsentReference::Throw(const std::source_location& where) { throw AbsentReference(where.function_name()); }

int AbsentReference::Count() { return g_absentCount; }

void AbsentReference::Report() const {
    ++g_absentCount;
    Log::Error("a callback was ended by an absent reference: {}", what());
}

Tracked::Tracked() {
    Counters& counters = TheCounters();
    if (counters.unused.empty()) {
        m_lifetime.m_counter = &counters.all.emplace_back(0);
    } else {
        m_lifetime.m_counter = counters.unused.back();
        counters.unused.pop_back();
    }
    // If the first owner had generation 0, its end makes the counter 1, and the next owner starts
    // at 1.
    m_lifetime.m_generation = *m_lifetime.m_counter;
}

Tracked::~Tracked() {
    ++*m_lifetime.m_counter;
    TheCounters().unused.push_back(m_lifetime.m_counter);
}

}  // namespace kv
