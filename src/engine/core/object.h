#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/hooks.h"
#include "engine/core/math.h"

namespace kv {

class Component;
class Object;

/// A template: a function that builds a tree on the empty object it is given, and sets its fields.
using Prefab = std::function<void(Object&)>;

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };
/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose, children and components.
///
/// New components sleep until their tree is whole: to the end of the outermost `Spawn` or scene function, or, when
/// added outside one, to the end of the current phase of the frame. Nothing is freed before the frame's end, so a
/// plain reference is safe within a callback; anything kept longer is a `Ref`.
class Object final : public Tracked {
public:
    ~Object() override;

    std::string name;
    std::string tag;
    int layer = 0;

    bool HasTag(std::string_view wanted) const { return tag == wanted; }

    // Building

    /// An empty child on this object's layer.
    Object& AddChild(std::string childName, Vec3 localPosition = {}, Quat localRotation = kNoRotation);
    /// A child built from a template.
    Object& Spawn(const Prefab& prefab, Vec3 localPosition = {}, Quat localRotation = kNoRotation);
    /// A sibling built afresh from this object's template, with its name and pose. It must have come from `Spawn`.
    Object& Clone();
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, OverriddenHooks<T>());
        return *component;
    }

    // Life

    void SetActive(bool active);
    /// Switched on, and so are all its parents.
    bool IsActive() const { return m_active; }
    bool IsActiveSelf() const { return m_activeSelf; }
    /// At the end of this frame, with its children.
    void Destroy();
    /// It or a parent will be destroyed at the end of this frame.
    bool IsDoomed() const;
    /// Makes it a top-level object that scene loads leave alone.
    void KeepAcrossScenes();

    // Tree

    /// Null for a top-level object.
    Object* Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }
    /// Null makes it a top-level object of the current scene.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    /// Invalidated when a child is added or moved.
    std::span<Object* const> Children() const { return m_children; }
    /// The first descendant of that name, active or not, or null.
    Object* FindChild(std::string_view childName) const;
    /// True for the object itself too.
    bool IsInside(const Object& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the number of siblings.
    void SetSiblingIndex(int index);

    // Components. `T` may be a base class or an interface.

    /// The first such component, or null.
    template <class T>
    T* Find() const {
        for (Hooks* component : m_components) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    /// The same for one that must be there; throws `AbsentReference` otherwise.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) AbsentReference::Throw();
        return *found;
    }
    /// Every one on this object itself.
    template <class T>
    std::vector<Ref<T>> FindOwn() const {
        std::vector<Ref<T>> found;
        for (Hooks* component : m_components) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        return found;
    }
    /// On this object or below it, depth first.
    template <class T>
    T* FindInChildren(Search search = Search::All) const {
        if (search == Search::Active && !m_active) return nullptr;
        if (T* found = Find<T>()) return found;
        for (const Object* child : m_children) {
            if (T* found = child->FindInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetInChildren() const {
        T* found = FindInChildren<T>();
        if (!found) AbsentReference::Throw();
        return *found;
    }
    /// On this object or the nearest parent that has one.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !m_parent ? found : m_parent->FindInParents<T>();
    }
    /// Every one on this object and below it, depth first.
    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::All) const {
        std::vector<Ref<T>> found;
        Collect(search, found);
        return found;
    }

    /// Whether any component here overrides the hook.
    bool Listens(Hook hook) const { return m_hooks & Bit(hook); }
    /// For engine systems: calls `call` on each created, enabled component that overrides the hook. An exit is
    /// delivered to switched-off components too, so that every enter has its exit.
    void Send(Hook hook, const std::function<void(Component&)>& call);

    // Pose. Scales multiply axis by axis: a stretched parent never shears a turned child.

    Vec3 LocalPosition() const { return m_local.position; }
    Quat LocalRotation() const { return m_local.rotation; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 WorldScale() const { return WorldPose(), m_worldScale; }
    const Pose& WorldPose() const {
        if (m_poseStale) UpdateWorldPose();
        return m_world;
    }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    /// Turns about an axis of its own space.
    void Rotate(Vec3 localAxis, float degrees);

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const { return Compose(Position(), Rotation(), WorldScale()); }
    /// Changes whenever the world pose or scale may have, so that a system can skip what stood still.
    uint32_t PoseVersion() const { return WorldPose(), m_poseVersion; }
    /// For engine systems: calls `onMoved` when the world pose goes stale, so that still objects need no polling.
    /// It fires again only once the pose has been read. It must do no more than take a note.
    void WatchPose(const Tracked& owner, std::function<void()> onMoved);

    // Drawing between physics steps

    /// For what is moved in physics steps: it and its children are drawn between their last two steps.
    void SetInterpolated(bool interpolated);
    /// After a teleport: draws it where it is now, not on the way there.
    void SnapDrawPose() { m_beforeStep = WorldPose(); }
    /// After being carried between steps: has the way that it is drawn along carried with it.
    void ShiftDrawPose(Vec3 by) { m_beforeStep.position += by; }
    /// Whether it or a parent is interpolated.
    bool IsInterpolated() const { return InterpolatedRoot(); }
    /// Where it is seen in this frame. Cameras follow this.
    Pose DrawPose() const;
    Mat4 DrawMatrix() const;

private:
    friend class Component;
    friend class World;

    struct PoseWatcher {
        Lifetime owner;
        std::function<void()> onMoved;
    };

    Object(std::string objectName, Object* parent);

    void Attach(Component* component, HookSet hooks);
    void UpdateActive();
    void SpreadActive(std::vector<Component*>& affected);
    void MarkPoseStale();
    void UpdateWorldPose() const;
    const Object* InterpolatedRoot() const;

    template <class T>
    void Collect(Search search, std::vector<Ref<T>>& found) const {
        if (search == Search::Active && !m_active) return;
        for (Hooks* component : m_components) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        for (const Object* child : m_children) child->Collect(search, found);
    }

    Object* m_parent;
    std::vector<Object*> m_children;   // owned
    std::vector<Hooks*> m_components;  // owned; each is a Component
    std::unique_ptr<Prefab> m_prefab;
    std::vector<PoseWatcher> m_poseWatchers;

    Pose m_local;
    Vec3 m_localScale{1};
    mutable Pose m_world;
    mutable Vec3 m_worldScale{1};
    mutable uint32_t m_poseVersion = 0;
    mutable bool m_poseStale = true;
    Pose m_beforeStep;

    HookSet m_hooks = 0;
    bool m_activeSelf = true;
    bool m_active = true;
    bool m_doomed = false;
    bool m_interpolated = false;
};

/// An empty top-level object in the current scene.
Object& NewObject(std::string name, Vec3 position = {}, Quat rotation = kNoRotation);
/// A top-level object in the current scene, built from a template.
Object& Spawn(const Prefab& prefab, Vec3 position = {}, Quat rotation = kNoRotation);
/// Runs `build`, then wakes the components that it added: for adding to a living tree and using the result at once.
void Build(const std::function<void()>& build);

}  // namespace kv
