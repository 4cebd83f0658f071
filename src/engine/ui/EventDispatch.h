#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Engine {

/// How the event system finds the handlers of an event on the objects under the finger.
namespace EventDispatch {

/// The nearest active component with interface I on the object or one of its parents.
template <class I> Component* FindUp(Object* from) {
    for (Object* o = from; o != nullptr; o = o->Parent()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            if (c.IsActiveAndEnabled() && dynamic_cast<I*>(&c) != nullptr) {
                return &c;
            }
        }
    }
    return nullptr;
}

/// Every active component with interface I on one object, as handles (the calls may change the object).
template <class I> std::vector<Handle<Component>> On(Object& object) {
    std::vector<Handle<Component>> found;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (c.IsActiveAndEnabled() && dynamic_cast<I*>(&c) != nullptr) {
            found.emplace_back(c);
        }
    }
    return found;
}

/// The handler behind a handle, while it is alive and active.
template <class I> I* As(const Handle<Component>& handle) {
    Component* c = handle.Get();
    return c != nullptr && c->IsActiveAndEnabled() ? dynamic_cast<I*>(c) : nullptr;
}

inline bool Contains(const std::vector<Handle<Object>>& list, const Handle<Object>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace EventDispatch

} // namespace Engine
