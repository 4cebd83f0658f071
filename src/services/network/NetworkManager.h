#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "progression/records/BackendDefinitions.h"
#include "services/network/WebTypes.h"
#include "toolkit/events/Event.h"

namespace Platform {
class Clock;
class HttpClient;
class Reachability;
} // namespace Platform

namespace Orvel {

class ServerRequest;
class WebRequestThread;

/// The client of the game's small web backend (login, registration, scores, profile, items, currencies) and its
/// test of internet reachability, which is all that the game uses. Each request runs on a thread of its own;
/// results are raised on the main thread. Nothing here logs or keeps a password.
class NetworkManager {
public:
    using NameValueCollection = std::vector<std::pair<std::string, std::string>>;

    ZarnTools::Event<bool> OnLoggedInStateChanged;
    ZarnTools::Event<ELoginResult> OnLoginEvent;
    ZarnTools::Event<ERegisterResult> OnRegisterEvent;
    ZarnTools::Event<const Network::GameScoresDefinition*> OnUserGameScoresEvent;
    ZarnTools::Event<const Network::PlayerProfileDefinition*> OnPlayerProfileEvent;
    ZarnTools::Event<const Network::GameHighscoresDefinition*> OnGameHighscoresEvent;
    ZarnTools::Event<bool> OnSetScoreEvent;
    ZarnTools::Event<bool> OnSetUserCurrenciesEvent;
    ZarnTools::Event<WebRequest> OnRequestTimeout;

    /// Talks through `http` (libcurl when none) and measures time-outs on `clock` (the game's when none).
    explicit NetworkManager(std::shared_ptr<Platform::HttpClient> http = nullptr,
                            const Platform::Clock* clock = nullptr);
    /// Cancels running requests without waiting for them.
    ~NetworkManager();
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    /// A separate client created on first use; nothing in the game uses it.
    static NetworkManager& Instance();

    /// True unless the device reports the internet as not reachable; sends nothing and never blocks.
    bool IsConnected() const;

    void Login(std::string_view username, std::string_view password);
    void Register(std::string_view username, std::string_view password, std::string_view device,
                  std::string_view deviceId);
    void SetScores(std::string_view username, int gameId, int score);
    void GetScores(int gameId, int pos, int count);
    void GetUserScores(std::string_view username);
    void GetUserItems(int userId);
    /// The user's items as name-value pairs (the saved items' form data).
    void SetUserItems(int userId, const NameValueCollection& userItems);
    void SetUserCurrencies(std::string_view username, std::string_view json);
    void GetUserData(std::string_view /*username*/) {}
    void HeartBeat(const std::function<void()>& /*onSucces*/, const std::function<void()>& /*onFail*/) {}

    void SetOfflineMode(bool offlineMode) { m_IsOfflineMode = offlineMode; }
    bool IsOfflineMode() const { return m_IsOfflineMode; }
    bool IsLoggedIn() const { return m_IsLoggedIn; }
    void SetIsLoggedIn(bool loggedIn);

    /// Self-test of a GET and a form POST, logging their replies; nothing calls it.
    void NetworkTest();
    /// Blocking GET of a full address, giving the body (empty without a reply).
    std::string GetRequest(const std::string& url);
    /// Blocking form POST of a full address, giving the reply.
    std::string PostRequest(const std::string& url, const NameValueCollection& nameValueCollection);

    void RunWebRequest(std::shared_ptr<ServerRequest> request);
    /// Requests still waiting for a reply or a time-out.
    std::size_t RunningRequestCount() const { return m_Running.size(); }
    /// Requests whose transfer has not ended yet.
    std::size_t WaitingTransferCount() const;
    /// Checks the running requests' time-outs (the syncer's frame does).
    void CheckTimeouts();

private:
    void HandleServerResponse(WebRequestThread* requestThread, const WebServerResponse& response);
    void HandleRequestTimeout(WebRequestThread* requestThread);
    void HandleLoginResponse(const std::string& reply);
    void HandleRegisterResponse(const std::string& reply);
    void HandleSetUserCurrenciesRequest(const std::string& reply);
    void RemoveFinished();
    std::int64_t NowMicros() const;

    std::shared_ptr<Platform::HttpClient> m_Http;
    const Platform::Clock* m_Clock;
    std::vector<std::unique_ptr<WebRequestThread>> m_Running;
    bool m_IsOfflineMode = false;
    bool m_IsLoggedIn = false;
    bool m_WatchingFrames = false;
};

} // namespace Orvel
