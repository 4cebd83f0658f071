/*
 * Sends requests to the backend and turns its text replies into typed events. The request methods
 * build a ServerRequest and pass it to RunWebRequest, which starts a WebRequestThread, keeps it in
 * m_Running and connects its events to the handlers here. On each syncer frame CheckTimeouts lets
 * the requests test their time-outs and then drops the finished ones. GetRequest and PostRequest
 * bypass all this and block the caller. m_Running has no lock, so requests must be started on the
 * thread that runs the syncer's frames.
 */
#include "services/network/NetworkManager.h"

#include <algorithm>

#include "platform/clock/Clock.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/network/Reachability.h"
#include "services/config/ServiceSettings.h"
#include "services/core/ServiceLinks.h"
#include "services/network/NetworkThreadSyncer.h"
#include "services/network/ServerRequest.h"
#include "services/network/WebRequestThread.h"
#include "toolkit/core/Statics.h"

namespace Orvel {

NetworkManager::NetworkManager(std::shared_ptr<Platform::HttpClient> http, const Platform::Clock* clock)
    : m_Http(http ? std::move(http) : std::make_shared<Platform::CurlHttpClient>()), m_Clock(clock) {
}

NetworkManager::~NetworkManager() {
    // The flag tells that RunWebRequest has subscribed this object; if the listener stayed, a
    // later frame would call into a destroyed manager.
    if (m_WatchingFrames) {
        if (NetworkThreadSyncer* syncer = NetworkThreadSyncer::Existing()) {
            syncer->OnFrame.RemoveListener(ZarnTools::Callback<>(this, &NetworkManager::CheckTimeouts));
        }
    }
    m_Running.clear();
}

NetworkManager& NetworkManager::Instance() {
    static std::unique_ptr<NetworkManager> instance;
    // The static initializer registers the reset once. A reset only destroys the object, so the
    // next call creates a new one, and references kept across a reset dangle.
    static const bool registered = (ZarnTools::RegisterStaticReset([] { instance.reset(); }), true);
    (void)registered;
    if (!instance) {
        instance = std::make_unique<NetworkManager>();
    }
    return *instance;
}

bool NetworkManager::IsConnected() const {
    const Platform::Reachability* reachability = ServiceLinks::Get().reachability;
    return reachability == nullptr || reachability->IsInternetReachable();
}

std::int64_t NetworkManager::NowMicros() const {
    // A null m_Clock is resolved at each reading. Monotonic time keeps changes of the wall clock
    // from affecting time-outs.
    return (m_Clock != nullptr ? *m_Clock : ServicesClock()).MonotonicMicros();
}

void NetworkManager::SetIsLoggedIn(bool loggedIn) {
    // Stored before the event, so listeners that read IsLoggedIn see the new value. The event is
    // raised on every call, even when the state stays the same.
    m_IsLoggedIn = loggedIn;
    OnLoggedInStateChanged.Invoke(loggedIn);
}

void NetworkManager::Login(std::string_view username, std::string_view password) {
    RunWebRequest(std::make_shared<LoginRequest>(username, password));
}

void NetworkManager::Register(std::string_view username, std::string_view password, std::string_view device,
                              std::string_view deviceId) {
    RunWebRequest(std::make_shared<RegisterRequest>(username, password, device, deviceId));
}

void NetworkManager::SetScores(std::string_view username, int gameId, int score) {
    RunWebRequest(std::make_shared<SetGameScoreRequest>(username, gameId, score));
}

void NetworkManager::GetScores(int gameId, int pos, int count) {
    RunWebRequest(std::make_shared<GetScoresRequest>(gameId, pos, count));
}

void NetworkManager::GetUserScores(std::string_view username) {
    RunWebRequest(std::make_shared<GetUserScoresRequest>(username));
}

void NetworkManager::GetUserItems(int userId) {
    // The Orvel:: prefix is needed because inside this class the bare name means the method, which
    // hides the request type.
    RunWebRequest(std::make_shared<Orvel::GetUserItems>(userId));
}

void NetworkManager::SetUserItems(int userId, const NameValueCollection& userItems) {
    RunWebRequest(std::make_shared<Orvel::SetUserItems>(userId, userItems));
}

void NetworkManager::SetUserCurrencies(std::string_view username, std::string_view json) {
    RunWebRequest(std::make_shared<Orvel::SetUserCurrencies>(username, json));
}

void NetworkManager::RunWebRequest(std::shared_ptr<ServerRequest> request) {
    NetworkThreadSyncer* syncer = NetworkThreadSyncer::Instance();
    // Without the syncer nothing could deliver a result or a time-out, so no event follows and the
    // log line is the only sign.
    if (syncer == nullptr) {
        Log::Error("[NetworkManager] : no syncer to hand results back; the request is dropped");
        return;
    }
    if (!m_WatchingFrames) {
        syncer->OnFrame.AddListener(ZarnTools::Callback<>(this, &NetworkManager::CheckTimeouts));
        m_WatchingFrames = true;
    }
    const ServiceSettings& settings = ServiceSettings::Current();
    auto thread = std::make_unique<WebRequestThread>(std::move(request), settings.backendAddress, m_Http,
                                                     syncer->Queue(), settings.requestTimeoutMs);
    // Both handlers are connected before Start, so no result can come up without a listener.
    thread->OnServerResponce.AddListener(
        ZarnTools::Callback<WebRequestThread*, WebServerResponse>(this, &NetworkManager::HandleServerResponse));
    thread->OnTimeout.AddListener(ZarnTools::Callback<WebRequestThread*>(this, &NetworkManager::HandleRequestTimeout));
    thread->Start(NowMicros());
    m_Running.push_back(std::move(thread));
}

void NetworkManager::CheckTimeouts() {
    const std::int64_t now = NowMicros();
    // A handler may start another request, which adds to the list; only those present now are checked.
    const std::size_t count = m_Running.size();
    // Uses indexes because an added request can reallocate the vector and invalidate iterators;
    // the WebRequestThread objects themselves do not move. With two requests present and one added
    // by a handler, count stays 2 and the third waits for the next check.
    for (std::size_t i = 0; i < count && i < m_Running.size(); ++i) {
        m_Running[i]->CheckTimeout(now);
    }
    // Must follow the loop: erasing inside it would shift the indexes and could destroy the object
    // whose event is being raised.
    RemoveFinished();
}

std::size_t NetworkManager::WaitingTransferCount() const {
    // RunningRequestCount can be higher, as it also counts requests whose transfer has ended but
    // which are still in the list.
    return static_cast<std::size_t>(
        std::count_if(m_Running.begin(), m_Running.end(), [](const auto& t) { return !t->TransferEnded(); }));
}

void NetworkManager::RemoveFinished() {
    std::erase_if(m_Running, [](const std::unique_ptr<WebRequestThread>& t) { return t->IsFinished(); });
}

void NetworkManager::HandleServerResponse(WebRequestThread* /*requestThread*/, const WebServerResponse& response) {
    const std::string& reply = response.Result;
    switch (response.Request) {
    case WebRequest::GET_LOGIN:
        HandleLoginResponse(reply);
        break;
    case WebRequest::GET_REGISTER:
        HandleRegisterResponse(reply);
        break;
    case WebRequest::SET_GAME_SCORE:
        // Only the exact text OK is a success; an empty reply or "ok" gives false.
        OnSetScoreEvent.Invoke(reply == "OK");
        break;
    case WebRequest::GET_SCORES: {
        // A reply without its list is not such a document: the listeners get none.
        std::optional<Network::GameHighscoresDefinition> record;
        if (reply != "NOTOK") {
            record = Network::GameHighscoresDefinition::Deserialize(reply);
        }
        // The record lives in this block, so the pointer holds only during the call and listeners
        // must copy what they want to keep.
        OnGameHighscoresEvent.Invoke(record && record->GameHighscoreDefinitons ? &*record : nullptr);
        break;
    }
    case WebRequest::GET_USER_SCORES: {
        std::optional<Network::GameScoresDefinition> record;
        if (reply != "NOTOK") {
            record = Network::GameScoresDefinition::Deserialize(reply);
        }
        OnUserGameScoresEvent.Invoke(record && record->GameScoreDefinitions ? &*record : nullptr);
        break;
    }
    case WebRequest::SET_USER_CURRENCIES:
        HandleSetUserCurrenciesRequest(reply);
        break;
    // The remaining kinds, such as GET_USER_ITEMS and SET_USER_ITEMS, raise no event for their
    // reply.
    default:
        break;
    }
}

void NetworkManager::HandleLoginResponse(const std::string& reply) {
    Log::Info("[NetworkManager] : HandleLoginResponse : {}", reply);
    if (reply == "OK") {
        // Raised before SetIsLoggedIn, so a listener here still reads the previous IsLoggedIn. The
        // other replies leave that flag unchanged.
        OnLoginEvent.Invoke(ELoginResult::Success);
        SetIsLoggedIn(true);
    } else if (reply == "WRONG") {
        OnLoginEvent.Invoke(ELoginResult::WrongPassword);
    } else if (reply == "NO_USER") {
        OnLoginEvent.Invoke(ELoginResult::NoUser);
    } else {
        Log::Warning("Unknown login responce : {}", reply);
        OnLoginEvent.Invoke(ELoginResult::Unknown);
    }
}

void NetworkManager::HandleRegisterResponse(const std::string& reply) {
    Log::Info("[NetworkManager] : HandleRegisterResponse : {}", reply);
    if (reply == "REGISTERED") {
        // Registering does not log the user in; that takes a separate Login.
        OnRegisterEvent.Invoke(ERegisterResult::Success);
    } else if (reply == "TAKEN") {
        OnRegisterEvent.Invoke(ERegisterResult::Taken);
    } else {
        Log::Warning("Unknown register responce : {}", reply);
        OnRegisterEvent.Invoke(ERegisterResult::Unknown);
    }
}

void NetworkManager::HandleSetUserCurrenciesRequest(const std::string& reply) {
    OnSetUserCurrenciesEvent.Invoke(reply == "OK");
    Log::Warning("HandleSetUserCurrenciesRequest");
    Log::Warning(reply);
}

void NetworkManager::HandleRequestTimeout(WebRequestThread* requestThread) {
    const WebRequest kind = requestThread->Request().GetWebRequest();
    // A time-out of any request kind, even a score query, marks the user as logged out. Listeners
    // get the state change first, then OnRequestTimeout, then the login or register result for
    // those two kinds.
    SetIsLoggedIn(false);
    OnRequestTimeout.Invoke(kind);
    if (kind == WebRequest::GET_LOGIN) {
        OnLoginEvent.Invoke(ELoginResult::Timeout);
    } else if (kind == WebRequest::GET_REGISTER) {
        OnRegisterEvent.Invoke(ERegisterResult::Timeout);
    }
}

std::string NetworkManager::GetRequest(const std::string& url) {
    Platform::HttpRequest request;
    request.url = url;
    request.timeoutMilliseconds = ServiceSettings::Current().requestTimeoutMs;
    // Runs on the calling thread and returns the body alone, so the caller sees no status.
    return m_Http->Perform(request).body;
}

std::string NetworkManager::PostRequest(const std::string& url, const NameValueCollection& nameValueCollection) {
    Platform::HttpRequest request;
    request.method = Platform::HttpMethod::Post;
    request.url = url;
    request.body = Platform::FormEncode(nameValueCollection);
    request.contentType = "application/x-www-form-urlencoded";
    request.timeoutMilliseconds = ServiceSettings::Current().requestTimeoutMs;
    return m_Http->Perform(request).body;
}

void NetworkManager::NetworkTest() {
    const std::string& base = ServiceSettings::Current().backendAddress;
    Log::Info("Start get request test : ");
    Log::Info("get result = {}", GetRequest(base + "/get_highscore.php"));
    Log::Info("Start post request test : ");
    Log::Info("post result = {}", PostRequest(base + "/test_post.php", {{"test", "test"}}));
}

} // namespace Orvel
