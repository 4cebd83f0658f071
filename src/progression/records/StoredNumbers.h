#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace Orvel {

/// How stored numbers are read: a whole number beyond the range of its field saturates at the nearest end and
/// never wraps; a fraction, or anything that is not a number, is a value of the wrong kind (nothing).
/// The functions take any JSON value type, so that headers need not know the JSON library.
class StoredNumbers {
public:
    template <class T, class Json> static std::optional<T> ReadWhole(const Json& value) {
        static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
        if (value.is_number_unsigned()) {
            return SaturateUnsigned<T>(value.template get<std::uint64_t>());
        }
        if (value.is_number_integer()) {
            return Saturate<T>(value.template get<std::int64_t>());
        }
        if (value.is_number_float()) {
            return SaturateWhole<T>(value.template get<double>());
        }
        return std::nullopt;
    }

    template <class T> static T Saturate(std::int64_t value) {
        if (value > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
            return std::numeric_limits<T>::max();
        }
        if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min())) {
            return std::numeric_limits<T>::min();
        }
        return static_cast<T>(value);
    }

    template <class T> static T SaturateUnsigned(std::uint64_t value) {
        constexpr auto MAX = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        return value > MAX ? std::numeric_limits<T>::max() : static_cast<T>(value);
    }

    /// A whole real number saturates; a fraction, an infinity or a NaN gives nothing.
    template <class T> static std::optional<T> SaturateWhole(double value) {
        if (!std::isfinite(value) || std::floor(value) != value) {
            return std::nullopt;
        }
        if (value >= static_cast<double>(std::numeric_limits<T>::max())) {
            return std::numeric_limits<T>::max();
        }
        if (value <= static_cast<double>(std::numeric_limits<T>::min())) {
            return std::numeric_limits<T>::min();
        }
        return static_cast<T>(value);
    }

    /// A sum that saturates instead of wrapping.
    static std::int32_t AddSaturated(std::int32_t a, std::int32_t b) {
        return Saturate<std::int32_t>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
    }
};

} // namespace Orvel
