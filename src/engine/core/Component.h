#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"

namespace Engine {

class Object;
class Fields;
class Runtime;
struct RoutineHandle;
class Routine;

/// Behaviour attached to an object. The engine calls the hooks; a component never calls them itself.
class Component : public Handleable {
public:
    Component() = default;
    ~Component() override = default;

    Object& GetObject() const { return *m_Object; }
    Runtime& GetRuntime() const;

    /// Names the settings that data files may give, once, in typed code. The loader wires them.
    virtual void DescribeFields(Fields& fields);

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return m_Started; }
    bool IsCreated() const { return m_Created; }

    /// Starts a routine owned by this component; its first step runs inside this call.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    /// The registered type name of this component, as data files write it.
    const std::string& TypeName() const { return m_TypeName; }

    /// What the interface's layout looks for on an object, known without asking each component its type.
    enum LayoutRole : std::uint8_t { LAYOUT_ROLE_RECT = 1, LAYOUT_ROLE_CANVAS = 2 };
    std::uint8_t LayoutRoles() const { return m_LayoutRoles; }

protected:
    /// Set by the constructors of rectangles and canvases.
    void SetLayoutRoles(std::uint8_t roles) { m_LayoutRoles = roles; }
    /// Creation hook: the object first became active, after every reference of its template was wired.
    virtual void OnCreate() {}
    /// First-frame hook: runs before the first per-frame hook.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Runtime;
    friend class ComponentRegistry;

    Object* m_Object = nullptr;
    std::string m_TypeName;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Started = false;
    bool m_EnableHookRan = false;
    bool m_Destroyed = false;
    bool m_DestroyHookRan = false;
    std::uint8_t m_LayoutRoles = 0;
};

} // namespace Engine
