#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace ServicesTests {

/// A real HTTP server on 127.0.0.1 that records every request and answers each path as told. A held path waits,
/// with its request received, until released (at most ten seconds, so that no test can hang).
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool hold = false;
    };
    struct Received {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string> query;
        std::string body;
        std::string contentType;
        /// The path with its query, as sent.
        std::string target;
    };

    LoopbackServer() {
        auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Answer answer;
            {
                std::unique_lock lock(m_Lock);
                m_Received.push_back({request.method,
                                      request.path,
                                      {request.params.begin(), request.params.end()},
                                      request.body,
                                      request.get_header_value("Content-Type"),
                                      request.target});
                m_Changed.notify_all();
                const auto it = m_Answers.find(request.path);
                answer = it != m_Answers.end() ? it->second : Answer{404, "", false};
                if (answer.hold) {
                    m_Changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_Released; });
                    answer = m_Answers[request.path];
                }
            }
            response.status = answer.status;
            response.set_content(answer.body, "text/plain; charset=utf-8");
        };
        m_Server.Get(".*", handle);
        m_Server.Post(".*", handle);
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // Bound already, so requests wait in the backlog; this only keeps a test from racing the listener's start.
        for (int i = 0; i < 1000 && !m_Server.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ~LoopbackServer() {
        Release();
        m_Server.stop();
        m_Thread.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

    void SetAnswer(const std::string& path, int status, std::string body, bool hold = false) {
        std::lock_guard lock(m_Lock);
        m_Answers[path] = {status, std::move(body), hold};
    }

    /// Lets held requests answer, with what their path's answer now says.
    void Release() {
        std::lock_guard lock(m_Lock);
        m_Released = true;
        for (auto& [path, answer] : m_Answers) {
            answer.hold = false;
        }
        m_Changed.notify_all();
    }

    /// Waits (ten seconds at most) until `count` requests have arrived.
    bool WaitForRequests(std::size_t count) {
        std::unique_lock lock(m_Lock);
        return m_Changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_Received.size() >= count; });
    }

    std::vector<Received> ReceivedRequests() {
        std::lock_guard lock(m_Lock);
        return m_Received;
    }

private:
    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::map<std::string, Answer> m_Answers;
    std::vector<Received> m_Received;
    bool m_Released = false;
};

} // namespace ServicesTests
