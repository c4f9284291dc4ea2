#pragma once

#include <algorithm>
#include <vector>

namespace kv {

/// An engine system's list of the components it serves, in the order they joined. Members may join and leave
/// during `ForEach`; one that joins waits for the next pass. A member must leave before it is freed.
template <class T>
class Roster {
public:
    void Add(T& member) { m_members.push_back(&member); }
    void Remove(T& member) {
        const auto found = std::find(m_members.begin(), m_members.end(), &member);
        if (found == m_members.end()) return;
        *found = nullptr;
        ++m_gaps;
    }
    int Size() const { return int(m_members.size()) - m_gaps; }

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (m_gaps > 0 && m_passes == 0) {
            std::erase(m_members, nullptr);
            m_gaps = 0;
        }
        const Pass pass{++m_passes};
        for (size_t i = 0, count = m_members.size(); i < count; ++i) {
            if (m_members[i]) visit(*m_members[i]);
        }
    }

private:
    struct Pass {
        int& passes;
        ~Pass() { --passes; }
    };

    std::vector<T*> m_members;
    int m_gaps = 0;
    int m_passes = 0;
};

}  // namespace kv
