/*
 * Looks up configuration values in two layers, the active document first and the defaults behind
 * it. StartFetch reads the source on a detached thread into a shared Fetch, and the result changes
 * nothing until Activate is called after it is done. Active values are kept as JSON text and
 * parsed again at each read, so the getter called decides how a value is converted.
 */
#include "platform/remote/RemoteValues.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"

namespace Platform {
namespace RemoteValueForms {

constexpr int FETCH_TIMEOUT_MS = 15000;

bool IsAddress(std::string_view source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "42" gives 42, while "42px", "+42", " 42" and values
    // beyond 64 bits give nothing.
    if (error != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

/// A number that is a whole integer, or a text holding one.
std::optional<std::int64_t> AsInteger(const nlohmann::json& value) {
    // A number written as 3.0 parses as floating point, so it is not taken and the default
    // applies.
    if (value.is_number_integer()) {
        return value.is_number_unsigned() ? static_cast<std::int64_t>(value.get<std::uint64_t>())
                                          : value.get<std::int64_t>();
    }
    if (value.is_string()) {
        return ParseInteger(value.get<std::string>());
    }
    return std::nullopt;
}

// Accepts a JSON boolean or these four spellings. The number 1 or the text "TRUE" gives nothing,
// so the default is used.
std::optional<bool> AsBool(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "true" || text == "True") {
            return true;
        }
        if (text == "false" || text == "False") {
            return false;
        }
    }
    return std::nullopt;
}

std::string AsText(const nlohmann::json& value) {
    // Text comes back without its quotes; other values come back as JSON, so a list reads as
    // "[1,2]".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace RemoteValueForms

RemoteValues::~RemoteValues() {
    if (m_LastFetch) {
        // The detached thread is not waited for. The flag is the one handed to the HTTP request;
        // reading from a file does not look at it.
        m_LastFetch->m_Cancel.store(true);
    }
}

void RemoteValues::SetSource(std::string source, std::shared_ptr<HttpClient> http) {
    // A fetch already running keeps the source and client it copied at its start.
    m_Source = std::move(source);
    m_Http = std::move(http);
}

void RemoteValues::SetDefaults(const std::map<std::string, Default, std::less<>>& defaults) {
    for (const auto& [key, value] : defaults) {
        m_Defaults[key] = value;
    }
}

bool RemoteValues::ActivateDocument(std::string_view json) {
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        Log::Warning("The remote configuration is not a JSON object; the values stay as they were");
        return false;
    }
    // Cleared only after the document has proved usable. The replacement is complete: a key absent
    // from the new document falls back to its default.
    m_Active.clear();
    for (const auto& [key, value] : document.items()) {
        // JSON text preserves the type: the number 5 is kept as 5, the text "5" with its quotes.
        m_Active[key] = value.dump();
    }
    return true;
}

std::shared_ptr<RemoteValues::Fetch> RemoteValues::StartFetch() {
    auto fetch = std::make_shared<Fetch>();
    // Activate looks at this fetch alone, so starting another gives up activating the earlier
    // one's result.
    m_LastFetch = fetch;
    if (m_Source.empty()) {
        // Done without success: a poller stops waiting, and Activate returns false.
        fetch->m_Done.store(true);
        return fetch;
    }
    // The thread owns what it touches, so it may outlive this service at quit without harm.
    std::thread([fetch, source = m_Source, http = m_Http] {
        std::string text;
        bool ok = false;
        if (RemoteValueForms::IsAddress(source)) {
            // Without a client the fetch still finishes, as a failure with empty text.
            if (http) {
                HttpRequest request;
                request.url = source;
                request.timeoutMilliseconds = RemoteValueForms::FETCH_TIMEOUT_MS;
                HttpResponse response = http->Perform(request, &fetch->m_Cancel);
                ok = response.Succeeded();
                text = std::move(response.body);
            }
        } else {
            std::ifstream in(source);
            std::stringstream content;
            content << in.rdbuf();
            // Reading through the buffer leaves the stream's own state alone, so this tells
            // whether the file opened. An empty file counts as fetched and is then turned down by
            // ActivateDocument.
            ok = static_cast<bool>(in);
            text = content.str();
        }
        {
            std::lock_guard lock(fetch->m_Lock);
            fetch->m_Text = std::move(text);
        }
        fetch->m_Succeeded.store(ok);
        // Set last, so whoever sees the fetch done also sees its final success flag and text.
        fetch->m_Done.store(true);
    }).detach();
    return fetch;
}

bool RemoteValues::Activate() {
    if (!m_LastFetch || !m_LastFetch->IsDone() || !m_LastFetch->Succeeded()) {
        return false;
    }
    std::string text;
    {
        std::lock_guard lock(m_LastFetch->m_Lock);
        text = m_LastFetch->m_Text;
    }
    return ActivateDocument(text);
}

std::optional<std::string> RemoteValues::ActiveText(std::string_view key) const {
    const auto it = m_Active.find(key);
    return it == m_Active.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::int64_t RemoteValues::GetInt(std::string_view key) const {
    if (const auto text = ActiveText(key)) {
        // An active "abc" converts to nothing and falls through to the default, just as a missing
        // key does.
        if (const auto value = RemoteValueForms::AsInteger(nlohmann::json::parse(*text, nullptr, false))) {
            return *value;
        }
    }
    const auto it = m_Defaults.find(key);
    // The default counts only if it was stored as an integer; a boolean default of true reads as 0
    // here.
    if (it != m_Defaults.end() && std::holds_alternative<std::int64_t>(it->second)) {
        return std::get<std::int64_t>(it->second);
    }
    return 0;
}

bool RemoteValues::GetBool(std::string_view key) const {
    if (const auto text = ActiveText(key)) {
        if (const auto value = RemoteValueForms::AsBool(nlohmann::json::parse(*text, nullptr, false))) {
            return *value;
        }
    }
    const auto it = m_Defaults.find(key);
    return it != m_Defaults.end() && std::holds_alternative<bool>(it->second) && std::get<bool>(it->second);
}

std::string RemoteValues::GetString(std::string_view key) const {
    if (const auto text = ActiveText(key)) {
        const nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
        // A JSON null counts as no value, so the default is used. Other types are all turned into
        // text.
        if (!value.is_null() && !value.is_discarded()) {
            return RemoteValueForms::AsText(value);
        }
    }
    const auto it = m_Defaults.find(key);
    if (it == m_Defaults.end()) {
        return {};
    }
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The boolean needs its own branch, since std::to_string would turn true into "1".
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "true" : "false";
            } else {
                return std::to_string(v);
            }
        },
        it->second);
}

bool RemoteValues::HasValue(std::string_view key) const {
    // A key whose active value is null still counts as present here, although the getters pass
    // over it.
    return m_Active.contains(key) || m_Defaults.contains(key);
}

} // namespace Platform
