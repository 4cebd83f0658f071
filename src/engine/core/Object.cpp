/*
 * Implements the scene tree's node: ownership, activity, removal and a cached transform. A parent
 * owns its children and a scene its roots, so a move takes the owning pointer out of one list and
 * puts it into another. Activity flows down through PropagateActive, which runs component hooks
 * where the effective state flips. Destroy and DestroyComponent mark and queue their target with
 * the runtime, while DestroyNow runs the final hooks of a subtree. Structural changes are reported
 * to SceneShape, and those that the layout reads to LayoutShape as well.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/LayoutShape.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

Object::Object(Runtime& runtime, std::string name) : m_Runtime(&runtime), m_Name(std::move(name)) {
}

Object::~Object() {
    SceneShape::Changed();
    if (HasRect()) {
        LayoutShape::Changed();
    }
    // Left to the language, members would go in reverse order of declaration, components first;
    // clearing them here frees the subtree before this object's own components.
    m_Children.clear();
    m_Components.clear();
}

std::string Object::Path() const {
    std::string path = m_Name;
    for (const Object* o = m_Parent; o != nullptr; o = o->m_Parent) {
        // Builds the path from the end: "C" becomes "/C", then "B/C", and so on up to the root.
        path.insert(0, 1, '/').insert(0, o->m_Name);
    }
    return path;
}

// Walks one name at a time. Empty parts and "." are skipped, so "A//B" finds the same as "A/B",
// and an empty path gives this object. ".." climbs, giving null above a root. Of several children
// with the same name, the first one not being destroyed is taken.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty() && current != nullptr) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty() || name == ".") {
            continue;
        }
        if (name == "..") {
            current = current->m_Parent;
            continue;
        }
        const Object* next = nullptr;
        for (const auto& child : current->m_Children) {
            if (child->m_Name == name && !child->m_Destroying) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<Object*>(current);
}

// The search starts at the parent, so an object is not its own descendant.
bool Object::IsDescendantOf(const Object& other) const {
    for (const Object* o = m_Parent; o != nullptr; o = o->m_Parent) {
        if (o == &other) {
            return true;
        }
    }
    return false;
}

bool Object::SubtreeInLayout() const {
    if (InLayout()) {
        return true;
    }
    for (const auto& child : m_Children) {
        if (child->SubtreeInLayout()) {
            return true;
        }
    }
    return false;
}

void Object::LayoutMoved() const {
    if (SubtreeInLayout()) {
        LayoutShape::Changed();
    }
}

void Object::RefreshLayoutRoles() {
    // Rebuilt from nothing because several components may share a role: removing one of them must
    // not clear the bit while another still has it.
    m_LayoutRoles = 0;
    for (const auto& component : m_Components) {
        if (!component->m_Destroyed) {
            m_LayoutRoles |= component->m_LayoutRoles;
        }
    }
}

// Needs the object to be in its parent's list or its scene's roots. m_Scene stays as it was, so
// that InsertUnder with a null parent can return the object to the same scene.
std::unique_ptr<Object> Object::DetachFromParent() {
    SceneShape::Changed();
    // Must run while m_Parent is still set, since being in the layout can depend on the old
    // parent's rectangle.
    LayoutMoved();
    auto& siblings = m_Parent != nullptr ? m_Parent->m_Children : m_Scene->m_Roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    m_Parent = nullptr;
    return self;
}

void Object::InsertUnder(Object* parent, std::unique_ptr<Object> self) {
    SceneShape::Changed();
    m_Parent = parent;
    // Runs after the new parent is set, so a parent with a rectangle counts even if this object
    // has none.
    LayoutMoved();
    if (parent != nullptr) {
        SetSceneRecursive(parent->m_Scene);
        parent->m_Children.push_back(std::move(self));
    } else {
        m_Scene->m_Roots.push_back(std::move(self));
    }
}

void Object::SetSceneRecursive(Scene* scene) {
    m_Scene = scene;
    for (auto& child : m_Children) {
        child->SetSceneRecursive(scene);
    }
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    // Refusing the object itself and its own descendants keeps the tree free of cycles.
    if (parent == m_Parent || parent == this || (parent != nullptr && parent->IsDescendantOf(*this))) {
        return;
    }
    // The world values have to be read before the move, as they are computed through the old
    // parents.
    const Vec3 worldPosition = WorldPosition();
    const float worldRotation = WorldRotation();
    const Vec2 worldScale = WorldScale();
    std::unique_ptr<Object> self = DetachFromParent();
    InsertUnder(parent, std::move(self));
    if (keepWorldPosition) {
        if (parent != nullptr) {
            const Vec2 local = parent->WorldToLocal().Apply(worldPosition.XY());
            const Vec2 parentScale = parent->WorldScale();
            // Depth and rotation add up along the tree, so the parent's share is subtracted: a
            // world rotation of 90 under a parent at 30 becomes 60 locally.
            m_LocalPosition = {local.x, local.y, worldPosition.z - parent->WorldPosition().z};
            m_LocalRotation = worldRotation - parent->WorldRotation();
            // A world scale of 2 under a parent scale of 4 becomes 0.5. A parent scale of 0 gives
            // 0, which avoids dividing by it.
            m_LocalScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : 0, m_LocalScale.z};
        } else {
            m_LocalPosition = worldPosition;
            m_LocalRotation = worldRotation;
            m_LocalScale = {worldScale.x, worldScale.y, m_LocalScale.z};
        }
    }
    MarkTransformDirty();
    // Comes last, so that hooks run by the change of activity see the new parent and transform.
    PropagateActive(parent == nullptr || parent->m_ActiveInHierarchy);
}

int Object::SiblingIndex() const {
    const auto& siblings = m_Parent != nullptr ? m_Parent->m_Children : m_Scene->m_Roots;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = m_Parent != nullptr ? m_Parent->m_Children : m_Scene->m_Roots;
    const int current = SiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    index = std::clamp(index, 0, last);
    if (current < 0 || current == index) {
        return;
    }
    SceneShape::Changed();
    if (InLayout()) {
        LayoutShape::Changed();
    }
    // The index is the final place, counted after removal: moving A to 2 in A, B, C, D leaves B,
    // C, D, and the insertion gives B, C, A, D.
    std::unique_ptr<Object> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
    // Far beyond any real child count; the clamp in SetSiblingIndex brings it down to the last
    // place.
    SetSiblingIndex(1 << 30);
}
void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Object::SetActive(bool active) {
    if (m_ActiveSelf == active) {
        return;
    }
    m_ActiveSelf = active;
    // Layout groups pass over children that are inactive of themselves, even below an inactive parent.
    if (InLayout()) {
        LayoutShape::Changed();
    }
    PropagateActive(m_Parent == nullptr || m_Parent->m_ActiveInHierarchy);
}

void Object::PropagateActive(bool parentActive) {
    // An object marked for destruction counts as inactive, so it cannot be activated again.
    const bool now = parentActive && m_ActiveSelf && !m_Destroying;
    // Children depend on this object only through this result, so an unchanged result ends the
    // walk here.
    if (now == m_ActiveInHierarchy) {
        return;
    }
    SceneShape::Changed();
    if (InLayout()) {
        LayoutShape::Changed();
    }
    m_ActiveInHierarchy = now;
    // During wiring only the flag is recorded; FinishWiring runs the creation hooks later.
    if (!m_Wiring) {
        if (now) {
            RunActivationHooks();
        } else {
            RunDeactivationHooks();
        }
    }
    // Walks by index because hooks may add children, and passes the current flag, not the value
    // computed above, because a hook may have changed it.
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        m_Children[i]->PropagateActive(m_ActiveInHierarchy);
    }
}

void Object::RunActivationHooks() {
    // The flag is read again at each step: a hook that deactivates the object stops the remaining
    // ones. Components are held by pointer, so the reference stays good when a hook adds another
    // and the vector grows.
    for (std::size_t i = 0; i < m_Components.size() && m_ActiveInHierarchy; ++i) {
        Component& c = *m_Components[i];
        if (c.m_Destroyed) {
            continue;
        }
        // Creation happens once in a component's life, while the enable hook comes back with each
        // activation.
        if (!c.m_Created) {
            c.m_Created = true;
            c.OnCreate();
        }
        if (m_ActiveInHierarchy && c.m_Enabled && !c.m_EnableHookRan && !c.m_Destroyed) {
            c.m_EnableHookRan = true;
            c.OnEnable();
        }
    }
}

void Object::RunDeactivationHooks() {
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component& c = *m_Components[i];
        // Routines are stopped for every component, including those whose OnDisable has nothing to
        // undo.
        m_Runtime->Routines().StopOwnedBy(c);
        if (c.m_EnableHookRan) {
            c.m_EnableHookRan = false;
            c.OnDisable();
        }
    }
}

void Object::FinishWiring() {
    // Cleared before the hooks run, so that components they attach to this object get their own
    // hooks at once.
    m_Wiring = false;
    if (m_ActiveInHierarchy) {
        RunActivationHooks();
    }
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        m_Children[i]->FinishWiring();
    }
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    SceneShape::Changed();
    component->m_Object = this;
    Component& ref = *component;
    m_LayoutRoles |= component->m_LayoutRoles;
    m_Components.push_back(std::move(component));
    if (ref.m_LayoutRoles != 0 || InLayout()) {
        LayoutShape::Changed();
    }
    // On an inactive or wiring object the hooks wait for RunActivationHooks. Otherwise they run
    // inside this call, before AddComponent returns to its caller.
    if (m_ActiveInHierarchy && !m_Wiring) {
        ref.m_Created = true;
        ref.OnCreate();
        if (m_ActiveInHierarchy && ref.m_Enabled && !ref.m_EnableHookRan && !ref.m_Destroyed) {
            ref.m_EnableHookRan = true;
            ref.OnEnable();
        }
    }
    return ref;
}

void Object::DestroyComponent(Component& component) {
    if (component.m_Destroyed || component.m_Object != this) {
        return;
    }
    // Read before the roles are rebuilt: removing an object's only rectangle may take it out of
    // the layout, and the layout still has to hear of it.
    const bool read = InLayout();
    // The component stays in the list, but from here on GetComponent and the activation hooks pass
    // over it.
    component.m_Destroyed = true;
    RefreshLayoutRoles();
    SceneShape::Changed();
    if (read || InLayout()) {
        LayoutShape::Changed();
    }
    m_Runtime->QueueDestroy(component);
}

void Object::Destroy() {
    if (m_Destroying) {
        return;
    }
    m_Runtime->QueueDestroy(*this);
    // No hook runs here and the active flag stays as it is, but Find already passes over the
    // object.
    m_Destroying = true;
    SceneShape::Changed();
}

void Object::DontDestroyOnLoad() {
    // Only a root can move; a call on a child does nothing.
    if (m_Parent != nullptr) {
        return;
    }
    Scene& persistent = m_Runtime->PersistentScene();
    if (m_Scene == &persistent) {
        return;
    }
    std::unique_ptr<Object> self = DetachFromParent();
    // Follows the detaching, which looks for the object among the roots of its old scene.
    SetSceneRecursive(&persistent);
    SceneShape::Changed();
    LayoutMoved();
    persistent.m_Roots.push_back(std::move(self));
}

void Object::DestroyNow() {
    // Disable hooks for the whole subtree first, then destruction hooks, parents before children.
    SceneShape::Changed();
    if (InLayout()) {
        LayoutShape::Changed();
    }
    if (m_ActiveInHierarchy) {
        // Cleared before the hooks, so they see an inactive object and SetEnabled called from them
        // runs no further hooks.
        m_ActiveInHierarchy = false;
        RunDeactivationHooks();
    }
    m_Destroying = true;
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component& c = *m_Components[i];
        m_Runtime->Routines().StopOwnedBy(c);
        if (c.m_EnableHookRan) {
            c.m_EnableHookRan = false;
            c.OnDisable();
        }
        // A component that was never created gets no OnDestroy, and the flag keeps the hook from
        // running twice.
        if (c.m_Created && !c.m_DestroyHookRan) {
            c.m_DestroyHookRan = true;
            c.OnDestroy();
        }
        c.m_Destroyed = true;
    }
    m_LayoutRoles = 0;
    // Children come after this object's own hooks, so a child still active here gets its OnDisable
    // after its parent's OnDestroy.
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        m_Children[i]->DestroyNow();
    }
}

void Object::MarkTransformDirty() {
    // Relies on everything below a dirty object being dirty too, which holds because LocalToWorld
    // brings the ancestors up to date before the child.
    if (m_WorldDirty) {
        return;
    }
    m_WorldDirty = true;
    for (auto& child : m_Children) {
        child->MarkTransformDirty();
    }
}

void Object::SetLocalPosition(Vec3 position) {
    // The layout places objects with a rectangle: one moved by other code goes back with the next layout.
    if (HasRect() && (position.x != m_LocalPosition.x || position.y != m_LocalPosition.y)) {
        LayoutShape::Changed();
    }
    m_LocalPosition = position;
    // Lowering the flag first keeps MarkTransformDirty from returning early, so the children are
    // visited even if this object was already dirty.
    m_WorldDirty = false;
    MarkTransformDirty();
}

void Object::SetLocalRotation(float degrees) {
    m_LocalRotation = degrees;
    m_WorldDirty = false;
    MarkTransformDirty();
}

void Object::SetLocalScale(Vec3 scale) {
    m_LocalScale = scale;
    m_WorldDirty = false;
    MarkTransformDirty();
}

// Recomputes on demand, climbing until it meets an ancestor with a valid matrix. The result refers
// to the cache, so its contents change when a later call recomputes it.
const Affine2& Object::LocalToWorld() const {
    if (m_WorldDirty) {
        const Affine2 local = Affine2::Trs(m_LocalPosition.XY(), m_LocalRotation, {m_LocalScale.x, m_LocalScale.y});
        m_WorldMatrix = m_Parent != nullptr ? m_Parent->LocalToWorld() * local : local;
        m_WorldDirty = false;
    }
    return m_WorldMatrix;
}

Vec3 Object::WorldPosition() const {
    const Affine2& m = LocalToWorld();
    // The matrix is 2-D, so depth is summed apart from it and ignores scale: 0.5 under parents at
    // 1 and 2 gives 3.5.
    float z = m_LocalPosition.z;
    for (const Object* o = m_Parent; o != nullptr; o = o->m_Parent) {
        z += o->m_LocalPosition.z;
    }
    return {m.tx, m.ty, z};
}

void Object::SetWorldPosition(Vec3 position) {
    if (m_Parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    const Vec2 local = m_Parent->WorldToLocal().Apply(position.XY());
    // A world depth of 5 under a parent at depth 3 is stored as 2.
    SetLocalPosition({local.x, local.y, position.z - m_Parent->WorldPosition().z});
}

float Object::WorldRotation() const {
    // The sum is not wrapped: 270 under 180 gives 450.
    float rotation = m_LocalRotation;
    for (const Object* o = m_Parent; o != nullptr; o = o->m_Parent) {
        rotation += o->m_LocalRotation;
    }
    return rotation;
}

Vec2 Object::WorldScale() const {
    // Multiplies each axis by itself, leaving rotation out: 2 under a parent scale of 0.5 gives 1.
    Vec2 scale{m_LocalScale.x, m_LocalScale.y};
    for (const Object* o = m_Parent; o != nullptr; o = o->m_Parent) {
        scale = scale * Vec2{o->m_LocalScale.x, o->m_LocalScale.y};
    }
    return scale;
}

} // namespace Engine
