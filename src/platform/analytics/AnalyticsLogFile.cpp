/*
 * Writes analytics events as lines of JSON at the end of a file. The two event methods each check
 * their own switch and then share Append, which builds the line first and takes the lock only for
 * the size check, the move of a full file and the write. Lines from several threads therefore do
 * not mix.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/analytics/Analytics.h"
#include "platform/clock/Clock.h"
#include "platform/log/Log.h"

namespace Platform {

AnalyticsLogFile::AnalyticsLogFile(std::filesystem::path file, const Clock* clock, std::uintmax_t maxBytes)
    : m_File(std::move(file)), m_Clock(clock), m_MaxBytes(maxBytes) {
}

AnalyticsLogFile::~AnalyticsLogFile() = default;

void AnalyticsLogFile::LogEvent(std::string_view name, const std::vector<AnalyticsValue>& parameters) {
    if (m_Collecting.load()) {
        Append("analytics", name, parameters);
    }
}

void AnalyticsLogFile::CustomEvent(std::string_view name, const std::vector<AnalyticsValue>& values) {
    if (!m_TrackingLimited.load()) {
        Append("engine", name, values);
    }
}

void AnalyticsLogFile::CheckReadiness(std::function<void(int status)> done) {
    // A file is always ready, so the answer comes at once: a run with the same input then starts the same way.
    done(STATUS_AVAILABLE);
}

void AnalyticsLogFile::Append(std::string_view service, std::string_view name,
                              const std::vector<AnalyticsValue>& values) {
    nlohmann::json line{{"service", service}, {"event", name}};
    if (m_Clock != nullptr) {
        line["utcMicros"] = m_Clock->UtcNowMicros();
    }
    nlohmann::json table = nlohmann::json::object();
    for (const AnalyticsValue& value : values) {
        // Each value keeps its own JSON type; when a name occurs twice, the later value wins.
        std::visit([&](const auto& v) { table[value.name] = v; }, value.value);
    }
    if (!values.empty()) {
        line["values"] = std::move(table);
    }
    // With the replace handler, text that is not valid UTF-8 gets substitute characters instead of
    // making dump throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::lock_guard lock(m_WriteLock);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_File, error);
    // A missing file sets the error, so the first event skips the move. If the move fails, the
    // line still goes to the old file.
    if (!error && size + text.size() > m_MaxBytes) {
        std::filesystem::rename(m_File, m_File.string() + ".1", error);
    }
    std::ofstream out(m_File, std::ios::app);
    out << text;
    // The caller is not told; the event is lost with only this warning.
    if (!out) {
        Log::Warning("An analytics event could not be written");
    }
}

} // namespace Platform
