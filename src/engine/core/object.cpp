/*
 * Keeps the tree of objects, in which each owns its children and components. Setters write local
 * values and mark the branch stale; the next read works out world values, parents first. Switching
 * a branch on or off first updates the flags of all of it, then refreshes the affected components.
 * New components and doomed objects are queued in the `World`, so neither waking nor freeing
 * happens in the middle of a call here.
 */
#include "engine/core/object.h"

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace kv {
namespace {

/// Divides axis by axis; an axis scaled to nothing gives 0.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0, scale.z != 0 ? v.z / scale.z : 0};
}

}  // namespace

Object::Object(std::string objectName, Object* parent) : name(std::move(objectName)), m_parent(parent) {
    // Without a parent it is a root, which `Parent()` hides from its children: they count as
    // top-level.
    if (!parent) return;
    parent->m_children.push_back(this);
    layer = parent->layer;
    // Under an inactive parent the child starts inactive, though its own switch is on.
    m_active = parent->m_active;
}

Object::~Object() {
    if (m_interpolated) World::Current().m_interpolated.Remove(*this);
    // A destroyed object does not unlink itself from its parent, as that would disturb this loop
    // in the parent. Code that deletes a single object has to unlink it as well.
    for (Object* child : m_children) delete child;
    for (Hooks* component : m_components) delete component;
}

Object& Object::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    auto* child = new Object(std::move(childName), this);
    // Written directly, since a new object is already stale and has no watchers or children to
    // tell.
    child->m_local = {localPosition, localRotation};
    return *child;
}

Object& Object::Spawn(const Prefab& prefab, Vec3 localPosition, Quat localRotation) {
    Object& child = AddChild("", localPosition, localRotation);
    // Its own copy of the template, so that `Clone` works after the caller's is gone.
    child.m_prefab = std::make_unique<Prefab>(prefab);
    Build([&] { prefab(child); });
    return child;
}

Object& Object::Clone() {
    if (!m_prefab) AbsentReference::Throw();
    Object* clone = nullptr;
    // The outer `Build` keeps the components asleep past the end of the inner `Spawn`, so they
    // wake with the name, pose and switch set below. Other changes made to the original since it
    // was spawned, such as its tag or added children, are not carried over.
    Build([&] {
        clone = &m_parent->Spawn(*m_prefab);
        clone->name = name;
        clone->SetLocalPosition(m_local.position);
        clone->SetLocalRotation(m_local.rotation);
        clone->SetLocalScale(m_localScale);
        clone->SetActive(m_activeSelf);
    });
    return *clone;
}

void Object::Attach(Component* component, HookSet hooks) {
    component->m_object = this;
    component->m_hooks = hooks;
    m_components.push_back(component);
    // The union over all components lets `Send` turn away a hook that none of them overrides
    // without walking the list.
    m_hooks |= hooks;
    World::Current().m_sleeping.emplace_back(component);
}

void Object::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active) UpdateActive();
}

// The whole branch changes before any hook runs, so that a hook finds its neighbours in their new state.
void Object::UpdateActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->Refresh();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    const bool active = m_activeSelf && m_parent->m_active;
    // An unchanged state ends the walk, because nothing below can have changed either. A child
    // with its own switch off stays off when its parent comes on, and so does its branch.
    if (std::exchange(m_active, active) == active) return;
    // Otherwise it would be drawn gliding in from where it was before it was switched off.
    if (active && m_interpolated) SnapDrawPose();
    for (Hooks* hooks : m_components) {
        auto* component = static_cast<Component*>(hooks);
        // Routines stop in this first pass, before any component is refreshed.
        if (!active) component->StopRoutines();
        affected.push_back(component);
    }
    for (Object* child : m_children) child->SpreadActive(affected);
}

void Object::Destroy() {
    // The flag keeps a second call from queueing the object twice. A root ignores the call.
    if (m_parent && !std::exchange(m_doomed, true)) World::Current().m_doomedObjects.emplace_back(this);
}

bool Object::IsDoomed() const { return m_doomed || (m_parent && m_parent->IsDoomed()); }

void Object::KeepAcrossScenes() { SetParent(&World::Current().KeptRoot()); }

void Object::SetParent(Object* parent, Keep keep) {
    if (!parent) parent = &World::Current().SceneRoot();
    // Moving an object below itself or its own descendant would cut the branch off in a cycle, so
    // the call does nothing.
    if (parent == m_parent || parent->IsInside(*this)) return;
    // Read before the move, as later reads would go through the new parent. This call also brings
    // `m_worldScale` up to date for the next line.
    const Pose pose = WorldPose();
    const Vec3 scale = m_worldScale;
    std::erase(m_parent->m_children, this);
    m_parent = parent;
    parent->m_children.push_back(this);
    if (keep == Keep::WorldPose) {
        SetPose(pose.position, pose.rotation);
        // World scale 2 under a parent of scale 4 gives local scale 0.5.
        m_localScale = Unscale(scale, parent->WorldScale());
    }
    // `Keep::LocalPose` has gone through no setter, yet the new parent changes the world pose.
    MarkPoseStale();
    // The new parent may differ from the old one in being active.
    UpdateActive();
}

Object* Object::FindChild(std::string_view childName) const {
    for (Object* child : m_children) {
        if (child->name == childName) return child;
        // A child's whole branch comes before its next sibling, so a deep match in the first child
        // wins over the second child itself.
        if (Object* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

int Object::SiblingIndex() const {
    return int(std::ranges::find(m_parent->m_children, this) - m_parent->m_children.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = m_parent->m_children;
    std::erase(siblings, this);
    // The size is taken after the erase: among three siblings, index 9 is clamped to 2, the last
    // place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void Object::Send(Hook hook, const std::function<void(Component&)>& call) {
    if (!Listens(hook)) return;
    // Goes by index because a hook may add a component here, and the vector may then move its
    // storage.
    for (size_t i = 0; i < m_components.size(); ++i) {
        auto& component = static_cast<Component&>(*m_components[i]);
        const bool reachable = hook == Hook::ZoneExit ? component.m_created : component.m_running;
        if (reachable && (component.m_hooks & Bit(hook))) Guarded([&] { call(component); });
    }
}

void Object::SetLocalPosition(Vec3 position) {
    m_local.position = position;
    MarkPoseStale();
}

void Object::SetLocalRotation(Quat rotation) {
    m_local.rotation = rotation;
    MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
    m_localScale = scale;
    MarkPoseStale();
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(Parent() ? m_parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    // With the parent at yaw 90, a wanted yaw of 120 becomes a local 30.
    SetLocalRotation(Parent() ? Inverse(m_parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::Rotate(Vec3 localAxis, float degrees) {
    // Multiplying on the right makes the axis a local one; normalizing stops rounding errors from
    // building up over many turns.
    SetLocalRotation(glm::normalize(m_local.rotation * AngleAxis(degrees, Normalized(localAxis))));
}

// Scale, then turn, then move: at (10, 0, 0) with yaw 90 and scale 2, local (0, 0, 1) becomes (12,
// 0, 0). `ToLocal` undoes these in reverse.
Vec3 Object::ToWorld(Vec3 localPoint) const { return Position() + Rotation() * (localPoint * WorldScale()); }

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    return Unscale(Inverse(Rotation()) * (worldPoint - Position()), WorldScale());
}

void Object::WatchPose(const Tracked& owner, std::function<void()> onMoved) {
    // One watcher per owner: a second call replaces the first, and those of dead owners go too.
    std::erase_if(m_poseWatchers, [&](const PoseWatcher& watcher) {
        return !watcher.owner.IsAlive() || watcher.owner == owner.GetLifetime();
    });
    m_poseWatchers.push_back({owner.GetLifetime(), std::move(onMoved)});
}

// A stale object's children are all stale, so moving the same thing again costs nothing.
void Object::MarkPoseStale() {
    if (std::exchange(m_poseStale, true)) return;
    // The children are not marked yet, so a watcher that read a child's pose here could get the
    // old one.
    for (const PoseWatcher& watcher : m_poseWatchers) {
        if (watcher.owner.IsAlive()) watcher.onMoved();
    }
    for (Object* child : m_children) child->MarkPoseStale();
}

void Object::UpdateWorldPose() const {
    if (Parent()) {
        // `ToWorld` refreshes the parent first, and through it every stale ancestor. Only after
        // that may the next line read the parent's `m_worldScale` directly.
        m_world = {m_parent->ToWorld(m_local.position), m_parent->Rotation() * m_local.rotation};
        m_worldScale = m_parent->m_worldScale * m_localScale;
    } else {
        m_world = m_local;
        m_worldScale = m_localScale;
    }
    m_poseStale = false;
    ++m_poseVersion;
}

void Object::SetInterpolated(bool interpolated) {
    if (std::exchange(m_interpolated, interpolated) == interpolated) return;
    Roster<Object>& roster = World::Current().m_interpolated;
    interpolated ? roster.Add(*this) : roster.Remove(*this);
    // The stored pose may be from long ago, so blending starts afresh from the present one.
    SnapDrawPose();
}

const Object* Object::InterpolatedRoot() const {
    // The nearest one wins: an interpolated child of an interpolated parent is drawn between its
    // own steps.
    const Object* object = this;
    while (object && !object->m_interpolated) object = object->m_parent;
    return object;
}

Pose Object::DrawPose() const {
    const Object* root = InterpolatedRoot();
    if (!root) return WorldPose();
    const Pose& now = root->WorldPose();
    const Vec3 position = Lerp(root->m_beforeStep.position, now.position, Time::StepBlend());
    // The turn from the root's present rotation back to its drawn one: going from yaw 0 to 40 at
    // blend 0.5, it is -20.
    const Quat lag = Slerp(root->m_beforeStep.rotation, now.rotation, Time::StepBlend()) * Inverse(now.rotation);
    // Carries the object rigidly with its root. If the root went from x = 0 to 10 and the blend is
    // 0.25, it is drawn at 2.5, and an unturned child at 12 is drawn at 4.5.
    return {position + lag * (Position() - now.position), lag * Rotation()};
}

Mat4 Object::DrawMatrix() const {
    const Pose pose = DrawPose();
    // Only position and rotation are blended; the scale is the present one.
    return Compose(pose.position, pose.rotation, WorldScale());
}

Object& NewObject(std::string name, Vec3 position, Quat rotation) {
    return World::Current().SceneRoot().AddChild(std::move(name), position, rotation);
}

Object& Spawn(const Prefab& prefab, Vec3 position, Quat rotation) {
    return World::Current().SceneRoot().Spawn(prefab, position, rotation);
}

void Build(const std::function<void()>& build) { World::Current().Build(build); }

}  // namespace kv
