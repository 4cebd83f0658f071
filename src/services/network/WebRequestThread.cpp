/*
 * Runs one backend request on a worker thread and brings the outcome back to its owner through a
 * queue. Start puts everything the worker needs into the thread's closure; the worker performs the
 * transfer and queues a second closure, which calls Deliver if the owner still exists.
 * CheckTimeout counts elapsed intervals apart from the worker, so a request can be reported as
 * timed out and still receive its reply later. The cancel and running flags are shared atomics
 * because a detached worker may outlive the object.
 */
#include "services/network/WebRequestThread.h"

#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "services/network/NetworkThreadSyncer.h"

namespace Orvel {
namespace WebTransfer {

constexpr std::int64_t MICROS_PER_MILLISECOND = 1000;
/// A transfer gives up after this many time-out intervals; it has been reported as timed out long before.
constexpr int TRANSFER_LIMIT_INTERVALS = 4;

/// Whether a password may travel to this address: HTTPS, or plain HTTP to this machine only.
bool MayCarryCredentials(std::string_view url) {
    // The prefix tests are case-sensitive, so an address that spells its scheme in capitals
    // matches neither and is refused.
    if (url.starts_with("https://")) {
        return true;
    }
    constexpr std::string_view PLAIN = "http://";
    if (!url.starts_with(PLAIN)) {
        return false;
    }
    const std::string_view rest = url.substr(PLAIN.size());
    return rest.starts_with("127.") || rest.starts_with("localhost:") || rest.starts_with("localhost/") ||
           rest == "localhost" || rest.starts_with("[::1]");
}

} // namespace WebTransfer

// The request must not be null, as it is dereferenced here. m_RelativeUrl is read through
// m_ServerRequest, not the moved-from argument, and relies on m_ServerRequest being declared
// before it.
WebRequestThread::WebRequestThread(std::shared_ptr<ServerRequest> request, std::string url,
                                   std::shared_ptr<Platform::HttpClient> http, std::shared_ptr<SyncQueue> queue,
                                   int timeoutMs)
    : Url(std::move(url)), m_ServerRequest(std::move(request)), m_RelativeUrl(m_ServerRequest->GetRelativeUrl()),
      m_Http(std::move(http)), m_Queue(std::move(queue)), m_Core(std::make_shared<Core>(Core{this})),
      m_Timeout(timeoutMs) {
}

WebRequestThread::~WebRequestThread() {
    // Dropping the owner's strong reference makes the weak ones in the worker and in queued
    // closures expire, so a late reply finds no owner and is discarded.
    m_Core.reset();
    m_Cancel->store(true);
    if (m_Thread.joinable()) {
        // The thread owns everything it touches; waiting for it would only hold up the quit.
        m_Thread.detach();
    }
}

void WebRequestThread::Start(std::int64_t nowMicros) {
    m_StartMicros = nowMicros;
    const ServerRequest& request = *m_ServerRequest;
    Platform::HttpRequest http;
    http.url = Url + m_RelativeUrl;
    // A time-out of 5000 ms gives a transfer limit of 20000 ms, which leaves room for several
    // reported time-outs before the transfer itself gives up.
    http.timeoutMilliseconds = m_Timeout * WebTransfer::TRANSFER_LIMIT_INTERVALS;
    const bool post = request.GetWebProtocol() == WebProtocol::POST;
    if (post) {
        http.method = Platform::HttpMethod::Post;
        http.body = request.Post;
        http.contentType = request.PostContentType;
    }
    // A POST without a body is answered at once with an empty reply, as the backend would not be asked.
    const bool transfer = !post || !request.Post.empty();
    // A refused request still starts the thread, so its failure reaches the owner through the same
    // queue as any other and nothing is sent.
    std::string refusal;
    if (Url.empty()) {
        refusal = "no backend address is configured";
    } else if (request.CarriesCredentials() && !WebTransfer::MayCarryCredentials(Url)) {
        refusal = "a password is sent over HTTPS only";
    }
    WebServerResponse response;
    response.Protocol = request.GetWebProtocol();
    response.Request = request.GetWebRequest();

    // Set before the thread exists; set afterwards, it could overwrite the false stored by a
    // worker that had already ended.
    m_ThreadRunning->store(true);
    m_Thread = std::thread([http = std::move(http), client = m_Http, queue = m_Queue, cancel = m_Cancel,
                            running = m_ThreadRunning, core = std::weak_ptr<Core>(m_Core), transfer,
                            refusal = std::move(refusal), response = std::move(response)]() mutable {
        bool received = false;
        std::string reason = refusal;
        if (reason.empty() && !transfer) {
            received = true;
        } else if (reason.empty()) {
            Platform::HttpResponse reply = client->Perform(http, cancel.get());
            received = reply.Succeeded();
            // Filled in for a success as well, but logged only when the request counts as failed:
            // a status if the server answered, otherwise the transfer's error.
            reason = reply.Received() ? "status " + std::to_string(reply.status) : reply.error;
            if (received) {
                response.Result = std::move(reply.body);
            }
        }
        queue->Push([core, received, reason = std::move(reason), response = std::move(response)]() mutable {
            if (const auto alive = core.lock()) {
                if (!received) {
                    Log::Warning("[NetworkManager] : {} got no reply: {}", WebRequestName(response.Request), reason);
                }
                alive->owner->Deliver(received, response);
            }
        });
        running->store(false);
    });
}

// Blocks until the client returns from its transfer. A closure the worker has already queued is
// not withdrawn and still delivers while this object lives.
void WebRequestThread::Stop() {
    if (m_ThreadRunning->load() || m_Thread.joinable()) {
        m_Cancel->store(true);
        m_ThreadRunning->store(false);
        if (m_Thread.joinable()) {
            m_Thread.join();
        }
    }
}

void WebRequestThread::Deliver(bool received, const WebServerResponse& response) {
    // Both flags are set before the event, so handlers already see the request as finished. A
    // failure raises no event here; the owner learns of it through the next time-out.
    m_TransferEnded = true;
    if (received) {
        m_Replied = true;
        OnServerResponce.Invoke(this, response);
    }
}

void WebRequestThread::CheckTimeout(std::int64_t nowMicros) {
    if (m_Replied || m_Timeout <= 0) {
        return;
    }
    // Widened before multiplying, because a 32-bit product would overflow for time-outs above
    // about 2147 seconds.
    const std::int64_t interval = static_cast<std::int64_t>(m_Timeout) * WebTransfer::MICROS_PER_MILLISECOND;
    const std::int64_t due = (nowMicros - m_StartMicros) / interval;
    // With a 5000 ms time-out and 12 s elapsed, due is 2, so a frame that finds one reported
    // raises one more. A long frame catches up on all missed intervals, unless a handler's action
    // brings the reply in between.
    while (m_TimeoutsReported < due && !m_Replied) {
        ++m_TimeoutsReported;
        OnTimeout.Invoke(this);
    }
}

} // namespace Orvel
