#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace Engine {

/// What an asset name in data refers to; the loader checks that each one exists.
enum class AssetKind { Sprite, Sound, Music, Template, TextKey, Font, TextFile, Scene, Material };

/// The name of an asset of one kind, as data files write it.
template <AssetKind K> struct AssetName {
    std::string value;

    bool IsEmpty() const { return value.empty(); }
    bool operator==(const AssetName&) const = default;
};
using SpriteName = AssetName<AssetKind::Sprite>;
using SoundName = AssetName<AssetKind::Sound>;
using MusicName = AssetName<AssetKind::Music>;
using TemplateName = AssetName<AssetKind::Template>;
using TextKey = AssetName<AssetKind::TextKey>;
using FontName = AssetName<AssetKind::Font>;
using TextFileName = AssetName<AssetKind::TextFile>;

/// Names of an enumeration's values for data files. Specialise with a `Names` array of {name, value}.
template <class E> struct EnumNames { static constexpr std::array<std::pair<std::string_view, E>, 0> Names{}; };

/// Visitor through which a component names its settings once, in typed code.
class Fields {
public:
    virtual ~Fields() = default;

    template <class T> void Required(std::string_view name, T& value) { Visit(name, value, true); }
    template <class T> void Optional(std::string_view name, T& value) { Visit(name, value, false); }

    /// One plain value that data can set.
    struct ValueRef {
        enum class Kind { Bool, Int, Float, Double, String, Vec2, Vec3, Color, Enum, Asset } kind;
        void* target;
        AssetKind asset = AssetKind::Sprite;
        /// For enumerations: stores the value of a name (false for a name the enumeration lacks), or of a number.
        bool (*setEnumByName)(std::string_view name, void* target) = nullptr;
        void (*setEnumByNumber)(int value, void* target) = nullptr;
    };
    /// A reference to an object or one of its components, resolved after the template is built.
    struct ReferenceRef {
        const std::type_info* type;
        /// Tries to refer to (a component of) the object; false when it has no such component.
        std::function<bool(Object&)> assign;
        /// What the field refers to now (null when empty), for tools that name a component's references.
        std::function<const Handleable*()> current;
    };

protected:
    virtual void Value(std::string_view name, ValueRef ref, bool required) = 0;
    virtual void Reference(std::string_view name, ReferenceRef ref, bool required) = 0;
    /// A list: `parse` is called once per item with that item's text. Items of references add themselves.
    virtual void ValueList(std::string_view name, std::function<void()> clear, std::function<ValueRef()> appendItem,
                           bool required) = 0;
    virtual void ReferenceList(std::string_view name, std::function<void()> clear, ReferenceRef appendItem,
                               bool required) = 0;

private:
    void Visit(std::string_view n, bool& v, bool r) { Value(n, {ValueRef::Kind::Bool, &v}, r); }
    void Visit(std::string_view n, int& v, bool r) { Value(n, {ValueRef::Kind::Int, &v}, r); }
    void Visit(std::string_view n, float& v, bool r) { Value(n, {ValueRef::Kind::Float, &v}, r); }
    void Visit(std::string_view n, double& v, bool r) { Value(n, {ValueRef::Kind::Double, &v}, r); }
    void Visit(std::string_view n, std::string& v, bool r) { Value(n, {ValueRef::Kind::String, &v}, r); }
    void Visit(std::string_view n, Vec2& v, bool r) { Value(n, {ValueRef::Kind::Vec2, &v}, r); }
    void Visit(std::string_view n, Vec3& v, bool r) { Value(n, {ValueRef::Kind::Vec3, &v}, r); }
    void Visit(std::string_view n, Color& v, bool r) { Value(n, {ValueRef::Kind::Color, &v}, r); }
    template <AssetKind K> void Visit(std::string_view n, AssetName<K>& v, bool r) {
        ValueRef ref{ValueRef::Kind::Asset, &v.value};
        ref.asset = K;
        Value(n, ref, r);
    }
    template <class E>
    requires std::is_enum_v<E>
    void Visit(std::string_view n, E& v, bool r) { Value(n, EnumRef(v), r); }
    template <class T> void Visit(std::string_view n, Handle<T>& h, bool r) { Reference(n, MakeReference(h), r); }
    template <class T> void Visit(std::string_view n, std::vector<Handle<T>>& list, bool r) {
        ReferenceRef append{&typeid(T),
                            [&list](Object& o) {
                                Handle<T> h;
                                if (!MakeReference(h).assign(o)) {
                                    return false;
                                }
                                list.push_back(h);
                                return true;
                            },
                            {}};
        ReferenceList(
            n, [&list] { list.clear(); }, std::move(append), r);
    }
    template <class T> void Visit(std::string_view n, std::vector<T>& list, bool r) {
        ValueList(
            n, [&list] { list.clear(); },
            [this, &list]() {
                list.emplace_back();
                return ItemRef(list.back());
            },
            r);
    }

    template <class T> ValueRef ItemRef(T& item) {
        if constexpr (std::is_same_v<T, bool>) {
            return {ValueRef::Kind::Bool, &item};
        } else if constexpr (std::is_same_v<T, int>) {
            return {ValueRef::Kind::Int, &item};
        } else if constexpr (std::is_same_v<T, float>) {
            return {ValueRef::Kind::Float, &item};
        } else if constexpr (std::is_same_v<T, double>) {
            return {ValueRef::Kind::Double, &item};
        } else if constexpr (std::is_same_v<T, std::string>) {
            return {ValueRef::Kind::String, &item};
        } else if constexpr (std::is_same_v<T, Vec2>) {
            return {ValueRef::Kind::Vec2, &item};
        } else if constexpr (std::is_same_v<T, Vec3>) {
            return {ValueRef::Kind::Vec3, &item};
        } else if constexpr (std::is_same_v<T, Color>) {
            return {ValueRef::Kind::Color, &item};
        } else if constexpr (std::is_enum_v<T>) {
            return EnumRef(item);
        } else {
            ValueRef ref{ValueRef::Kind::Asset, &item.value};
            ref.asset = AssetKindOf(item);
            return ref;
        }
    }
    template <AssetKind K> static constexpr AssetKind AssetKindOf(const AssetName<K>&) { return K; }

    template <class E> static ValueRef EnumRef(E& v) {
        ValueRef ref{ValueRef::Kind::Enum, &v};
        ref.setEnumByName = [](std::string_view name, void* target) {
            for (const auto& [enumName, value] : EnumNames<E>::Names) {
                if (enumName == name) {
                    *static_cast<E*>(target) = value;
                    return true;
                }
            }
            return false;
        };
        ref.setEnumByNumber = [](int value, void* target) {
            *static_cast<E*>(target) = static_cast<E>(value);
        };
        return ref;
    }

    template <class T> static ReferenceRef MakeReference(Handle<T>& h) {
        return ReferenceRef{&typeid(T),
                            [&h](Object& o) {
                                if constexpr (std::is_same_v<T, Object>) {
                                    h = Handle<Object>(o);
                                    return true;
                                } else {
                                    T* component = o.GetComponent<T>();
                                    h = Handle<T>(component);
                                    return component != nullptr;
                                }
                            },
                            [&h]() -> const Handleable* {
                                return h.Get();
                            }};
    }
};

} // namespace Engine
