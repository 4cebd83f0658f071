#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace ZarnTools {

/// Raised by writing through a reader that only reads.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Base of JSON readers that pick the concrete record class from the JSON object before it is filled.
/// A derived reader looks at the object (a "Type" member, say) and answers with `Make<Concrete>()`; the record is
/// then filled from the same object by the concrete class's ordinary JSON mapping (its `from_json`).
/// Include this header only where such a reader is written: the JSON header is heavy.
template <class T> class JsonCreationConverter {
public:
    virtual ~JsonCreationConverter() = default;

    /// Records are written without this reader.
    virtual void WriteJson(nlohmann::json& /*writer*/, const T& /*value*/) const {
        throw NotImplementedError("JsonCreationConverter cannot write");
    }

    /// Reads one JSON object into a new record of the class that `Create` picks; `existingValue` is not used.
    /// Null when `Create` knows no class for the object. A value that is not an object is a type error of the
    /// JSON library, as a failing member mapping is.
    virtual std::unique_ptr<T> ReadJson(const nlohmann::json& reader, const std::type_info& objectType,
                                        const T* existingValue) const {
        (void)existingValue;
        if (!reader.is_object()) {
            throw nlohmann::json::type_error::create(302, "a record must be a JSON object", &reader);
        }
        Creation creation = Create(objectType, reader);
        if (!creation.record) {
            return nullptr;
        }
        creation.fill(reader, *creation.record);
        return std::move(creation.record);
    }
    std::unique_ptr<T> ReadJson(const nlohmann::json& reader) const { return ReadJson(reader, typeid(T), nullptr); }

    /// True when a value of U can stand where a T is expected.
    template <class U> static constexpr bool CanConvert() { return std::is_base_of_v<T, U>; }
    virtual bool CanRead() const { return true; }
    virtual bool CanWrite() const { return true; }

protected:
    /// A new, empty record of a concrete class, with the mapping that fills it.
    struct Creation {
        std::unique_ptr<T> record;
        void (*fill)(const nlohmann::json&, T&) = nullptr;
    };

    template <class U>
    requires std::is_base_of_v<T, U>
    static Creation Make() {
        return Creation{std::make_unique<U>(), [](const nlohmann::json& object, T& record) {
                            object.get_to(static_cast<U&>(record));
                        }};
    }

    virtual Creation Create(const std::type_info& objectType, const nlohmann::json& jObject) const = 0;
};

} // namespace ZarnTools
