#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Orvel {

/// Reading one stored document safely. A text that does not parse, or holds a value of the wrong kind, never
/// reaches the game: it is kept under a side key (the key with ".damaged" after it), one error line says so, and
/// the caller starts that one document fresh. Every other key stays as it is.
class StoredDocument {
public:
    static constexpr std::string_view SIDE_KEY_SUFFIX = ".damaged";

    /// Parses the text stored under `key` with `parse`, which gives nothing (or throws) when the text is not a
    /// valid document. An absent or empty key gives nothing without any message.
    template <class T>
    static std::optional<T> Load(std::string_view key, const std::function<std::optional<T>(std::string_view)>& parse) {
        const std::string text = Read(key);
        if (text.empty()) {
            return std::nullopt;
        }
        std::optional<T> value;
        try {
            value = parse(text);
        } catch (...) {
            value.reset();
        }
        if (!value) {
            SetAside(key, text);
        }
        return value;
    }

    /// Keeps a text that could not be read under the side key and logs one error.
    static void SetAside(std::string_view key, std::string_view text);
    static std::string SideKey(std::string_view key) { return std::string(key) + std::string(SIDE_KEY_SUFFIX); }

private:
    static std::string Read(std::string_view key);
};

} // namespace Orvel
