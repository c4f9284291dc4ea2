#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"

namespace kv::bt {

/// Something that a tree remembers.
template <class T>
class Variable : public Tracked {
public:
    explicit Variable(T value = {}) : m_value(std::move(value)) {}

    /// Raised after the value has become a different one.
    Event<> changed;

    const T& Value() const { return m_value; }
    void Set(T value) {
        if (value == m_value) return;
        m_value = std::move(value);
        changed();
    }

private:
    T m_value;
};

/// A node's setting: a constant, or bound to a variable.
template <class T>
class Reference {
public:
    Reference(T constant = {}) : m_constant(std::move(constant)) {}
    Reference(Variable<T>& variable) : m_variable(variable) {}

    const T& Value() const { return m_variable ? m_variable->Value() : m_constant; }
    void Set(T value) {
        if (m_variable) return m_variable->Set(std::move(value));
        m_constant = std::move(value);
    }
    /// Takes what a `Callback` takes. A constant never calls.
    template <class Owner, class Function>
    void Listen(Owner& owner, Function function) const {
        if (m_variable) m_variable->changed.Listen(owner, std::move(function));
    }

private:
    T m_constant{};
    Ref<Variable<T>> m_variable;
};

/// Owns the variables of one tree.
class Blackboard {
public:
    template <class T>
    Variable<T>& Add(T value = {}) {
        auto variable = std::make_unique<Variable<T>>(std::move(value));
        Variable<T>& added = *variable;
        m_variables.push_back(std::move(variable));
        return added;
    }

private:
    std::vector<std::unique_ptr<Tracked>> m_variables;
};

}  // namespace kv::bt
