#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "services/network/WebTypes.h"

namespace Platform {
class HttpClient;
}

namespace Orvel {

namespace Network {
class PlayerProfileDefinition;
}

/// An older form post to the backend; nothing creates it.
class PHPQuerry {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    PHPQuerry() = default;
    PHPQuerry(std::string relativeRouting, const std::vector<std::string>& requests,
              const std::vector<std::string>& args);
    explicit PHPQuerry(std::string_view /*json*/) {}

    std::string GetUrl() const { return url + relativeRouting; }
    std::string ToJson() const { return {}; }
    WebRequest GetPHPQuerryType() const { return WebRequest::OTHER; }
    static WebRequest GetPHPQuerryTypeFromString(std::string_view /*type*/) { return WebRequest::OTHER; }
    const Pairs& GetPost() const { return post; }
    void SetUrl(std::string value) { url = std::move(value); }
    void SetResponce(std::string value) { responce = std::move(value); }
    const std::string& GetRelativeRouting() const { return relativeRouting; }

    Pairs post;
    std::string responce;
    std::string relativeRouting;
    /// The second configured base address.
    std::string url;
};

/// Runs an older form post on a thread of its own and calls back with the reply (on that thread, as it always
/// did); nothing creates it.
class PHPQuerryThread {
public:
    using ResponseCallback = std::function<void(int clientConnectionId, std::string querryType, std::string responce)>;

    PHPQuerryThread(const PHPQuerry& phpQuerry, int clientConnectionId, std::shared_ptr<Platform::HttpClient> http);
    ~PHPQuerryThread() { OnDisable(); }

    ResponseCallback OnServerResponce;

    void Start();
    /// Waits for a running thread to end.
    void OnDisable();
    void SetPHPQuerryType(WebRequest type) { m_Type = type; }
    void SetPostValues(PHPQuerry::Pairs values) { m_Post = std::move(values); }
    std::string GetRequest(const std::string& address);
    /// Posts a fixed test sentence as form data, logging the reply's status and body.
    std::string PostComplexRequest(const std::string& address);
    const std::string& Address() const { return m_Address; }

private:
    std::shared_ptr<Platform::HttpClient> m_Http;
    PHPQuerry::Pairs m_Post;
    std::string m_Address;
    int m_ClientConnectionId;
    WebRequest m_Type = WebRequest::OTHER;
    std::thread m_Thread;
};

/// Stand-ins for the player's online profile and rankings; nothing calls them.
class NetworkWrapper {
public:
    struct RankingEntry {
        std::string PlayerName;
        int Score = 0;
    };

    void FetchPlayerProfile() {}
    void FetchPlayerRankings() {}
    /// A new, empty profile record, once the saved records provide it; none until then.
    std::shared_ptr<Network::PlayerProfileDefinition> GetPlayerProfile() const { return nullptr; }
    std::vector<RankingEntry> GetPlayerRankings(int /*pos*/, int count) const {
        return std::vector<RankingEntry>(static_cast<std::size_t>(std::max(count, 0)));
    }
};

} // namespace Orvel
