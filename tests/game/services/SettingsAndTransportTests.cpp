/*
 * Tests the service settings read from JSON, the reachability switch and the HTTP client's check
 * of a server's certificate. The settings tests work on short texts and small files in the
 * temporary folder. The certificate test makes its own key and certificate, runs a TLS server with
 * them on a local port in a second thread, and counts the requests that get through.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "game/services/LoopbackServer.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/network/Reachability.h"
#include "services/config/ServiceSettings.h"

namespace ServicesTests {
namespace {

TEST(ServiceSettings, EntriesOfTheWrongKindKeepTheirDefaults) {
    struct Case {
        const char* text;
        const char* backend;
        const char* appKey;
        int timeout;
        bool online;
    };
    // Each entry falls back alone: -5 is refused as a timeout while "abc" beside it is kept. The
    // trailing slash of the backend address is cut. A remoteConfig counts as online when it is an
    // https address, not when it is a file name such as values.json. Text that is not JSON gives
    // the defaults throughout.
    const Case cases[] = {
        {"{}", "", "3c5e7a20", 15000, false},
        {R"({"backendAddress": "https://scores.example/orvel/", "requestTimeoutMs": 9000})",
         "https://scores.example/orvel", "3c5e7a20", 9000, true},
        {R"({"backendAddress": 7, "advertAppKey": null, "requestTimeoutMs": "fast"})", "", "3c5e7a20", 15000, false},
        {R"({"requestTimeoutMs": -5, "advertAppKey": "abc"})", "", "abc", 15000, false},
        {R"({"remoteConfig": "values.json"})", "", "3c5e7a20", 15000, false},
        {R"({"remoteConfig": "https://config.example/orvel.json"})", "", "3c5e7a20", 15000, true},
        {"not json", "", "3c5e7a20", 15000, false},
    };
    for (const Case& c : cases) {
        const Orvel::ServiceSettings settings = Orvel::ServiceSettings::FromJson(c.text);
        EXPECT_EQ(settings.backendAddress, c.backend) << c.text;
        EXPECT_EQ(settings.advertAppKey, c.appKey) << c.text;
        EXPECT_EQ(settings.backendRequestKey, "@_Z_R_T_N_4") << c.text;
        EXPECT_EQ(settings.requestTimeoutMs, c.timeout) << c.text;
        EXPECT_EQ(settings.HasOnlineAddress(), c.online) << c.text;
    }
}

TEST(ServiceSettings, TheProfileFolderComesBeforeTheGamesFolder) {
    const auto root = std::filesystem::path(::testing::TempDir()) / "service_settings";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "profile");
    std::filesystem::create_directories(root / "game");
    // The temporary stream closes at the end of the statement, so the file is complete before Load
    // reads it.
    std::ofstream(root / "game" / "services.json") << R"({"advertAppKey": "game", "remoteConfig": "remote.json"})";
    EXPECT_EQ(Orvel::ServiceSettings::Load({root / "profile", root / "game"}).advertAppKey, "game");
    // A relative name in remoteConfig is resolved against the folder its services.json was found
    // in, here game.
    EXPECT_EQ(Orvel::ServiceSettings::Load({root / "profile", root / "game"}).remoteConfig,
              (root / "game" / "remote.json").string());
    std::ofstream(root / "profile" / "services.json") << R"({"advertAppKey": "profile"})";
    EXPECT_EQ(Orvel::ServiceSettings::Load({root / "profile", root / "game"}).advertAppKey, "profile");
}

TEST(Reachability, TheOfflineSwitchAloneDecidesWithoutAnOnlineAddress) {
    bool offline = false;
    // The lambda captures the flag by reference, and the same object must see the change below, so
    // the answer cannot be fixed at construction. The false stands for having no online address.
    Platform::DesktopReachability reachability([&offline] { return offline; }, false);
    EXPECT_TRUE(reachability.IsInternetReachable());
    offline = true;
    EXPECT_FALSE(reachability.IsInternetReachable());
}

/// A self-signed certificate for 127.0.0.1 and its key, written as PEM files.
bool WriteSelfSignedCertificate(const std::string& certificate, const std::string& key) {
    constexpr int KEY_BITS = 2048;
    constexpr long ONE_DAY_SECONDS = 86400;
    EVP_PKEY* pkey = EVP_RSA_gen(KEY_BITS);
    X509* x509 = X509_new();
    if (pkey == nullptr || x509 == nullptr) {
        return false;
    }
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), 0);
    // The certificate is made anew whenever the test runs, so one day of validity is enough.
    X509_gmtime_adj(X509_getm_notAfter(x509), ONE_DAY_SECONDS);
    X509_set_pubkey(x509, pkey);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which together with signing by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(x509, name);
    // Signs last, because the signature covers the fields set above; changing one afterwards would
    // make it invalid.
    X509_sign(x509, pkey, EVP_sha256());
    FILE* certificateFile = std::fopen(certificate.c_str(), "wb");
    FILE* keyFile = std::fopen(key.c_str(), "wb");
    const bool written = certificateFile != nullptr && keyFile != nullptr &&
                         PEM_write_X509(certificateFile, x509) == 1 &&
                         PEM_write_PrivateKey(keyFile, pkey, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (certificateFile != nullptr) {
        std::fclose(certificateFile);
    }
    if (keyFile != nullptr) {
        std::fclose(keyFile);
    }
    // X509_set_pubkey took its own reference to the key, so both objects are released here.
    X509_free(x509);
    EVP_PKEY_free(pkey);
    return written;
}

TEST(HttpClient, AServerWhoseCertificateIsNotTrustedGetsNoRequest) {
    const std::string certificate = ::testing::TempDir() + "loopback_cert.pem";
    const std::string key = ::testing::TempDir() + "loopback_key.pem";
    ASSERT_TRUE(WriteSelfSignedCertificate(certificate, key));
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    // Atomic because the handler runs on a server thread, not on the test's own.
    std::atomic<int> served{0};
    server.Get("/", [&served](const httplib::Request&, httplib::Response& response) {
        ++served;
        response.set_content("secret", "text/plain");
    });
    // Bound before the thread starts, so the port is known and an early connection waits for the
    // listener.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&server] { server.listen_after_bind(); });

    Platform::CurlHttpClient client;
    Platform::HttpRequest request;
    request.url = "https://127.0.0.1:" + std::to_string(port) + "/";
    request.timeoutMilliseconds = 10000;
    const Platform::HttpResponse response = client.Perform(request);
    server.stop();
    // A thread that is still joinable when destroyed ends the program, so it is joined before the
    // checks, which also makes the count in served final.
    thread.join();
    EXPECT_FALSE(response.Received());
    EXPECT_TRUE(response.body.empty());
    // The error must name the certificate, so that a refused connection or a timeout does not pass
    // for a rejected server.
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
    EXPECT_EQ(served.load(), 0);
}

} // namespace
} // namespace ServicesTests
