#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/system.h"

namespace kv {

class Camera;
class DropShadow;
class Effect;
class MeshView;
class Outline;
class Sky;

/// Running components of one kind, oldest first.
template <class T>
class RunningList {
public:
    void Add(T& member) { m_members.push_back(&member); }
    /// Searches from the back, where the things that come and go are.
    void Remove(T& member) {
        const auto found = std::find(m_members.rbegin(), m_members.rend(), &member);
        if (found != m_members.rend()) m_members.erase(std::next(found).base());
    }
    T* Newest() const { return m_members.empty() ? nullptr : m_members.back(); }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

private:
    std::vector<T*> m_members;
};

/// Everything there is to draw. Joining these lists is all that a drawing component does until a picture is taken.
struct DrawLists : System {
    RunningList<Camera> cameras;
    RunningList<Sky> skies;
    RunningList<MeshView> meshes;
    RunningList<Outline> outlines;
    RunningList<DropShadow> dropShadows;
    RunningList<Effect> effects;
};

/// A component that is on one of the draw lists while it runs.
template <class T, RunningList<T> DrawLists::*List>
class Listed : public Component {
protected:
    void OnEnabled() override { (TheSystem<DrawLists>().*List).Add(static_cast<T&>(*this)); }
    void OnDeactivated() override { (TheSystem<DrawLists>().*List).Remove(static_cast<T&>(*this)); }
};

}  // namespace kv
