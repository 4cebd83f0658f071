#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace Engine {

class Scene;
class Runtime;

/// A node of the scene tree: a name, an active flag, a 2-D transform (with depth) and components.
/// The tree owns objects and their components; everything else holds handles.
class Object final : public Handleable {
public:
    Object(Runtime& runtime, std::string name);
    ~Object() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    Runtime& GetRuntime() const { return *m_Runtime; }
    Scene* GetScene() const { return m_Scene; }
    /// "Parent/Child/This", for messages.
    std::string Path() const;

    // Hierarchy
    Object* Parent() const { return m_Parent; }
    std::size_t ChildCount() const { return m_Children.size(); }
    Object& Child(std::size_t index) const { return *m_Children[index]; }
    /// A descendant by a path of names separated by '/'; "." is this object.
    Object* Find(std::string_view path) const;
    /// Moves this object under another (or to its scene's roots when null).
    void SetParent(Object* parent, bool keepWorldPosition = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsDescendantOf(const Object& other) const;

    // What the interface's layout reads
    /// Whether the object has a rectangle, or a canvas, as `GetComponent` would find one.
    bool HasRect() const { return (m_LayoutRoles & Component::LAYOUT_ROLE_RECT) != 0; }
    bool HasCanvas() const { return (m_LayoutRoles & Component::LAYOUT_ROLE_CANVAS) != 0; }
    /// Whether the layout reads the object: it has a rectangle, or its parent has.
    bool InLayout() const { return HasRect() || (m_Parent != nullptr && m_Parent->HasRect()); }

    // Activity
    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // Transform: position in the parent's space (y up), rotation in degrees counter-clockwise, scale.
    Vec3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec3 position);
    float LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vec3 scale);
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    float WorldRotation() const;
    Vec2 WorldScale() const;
    const Affine2& LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }

    // Components
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// Attaches a component built elsewhere (by the data loader).
    Component& Attach(std::unique_ptr<Component> component);
    template <class T> T* GetComponent() const {
        for (const auto& c : m_Components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->m_Destroyed) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_Components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->m_Destroyed) {
                out.push_back(typed);
            }
        }
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : m_Children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) {
            return;
        }
        GetComponents(out);
        for (const auto& child : m_Children) {
            child->GetComponentsInChildren(out, includeInactive);
        }
    }
    template <class T> T* GetComponentInParent() const {
        for (const Object* o = this; o != nullptr; o = o->m_Parent) {
            if (T* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    std::size_t ComponentCount() const { return m_Components.size(); }
    Component& ComponentAt(std::size_t index) const { return *m_Components[index]; }
    /// Removes one component at the end of the frame.
    void DestroyComponent(Component& component);

    /// Removes this object and its subtree at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return m_Destroying; }

    /// Keeps this root object across scene loads (it moves to the runtime's persistent scene).
    void DontDestroyOnLoad();

    /// Suspends creation hooks while a template is being wired.
    void BeginWiring() { m_Wiring = true; }
    /// Ends wiring of this subtree and runs the creation hooks of its active objects, parents first.
    void FinishWiring();

private:
    friend class Runtime;
    friend class Scene;

    void PropagateActive(bool parentActive);
    void RunActivationHooks();
    void RunDeactivationHooks();
    void MarkTransformDirty();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<Object> DetachFromParent();
    void InsertUnder(Object* parent, std::unique_ptr<Object> self);
    void DestroyNow();
    /// The roles of the components that are not being destroyed.
    void RefreshLayoutRoles();
    /// Whether the object or anything below it is read by the layout.
    bool SubtreeInLayout() const;
    /// Tells the layout that the place, order or activity of the object or its subtree changed.
    void LayoutMoved() const;

    Runtime* m_Runtime;
    std::string m_Name;
    Scene* m_Scene = nullptr;
    Object* m_Parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec3 m_LocalPosition;
    float m_LocalRotation = 0;
    Vec3 m_LocalScale{1, 1, 1};
    mutable Affine2 m_WorldMatrix;
    mutable bool m_WorldDirty = true;

    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroying = false;
    bool m_Wiring = false;
    std::uint8_t m_LayoutRoles = 0;
};

} // namespace Engine
