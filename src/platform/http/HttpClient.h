#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Sent as it is, byte for byte (UTF-8 text stays UTF-8).
    std::string body;
    std::string contentType;
    /// The whole transfer, connection included, gives up after this long.
    int timeoutMilliseconds = 60000;
};

struct HttpResponse {
    /// The server's status, or 0 when no reply came (no connection, time-out, cancelled, refused address).
    int status = 0;
    std::string body;
    /// Why no reply came; empty when one did.
    std::string error;

    bool Received() const { return status != 0; }
    bool Succeeded() const { return status >= 200 && status < 300; }
};

/// Blocking HTTP and HTTPS transfers; safe to use from several threads at once.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Performs one transfer. It ends early, with no reply, once `cancel` (when given) becomes true.
    virtual HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr) = 0;
};

/// libcurl: certificates and host names are always checked, only http and https are spoken, redirects are not
/// followed.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr) override;
};

/// A text as one component of a URL's query: everything but letters, digits and "-_.~" is percent-encoded.
std::string PercentEncode(std::string_view text);

/// Name-value pairs as an "application/x-www-form-urlencoded" body.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);

} // namespace Platform
