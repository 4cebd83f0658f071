#pragma once

#include <atomic>
#include <concepts>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "platform/log/Log.h"
#include "toolkit/core/Statics.h"

namespace ZarnTools {

/// A class may name itself for the single-instance messages with `static constexpr std::string_view
/// FULL_TYPE_NAME = "Tools.PanelRegistry";`; otherwise its C++ name is used.
template <class T>
concept NamesItsFullType = requires {
    { T::FULL_TYPE_NAME } -> std::convertible_to<std::string_view>;
};

/// Base of components of which exactly one exists: `Instance` finds the one in the loaded scenes or creates one
/// that survives scene loads. Once the instance of a class without scene lifetime is destroyed (at shutdown),
/// it is not created again until the process state is reset.
template <class T> class Singleton : public Engine::Component {
public:
    static T* Instance() {
        State& state = Statics();
        if (state.quitting.load()) {
            Log::Warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                         "returning null.",
                         FullTypeName());
            return nullptr;
        }
        std::lock_guard lock(state.lock);
        if (T* live = state.instance.Get()) {
            return live;
        }
        Engine::Runtime* runtime = Engine::Runtime::Current();
        if (runtime == nullptr) {
            return nullptr;
        }
        std::vector<T*> found;
        runtime->FindComponents(found);
        state.instance = found.empty() ? nullptr : found.front();
        if (found.size() > 1) {
            Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                       "Reopening the scene might fix it.");
        } else if (found.empty()) {
            Engine::Object& object = runtime->CreateObject("(singleton) " + FullTypeName());
            T& created = object.AddComponent<T>();
            state.instance = &created;
            object.DontDestroyOnLoad();
            Log::Info("[Singleton] An instance of {} is needed in the scene, so '{}' was created with "
                      "DontDestroyOnLoad.",
                      FullTypeName(), object.Name());
        } else {
            Log::Info("[Singleton] Using instance already created: {}", found.front()->GetObject().Name());
        }
        return state.instance.Get();
    }

    /// The instance if there is one, without creating it: null once it has ended at shutdown, or when none exists.
    static T* Existing() {
        State& state = Statics();
        if (state.quitting.load()) {
            return nullptr;
        }
        std::lock_guard lock(state.lock);
        if (T* live = state.instance.Get()) {
            return live;
        }
        const Engine::Runtime* runtime = Engine::Runtime::Current();
        return runtime != nullptr ? runtime->FindComponent<T>() : nullptr;
    }

    /// Lets the instance end with its scene without ending the single instance for good.
    static void SetSceneLifetime() { Statics().sceneLifetime.store(true); }

    static std::string FullTypeName() {
        if constexpr (NamesItsFullType<T>) {
            return std::string(T::FULL_TYPE_NAME);
        } else {
            return ReadableTypeName(typeid(T));
        }
    }

protected:
    /// Derived classes that override the destruction hook call this one.
    void OnDestroy() override {
        if (!Statics().sceneLifetime.load()) {
            Statics().quitting.store(true);
        }
    }

private:
    struct State {
        Engine::Handle<T> instance;
        std::recursive_mutex lock;
        std::atomic<bool> quitting{false};
        std::atomic<bool> sceneLifetime{false};
    };

    static State& Statics() {
        static State state;
        static const bool registered = (RegisterStaticReset(&ResetState), true);
        (void)registered;
        return state;
    }

    static void ResetState() {
        State& state = Statics();
        std::lock_guard lock(state.lock);
        state.instance.Reset();
        state.quitting.store(false);
        state.sceneLifetime.store(false);
    }
};

} // namespace ZarnTools
