/*
 * Sends name-value pairs as a form POST on a worker thread and hands the reply body to a callback
 * on that thread. Two further methods make a request on the caller's own thread and block until it
 * ends. The worker uses the object's members directly, so the object joins it before a restart and
 * on destruction.
 */
#include "services/network/idle/PHPQuerry.h"

#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "services/config/ServiceSettings.h"

namespace Orvel {

PHPQuerry::PHPQuerry(std::string routing, const std::vector<std::string>& requests,
                     const std::vector<std::string>& args)
    : relativeRouting(std::move(routing)), url(ServiceSettings::Current().formBackendAddress) {
    // Pairs are formed by position up to the shorter list: three names with two arguments give two
    // pairs, and the third name is dropped.
    for (std::size_t i = 0; i < requests.size() && i < args.size(); ++i) {
        post.emplace_back(requests[i], args[i]);
    }
}

PHPQuerryThread::PHPQuerryThread(const PHPQuerry& phpQuerry, int clientConnectionId,
                                 std::shared_ptr<Platform::HttpClient> http)
    : m_Http(std::move(http)), m_Post(phpQuerry.GetPost()), m_ClientConnectionId(clientConnectionId) {
    const std::string own = phpQuerry.GetUrl();
    m_Address = own.empty() ? ServiceSettings::Current().backendAddress + phpQuerry.GetRelativeRouting() : own;
}

void PHPQuerryThread::Start() {
    // Joins an earlier run first, since assigning to a std::thread that is still joinable
    // terminates the program.
    OnDisable();
    // The address, pairs, type and callback are read without a lock, so they must not change until
    // the thread has been joined.
    m_Thread = std::thread([this] {
        Platform::HttpRequest request;
        request.method = Platform::HttpMethod::Post;
        request.url = m_Address;
        request.body = Platform::FormEncode(m_Post);
        request.contentType = "application/x-www-form-urlencoded";
        const Platform::HttpResponse reply = m_Http->Perform(request);
        // Called after a failed transfer too; the callback gets the body but neither status nor
        // error.
        if (OnServerResponce) {
            OnServerResponce(m_ClientConnectionId, WebRequestName(m_Type), reply.body);
        }
    });
}

// Must not be called from the callback, because a thread cannot join itself.
void PHPQuerryThread::OnDisable() {
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}

std::string PHPQuerryThread::GetRequest(const std::string& address) {
    Platform::HttpRequest request;
    request.url = address;
    return m_Http->Perform(request).body;
}

std::string PHPQuerryThread::PostComplexRequest(const std::string& address) {
    Platform::HttpRequest request;
    request.method = Platform::HttpMethod::Post;
    request.url = address;
    request.body = Platform::FormEncode({{"text", "The quick test sentence of the form post."}});
    request.contentType = "application/x-www-form-urlencoded";
    const Platform::HttpResponse reply = m_Http->Perform(request);
    Log::Info("Status: {}", reply.Received() ? std::to_string(reply.status) : reply.error);
    Log::Info("{}", reply.body);
    return reply.body;
}

} // namespace Orvel
