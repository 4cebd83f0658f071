#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "services/network/ServerRequest.h"
#include "services/network/WebTypes.h"
#include "toolkit/events/Event.h"

namespace Platform {
class HttpClient;
}

namespace Orvel {

class SyncQueue;

/// Performs one request on a thread of its own. Its reply and its time-outs are raised on the main thread: the
/// reply when the frame hands it over, a time-out each time the request has waited another `timeout` without one.
/// Destroying it cancels the transfer and returns at once; the thread then ends by itself, touching only what it
/// owns.
class WebRequestThread {
public:
    ZarnTools::Event<WebRequestThread*, WebServerResponse> OnServerResponce;
    ZarnTools::Event<WebRequestThread*> OnTimeout;

    WebRequestThread(std::shared_ptr<ServerRequest> request, std::string url,
                     std::shared_ptr<Platform::HttpClient> http, std::shared_ptr<SyncQueue> queue, int timeoutMs);
    ~WebRequestThread();
    WebRequestThread(const WebRequestThread&) = delete;
    WebRequestThread& operator=(const WebRequestThread&) = delete;

    /// Starts the transfer; `nowMicros` is the steady time from which time-outs count.
    void Start(std::int64_t nowMicros);
    /// Cancels the transfer and waits for its thread to end.
    void Stop();
    /// Raises `OnTimeout` when another interval has passed without a reply (main thread, every frame).
    void CheckTimeout(std::int64_t nowMicros);
    /// A reply was handed over, or the transfer ended without one and its time-out has been reported.
    bool IsFinished() const { return m_Replied || (m_TransferEnded && m_TimeoutsReported > 0); }

    /// The transfer has ended, with a reply or without one, and the main thread knows it.
    bool TransferEnded() const { return m_TransferEnded; }
    const ServerRequest& Request() const { return *m_ServerRequest; }
    const std::string Url;
    int Timeout() const { return m_Timeout; }

private:
    struct Core {
        WebRequestThread* owner;
    };
    struct Work;
    void Deliver(bool received, const WebServerResponse& response);

    std::shared_ptr<ServerRequest> m_ServerRequest;
    std::string m_RelativeUrl;
    std::shared_ptr<Platform::HttpClient> m_Http;
    std::shared_ptr<SyncQueue> m_Queue;
    std::shared_ptr<Core> m_Core;
    std::shared_ptr<std::atomic<bool>> m_Cancel = std::make_shared<std::atomic<bool>>(false);
    std::thread m_Thread;
    std::shared_ptr<std::atomic<bool>> m_ThreadRunning = std::make_shared<std::atomic<bool>>(false);
    int m_Timeout;
    std::int64_t m_StartMicros = 0;
    int m_TimeoutsReported = 0;
    bool m_Replied = false;
    bool m_TransferEnded = false;
};

} // namespace Orvel
