#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

class HttpClient;

/// The remote configuration service: built-in defaults, a document fetched from a configured address or file,
/// and the active values that every read sees. Reads and activation belong to the main thread; a fetch runs on a
/// thread of its own and never blocks the game, nor its quit.
class RemoteValues {
public:
    using Default = std::variant<bool, std::int64_t, std::string>;

    /// A fetch on its way; `IsDone` may be polled from the main thread each frame.
    class Fetch {
    public:
        bool IsDone() const { return m_Done.load(); }
        bool Succeeded() const { return m_Succeeded.load(); }

    private:
        friend class RemoteValues;
        std::atomic<bool> m_Done{false};
        std::atomic<bool> m_Succeeded{false};
        std::atomic<bool> m_Cancel{false};
        std::mutex m_Lock;
        std::string m_Text;
    };

    RemoteValues() = default;
    ~RemoteValues();
    RemoteValues(const RemoteValues&) = delete;
    RemoteValues& operator=(const RemoteValues&) = delete;

    /// Where fetches read from: an "http://" or "https://" address (through `http`), or a file path. Empty: a fetch
    /// fails at once and the active values stay.
    void SetSource(std::string source, std::shared_ptr<HttpClient> http);

    /// Adds or replaces defaults.
    void SetDefaults(const std::map<std::string, Default, std::less<>>& defaults);
    /// Makes a JSON object of values active now (the developer's file of remote values); false when it is not one.
    bool ActivateDocument(std::string_view json);

    /// Starts reading the source on a thread of its own.
    std::shared_ptr<Fetch> StartFetch();
    /// Makes the last completed, successful fetch active; false when there was none or it did not parse.
    bool Activate();

    /// The active value, else the default, else 0, false or the empty text. A value of the wrong form (a word for
    /// a number) reads as the default.
    std::int64_t GetInt(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    /// Whether the key has an active value or a default.
    bool HasValue(std::string_view key) const;

private:
    std::optional<std::string> ActiveText(std::string_view key) const;

    std::map<std::string, Default, std::less<>> m_Defaults;
    /// Active values as the document held them, each as its JSON text.
    std::map<std::string, std::string, std::less<>> m_Active;
    std::string m_Source;
    std::shared_ptr<HttpClient> m_Http;
    std::shared_ptr<Fetch> m_LastFetch;
};

} // namespace Platform
