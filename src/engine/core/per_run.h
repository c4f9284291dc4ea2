#pragma once

#include <utility>

namespace kv {

/// The list of all `PerRun` values.
class PerRunBase {
public:
    static void ResetAll() {
        for (PerRunBase* value = s_first; value; value = value->m_next) value->Reset();
    }

protected:
    PerRunBase() : m_next(std::exchange(s_first, this)) {}
    ~PerRunBase() = default;

private:
    virtual void Reset() = 0;

    static inline PerRunBase* s_first = nullptr;
    PerRunBase* m_next;
};

/// A static that lasts one run of the app: the engine puts its first value back at every start.
/// `static inline PerRun<bool> LoadComplete;` A static `Ref` or `Event` empties itself and needs none of this.
/// For static storage only.
template <class T>
class PerRun final : PerRunBase {
public:
    PerRun() : m_first(), m_value() {}
    explicit PerRun(T first) : m_first(first), m_value(std::move(first)) {}
    PerRun(const PerRun&) = delete;

    PerRun& operator=(T value) {
        m_value = std::move(value);
        return *this;
    }
    operator T&() { return m_value; }
    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    void Reset() override { m_value = m_first; }

    const T m_first;
    T m_value;
};

}  // namespace kv
