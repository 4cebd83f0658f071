/*
 * Tracks which objects lie under the finger and which one is selected, and tells their handlers
 * about changes. Both are held as handles and looked up again around handler calls, since a
 * handler may destroy or disable objects. UpdateHover compares the old and new parent chains,
 * while UpdateSelected drops a stale selection before passing on input.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/EventDispatch.h"

// The objects under the finger (enter and exit) and the control that takes the keyboard.

namespace Engine {

void EventSystem::UpdateHover(Object* target, const PointerEvent& event) {
    std::vector<Handle<Object>> chain;
    for (Object* o = target; o != nullptr; o = o->Parent()) {
        chain.emplace_back(*o);
    }
    std::vector<Handle<Object>> left;
    for (const auto& h : m_Hovered) {
        // Parents shared by the old and new targets are in both chains, so moving between two
        // children of a panel sends the panel neither an exit nor an enter.
        if (!EventDispatch::Contains(chain, h)) {
            left.push_back(h);
        }
    }
    std::vector<Handle<Object>> entered;
    // The chain runs deepest first; reading it backwards makes parents hear the enter before their
    // children.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!EventDispatch::Contains(m_Hovered, *it)) {
            entered.push_back(*it);
        }
    }
    // Stored before any handler runs, so a nested call compares against the new state.
    m_Hovered = std::move(chain);
    for (const auto& h : left) {
        if (Object* o = h.Get()) {
            for (const auto& c : EventDispatch::On<IPointerHoverHandler>(*o)) {
                if (auto* handler = EventDispatch::As<IPointerHoverHandler>(c)) {
                    handler->OnPointerExit(event);
                }
            }
        }
    }
    for (const auto& h : entered) {
        if (Object* o = h.Get()) {
            for (const auto& c : EventDispatch::On<IPointerHoverHandler>(*o)) {
                if (auto* handler = EventDispatch::As<IPointerHoverHandler>(c)) {
                    handler->OnPointerEnter(event);
                }
            }
        }
    }
}

void EventSystem::SetSelected(Object* object) {
    Object* old = m_Selected.Get();
    if (old == object) {
        return;
    }
    // Changed before the callbacks, so a handler that asks for the selection sees the new one.
    m_Selected = Handle<Object>(object);
    if (old != nullptr) {
        for (const auto& c : EventDispatch::On<ISelectHandler>(*old)) {
            if (auto* handler = EventDispatch::As<ISelectHandler>(c)) {
                handler->OnDeselect();
            }
        }
    }
    // OnDeselect may itself have selected something else; the new object is told only if it is
    // still the selected one.
    if (object != nullptr && m_Selected.Get() == object) {
        for (const auto& c : EventDispatch::On<ISelectHandler>(*object)) {
            if (auto* handler = EventDispatch::As<ISelectHandler>(c)) {
                handler->OnSelect();
            }
        }
    }
}

void EventSystem::UpdateSelected() {
    Object* selected = m_Selected.Get();
    if (selected == nullptr) {
        m_Selected.Reset();
        return;
    }
    // Goes through SetSelected so that handlers still active get their OnDeselect.
    if (!selected->IsActiveInHierarchy() || selected->IsDestroying()) {
        SetSelected(nullptr);
        return;
    }
    const Input& input = m_Runtime.GetInput();
    for (const auto& c : EventDispatch::On<ISelectHandler>(*selected)) {
        if (auto* handler = EventDispatch::As<ISelectHandler>(c)) {
            handler->OnUpdateSelected(input);
        }
    }
}

} // namespace Engine
