/*
 * Tests the backend client by sending its requests to an HTTP server on loopback and recording
 * what the client raises in return. Listen turns the events of the client into short texts in one
 * list, so a test can compare both their content and their order. Transfers take real time, which
 * is why the tests run frames with short sleeps between them, whereas time-outs are brought about
 * by advancing the virtual clock. Further tests cover late and missing replies, passwords over
 * plain HTTP, quitting with a request open, and the percent-encoding itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "game/services/LoopbackServer.h"
#include "game/services/ServicesTestSupport.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "services/config/ServiceSettings.h"
#include "services/network/NetworkManager.h"
#include "services/network/NetworkThreadSyncer.h"

namespace ServicesTests {
namespace {

using Orvel::NetworkManager;

// Has to match the interval of the client, since the tests advance by exactly this much and expect
// the time-out to be reported.
constexpr std::int64_t TIMEOUT_MICROS = 15 * MICROS_PER_SECOND;
// The at sign, space, non-ASCII letter and ampersand each change under percent-encoding, so a
// value sent raw shows up in the comparison.
constexpr const char* PASSWORD = "p@ss wörd&1";

/// The backend client against a real server on loopback, its time-outs measured on the virtual clock.
class BackendClientTest : public ServicesFixture {
protected:
    BackendClientTest() {
        Orvel::ServiceSettings settings;
        settings.backendAddress = server.Address();
        // Set before the client is made, so its requests go to the loopback server from the start.
        Orvel::ServiceSettings::SetCurrent(settings);
        // No transport is handed in, so the client really goes over HTTP; the clock is the virtual
        // one of the fixture.
        client = std::make_unique<NetworkManager>(nullptr, &clock);
        Listen();
    }

    // Listens on the current client object. A test that replaces the client gets no events
    // recorded unless it calls this again.
    void Listen() {
        const int* key = &listenerKey;
        client->OnLoginEvent.AddListener(ZarnTools::Callback<Orvel::ELoginResult>::Lambda(
            key, [this](Orvel::ELoginResult r) { events.push_back("login " + std::to_string(static_cast<int>(r))); }));
        client->OnRegisterEvent.AddListener(
            ZarnTools::Callback<Orvel::ERegisterResult>::Lambda(key, [this](Orvel::ERegisterResult r) {
                events.push_back("register " + std::to_string(static_cast<int>(r)));
            }));
        client->OnLoggedInStateChanged.AddListener(ZarnTools::Callback<bool>::Lambda(
            key, [this](bool in) { events.push_back(in ? "logged in" : "logged out"); }));
        client->OnSetScoreEvent.AddListener(ZarnTools::Callback<bool>::Lambda(
            key, [this](bool ok) { events.push_back(ok ? "score set" : "score refused"); }));
        client->OnSetUserCurrenciesEvent.AddListener(ZarnTools::Callback<bool>::Lambda(
            key, [this](bool ok) { events.push_back(ok ? "currencies set" : "currencies refused"); }));
        client->OnGameHighscoresEvent.AddListener(
            ZarnTools::Callback<const Orvel::Network::GameHighscoresDefinition*>::Lambda(
                key, [this](const Orvel::Network::GameHighscoresDefinition* r) {
                    // A reply that cannot be used arrives as a null pointer, which is recorded as
                    // none.
                    if (r == nullptr) {
                        events.push_back("highscores none");
                        return;
                    }
                    // The list is used without a check, because a reply of the wrong shape comes
                    // as null, as the case with an object in place of the list shows.
                    const auto& rows = *r->GameHighscoreDefinitons;
                    events.push_back("highscores " + std::to_string(rows.size()) +
                                     (rows.empty() ? std::string() : " " + rows.front().PlayerName.value_or("")));
                }));
        client->OnUserGameScoresEvent.AddListener(
            ZarnTools::Callback<const Orvel::Network::GameScoresDefinition*>::Lambda(
                key, [this](const Orvel::Network::GameScoresDefinition* r) {
                    events.push_back(r == nullptr ? "scores none"
                                                  : "scores " + std::to_string(r->GameScoreDefinitions->size()));
                }));
        client->OnRequestTimeout.AddListener(
            ZarnTools::Callback<Orvel::WebRequest>::Lambda(key, [this](Orvel::WebRequest kind) {
                events.push_back(std::string("timeout ") + Orvel::WebRequestName(kind));
            }));
    }

    /// Runs frames until the client has no request waiting (a bounded number of them).
    void Settle() {
        // The sleep gives the transfer real time, and the frame lets the client take in what has
        // arrived. After 2000 rounds it gives up without a failure of its own, so the checks of
        // the caller have to notice.
        for (int i = 0; i < 2000 && client->RunningRequestCount() > 0; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Runs frames until an event arrives that was not there (a bounded number of them).
    void AwaitEvent() {
        // Returns after the frame that brought the first new event. An event that came before the
        // call does not count, and a request may still be running afterwards, unlike with Settle.
        const std::size_t before = events.size();
        for (int i = 0; i < 2000 && events.size() == before; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    LoopbackServer server;
    std::unique_ptr<NetworkManager> client;
    std::vector<std::string> events;
    // Its address alone is used, as the identity of the listeners.
    int listenerKey = 0;
};

TEST_F(BackendClientTest, EachRequestReachesTheBackendAndItsReplyIsRaised) {
    using Query = std::multimap<std::string, std::string>;
    // An empty body is not compared, and the query lists the pairs that must be there, so further
    // pairs in the request do not fail a case.
    struct Case {
        const char* name;
        std::function<void(NetworkManager&)> run;
        const char* method;
        const char* path;
        Query query;
        std::string body;
        std::string reply;
        std::vector<std::string> events;
    };
    const std::string key = "@_Z_R_T_N_4";
    // The order matters: the check after the loop picks the currencies request by its position.
    // Login replies map to 0 for OK, 1 for WRONG, 2 for NO_USER and -1 for other text, and the
    // match is exact, so a lower-case ok gives -1. The logged in event follows a successful login
    // alone.
    const std::vector<Case> cases = {
        {"login",
         [](NetworkManager& n) { n.Login("zarn & co", PASSWORD); },
         "POST",
         "/login.php",
         {{"act", "login"}},
         "user=zarn%20%26%20co&pass=p%40ss%20w%C3%B6rd%261",
         "OK",
         {"login 0", "logged in"}},
        {"wrong password",
         [](NetworkManager& n) { n.Login("zarn", PASSWORD); },
         "POST",
         "/login.php",
         {{"act", "login"}},
         "",
         "WRONG",
         {"login 1"}},
        {"no user",
         [](NetworkManager& n) { n.Login("zarn", PASSWORD); },
         "POST",
         "/login.php",
         {{"act", "login"}},
         "",
         "NO_USER",
         {"login 2"}},
        {"garbled login",
         [](NetworkManager& n) { n.Login("zarn", PASSWORD); },
         "POST",
         "/login.php",
         {{"act", "login"}},
         "",
         "ok",
         {"login -1"}},
        {"register",
         [](NetworkManager& n) { n.Register("zarn", PASSWORD, "Linux", "id-7"); },
         "POST",
         "/login.php",
         {{"act", "register"}},
         "user=zarn&pass=p%40ss%20w%C3%B6rd%261&device=Linux&device_id=id-7",
         "REGISTERED",
         {"register 0"}},
        {"name taken",
         [](NetworkManager& n) { n.Register("zarn", PASSWORD, "Linux", "id-7"); },
         "POST",
         "/login.php",
         {{"act", "register"}},
         "",
         "TAKEN",
         {"register 1"}},
        {"set score",
         [](NetworkManager& n) { n.SetScores("zarn & co", 1, 1234); },
         "GET",
         "/set_score.php",
         {{"key", key}, {"user_name", "zarn & co"}, {"game", "1"}, {"score", "1234"}},
         "",
         "OK",
         {"score set"}},
        {"score refused",
         [](NetworkManager& n) { n.SetScores("zarn", 1, 5); },
         "GET",
         "/set_score.php",
         {{"key", key}, {"user_name", "zarn"}, {"game", "1"}, {"score", "5"}},
         "",
         "NOPE",
         {"score refused"}},
        {"highscores",
         [](NetworkManager& n) { n.GetScores(1, 0, 10); },
         "GET",
         "/get_highscore.php",
         {{"act", "rangescore"}, {"key", key}, {"pos", "0"}, {"count", "10"}, {"game_id", "1"}},
         "",
         R"({"highscores":[{"Id":3,"game":1,"user":"Mirelda","score":99}]})",
         {"highscores 1 Mirelda"}},
        {"no highscores",
         [](NetworkManager& n) { n.GetScores(1, 0, 10); },
         "GET",
         "/get_highscore.php",
         {},
         "",
         "NOTOK",
         {"highscores none"}},
        {"garbage highscores",
         [](NetworkManager& n) { n.GetScores(1, 0, 10); },
         "GET",
         "/get_highscore.php",
         {},
         "",
         "<html>oops</html>",
         {"highscores none"}},
        {"highscores of the wrong kind",
         [](NetworkManager& n) { n.GetScores(1, 0, 10); },
         "GET",
         "/get_highscore.php",
         {},
         "",
         R"({"highscores":{"user":1}})",
         {"highscores none"}},
        {"user scores",
         [](NetworkManager& n) { n.GetUserScores("zarn"); },
         "GET",
         "/get_highscore.php",
         {{"act", "uscore"}, {"key", key}, {"user_name", "zarn"}},
         "",
         R"({"uscore":[{"score":5,"game":1},{}]})",
         {"scores 2"}},
        {"currencies",
         [](NetworkManager& n) { n.SetUserCurrencies("zarn", R"({"name":"Żółć ✨"})"); },
         "POST",
         "/set_user_currencies.php",
         {},
         R"({"name":"Żółć ✨"})",
         "OK",
         {"currencies set"}},
        {"user items",
         [](NetworkManager& n) { n.GetUserItems(5); },
         "GET",
         "/get_user_items.php",
         {{"key", key}, {"userId", "5"}},
         "",
         "{}",
         {}},
        {"set user items",
         [](NetworkManager& n) {
             // The JSON goes out percent-encoded as one form field behind userId, whereas the
             // currencies case posts its JSON as the whole body. Neither user items case expects
             // an event.
             n.SetUserItems(5, {{"data", R"({"uid":1})"}});
         },
         "POST",
         "/set_user_items.php",
         {},
         "userId=5&data=%7B%22uid%22%3A1%7D",
         "",
         {}},
    };
    for (const Case& c : cases) {
        server.SetAnswer(c.path, 200, c.reply);
        events.clear();
        // The server keeps the requests of earlier cases, so the wait is for one more than before.
        const std::size_t before = server.ReceivedRequests().size();
        // Starts ahead of the request and lasts to the end of the case, so it covers both the
        // sending and the handling of the reply.
        Log::Capture capture;
        c.run(*client);
        ASSERT_TRUE(server.WaitForRequests(before + 1)) << c.name;
        // The server having the request does not mean the reply was handled; this runs on until it
        // was.
        Settle();
        const LoopbackServer::Received got = server.ReceivedRequests().back();
        EXPECT_EQ(got.method, c.method) << c.name;
        EXPECT_EQ(got.path, c.path) << c.name;
        for (const auto& [name, value] : c.query) {
            const auto it = got.query.find(name);
            EXPECT_TRUE(it != got.query.end() && it->second == value) << c.name << ": " << name;
        }
        if (!c.body.empty()) {
            EXPECT_EQ(got.body, c.body) << c.name;
        }
        // Compares the whole list, so an extra event fails the case just as a missing one does.
        EXPECT_EQ(events, c.events) << c.name;
        // Looks for the beginning of the password both as typed and percent-encoded.
        EXPECT_FALSE(capture.Contains("p@ss") || capture.Contains("p%40ss")) << c.name << ": a password in the log";
        // Looks for the field name as well as the value, so a password moved from the body into
        // the query would be caught.
        EXPECT_EQ(got.target.find("pass"), std::string::npos) << c.name << ": a password in the address";
    }
    // Position 13, counted from 0, is the currencies request, the one that posts JSON. A case
    // added or removed ahead of it shifts this number.
    EXPECT_EQ(server.ReceivedRequests()[13].contentType, "application/json; charset=utf-8");
}

TEST_F(BackendClientTest, ALateReplyIsReportedAsATimeOutAndThenHandled) {
    // The last argument makes the server hold its reply until Release.
    server.SetAnswer("/login.php", 200, "OK", true);
    client->Login("zarn", PASSWORD);
    // The request must have reached the server before the clock moves, so that the time-out hits
    // one that is waiting for its reply.
    ASSERT_TRUE(server.WaitForRequests(1));
    Frames(1);
    EXPECT_TRUE(events.empty());
    clock.Advance(TIMEOUT_MICROS);
    Frames(1);
    // The logged out event comes first, then the time-out, then the login result 3.
    EXPECT_EQ(events, (std::vector<std::string>{"logged out", "timeout GET_LOGIN", "login 3"}));
    clock.Advance(TIMEOUT_MICROS);
    Frames(1);
    // Two intervals with three events each make six. The request stays alive after a time-out as
    // long as its transfer is open.
    EXPECT_EQ(events.size(), 6u) << "still waiting after another interval: reported again";
    server.Release();
    AwaitEvent();
    // Skips the six time-out events. The late reply is handled like a prompt one and logs the user
    // in after all.
    EXPECT_EQ(std::vector<std::string>(events.begin() + 6, events.end()),
              (std::vector<std::string>{"login 0", "logged in"}));
    Settle();
    EXPECT_EQ(client->RunningRequestCount(), 0u);
}

// Here the transfer ends without a usable reply, so the time-out is also the end of the request,
// unlike with a reply that is merely late.
TEST_F(BackendClientTest, ATransferWithoutAReplyEndsAtItsTimeOut) {
    struct Case {
        const char* name;
        int status;
        std::string address;
    };
    const Case cases[] = {
        {"error status", 500, ""}, {"not found", 404, ""}, {"refused connection", 200, "http://127.0.0.1:1"}};
    for (const Case& c : cases) {
        // The address changes under an existing client, so it has to be looked up for each request
        // and not kept from construction. It is not put back, which works because this case is the
        // last.
        if (!c.address.empty()) {
            Orvel::ServiceSettings settings;
            settings.backendAddress = c.address;
            Orvel::ServiceSettings::SetCurrent(settings);
        }
        server.SetAnswer("/set_score.php", c.status, "OK");
        events.clear();
        client->SetScores("zarn", 1, 1);
        // Waits for the transfer, not for the request: the request stays until its time-out, so
        // Settle would run through all its rounds here.
        for (int i = 0; i < 2000 && client->WaitingTransferCount() > 0; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(events.empty()) << c.name << ": no reply is raised as one";
        clock.Advance(TIMEOUT_MICROS);
        Frames(1);
        // A login adds a result of its own after the time-out; setting a score does not.
        EXPECT_EQ(events, (std::vector<std::string>{"logged out", "timeout SET_GAME_SCORE"})) << c.name;
        EXPECT_EQ(client->RunningRequestCount(), 0u) << c.name << ": the request is over";
        clock.Advance(TIMEOUT_MICROS);
        Frames(1);
        // The request is gone, so a second interval must add nothing.
        EXPECT_EQ(events.size(), 2u) << c.name;
    }
}

/// A client that counts its transfers and answers none.
class CountingHttp final : public Platform::HttpClient {
public:
    Platform::HttpResponse Perform(const Platform::HttpRequest&, const std::atomic<bool>*) override {
        ++transfers;
        return {};
    }
    // Atomic, so that a transfer on another thread can count while the test reads.
    std::atomic<int> transfers{0};
};

// The address is plain HTTP to another host. The two calls with a password must not reach the
// transport, while the third, which has none, must.
TEST_F(BackendClientTest, APasswordTravelsOnlyOverHttpsOrToThisMachine) {
    Orvel::ServiceSettings settings;
    settings.backendAddress = "http://backend.example";
    Orvel::ServiceSettings::SetCurrent(settings);
    // The test keeps its own share, so it can read the counter while the client uses the
    // transport.
    auto http = std::make_shared<CountingHttp>();
    client = std::make_unique<NetworkManager>(http, &clock);
    client->Login("zarn", PASSWORD);
    client->Register("zarn", PASSWORD, "Linux", "id");
    client->GetUserItems(1);
    for (int i = 0; i < 2000 && http->transfers.load() < 1; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop stops at the first transfer; two more frames give a wrongly sent one the chance to
    // show up.
    Frames(2);
    EXPECT_EQ(http->transfers.load(), 1) << "only the request without a password went";
}

TEST_F(BackendClientTest, ARequestStillRunningAtQuitNeitherBlocksNorOutlivesTheClient) {
    server.SetAnswer("/get_highscore.php", 200, "NOTOK", true);
    client->GetScores(1, 0, 10);
    ASSERT_TRUE(server.WaitForRequests(1));
    // The client goes away while the server still holds the reply. Waiting for it here would hang
    // the test, since Release comes afterwards.
    client.reset();
    server.Release();
    // Gives the released reply at least 50 milliseconds to arrive. The event list belongs to the
    // fixture and is still there, so an event raised too late would be recorded and fail the
    // check.
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(events.empty());
}

TEST(BackendRequestForms, ValuesArePercentEncodedAsOneQueryComponent) {
    // A space becomes %20 and not a plus sign, the accented letter becomes its two UTF-8 bytes,
    // and the tilde, underscore, dot and hyphen stay as they are.
    EXPECT_EQ(Platform::PercentEncode("a&b=c d/é~_.-"), "a%26b%3Dc%20d%2F%C3%A9~_.-");
    // The ampersand inside a value is encoded while the one between fields is not, and a field
    // with an empty value keeps its name and equals sign.
    EXPECT_EQ(Platform::FormEncode({{"user", "x&y"}, {"pass", ""}}), "user=x%26y&pass=");
}

} // namespace
} // namespace ServicesTests
