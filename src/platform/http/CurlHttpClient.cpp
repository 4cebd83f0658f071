/*
 * Runs blocking HTTP transfers with libcurl and encodes text for queries and forms. Each Perform
 * makes its own easy handle, sets it up from the request, lets callbacks collect the body and
 * watch the cancel flag, and frees everything on return, so calls share no handle.
 */
#include <curl/curl.h>

#include <mutex>

#include "platform/http/HttpClient.h"

namespace Platform {
namespace CurlTransfer {

constexpr long CONNECT_TIMEOUT_MS = 10000;
constexpr long VERIFY_HOST_NAME = 2;

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    // libcurl takes any return value other than the number of bytes it passed as a failed write
    // and ends the transfer.
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

int CheckCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* flag = static_cast<const std::atomic<bool>*>(cancel);
    // A result other than zero makes libcurl abort, so curl_easy_perform returns an error and
    // Perform reports no reply. Without a flag the transfer just runs on.
    return flag != nullptr && flag->load() ? 1 : 0;
}

// Owns the header list, which libcurl does not copy, so it has to live until the transfer is over.
struct Headers {
    curl_slist* list = nullptr;
    ~Headers() { curl_slist_free_all(list); }
};

struct Easy {
    CURL* handle = curl_easy_init();
    ~Easy() { curl_easy_cleanup(handle); }
};

} // namespace CurlTransfer

CurlHttpClient::CurlHttpClient() {
    static std::once_flag once;
    // Global set-up must happen once before any handle is used; call_once holds for all clients
    // and threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& request, const std::atomic<bool>* cancel) {
    HttpResponse response;
    CurlTransfer::Easy easy;
    if (easy.handle == nullptr) {
        response.error = "the transfer could not be prepared";
        return response;
    }
    CURL* curl = easy.handle;
    CurlTransfer::Headers headers;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect therefore comes back as an ordinary reply with its 3xx status.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, CurlTransfer::VERIFY_HOST_NAME);
    // Keeps libcurl from using signals for time-outs, which would not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // libcurl reads 0 as no limit at all.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMilliseconds));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, CurlTransfer::CONNECT_TIMEOUT_MS);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CurlTransfer::AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // The progress callback is called only when progress is switched on, so cancelling depends on
    // this line.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::CheckCancel);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps the pointer and does not copy the body, so the request must stay unchanged
        // until the transfer ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    if (!request.contentType.empty()) {
        const std::string header = "Content-Type: " + request.contentType;
        headers.list = curl_slist_append(headers.list, header.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
    }
    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) {
        // Part of the body may have arrived before the failure; it is dropped so that an error
        // never comes with half a text.
        response.body.clear();
        response.error = curl_easy_strerror(result);
        return response;
    }
    // An HTTP error such as 404 also gets here, with its body kept, because the transfer itself
    // worked.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would index HEX out of range.
        // As unsigned, 0xC3 gives "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(HEX[byte >> 4]);
            out.push_back(HEX[byte & 0x0f]);
        }
    }
    return out;
}

std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Every pair adds at least "=", so an empty text here means the first pair. The pairs a,
        // "1 2" and b, "&" give "a=1%202&b=%26"; a space becomes %20, not a plus.
        if (!out.empty()) {
            out.push_back('&');
        }
        out += PercentEncode(name) + "=" + PercentEncode(value);
    }
    return out;
}

} // namespace Platform
