#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

class Clock;

/// One named value sent with an event.
struct AnalyticsValue {
    std::string name;
    std::variant<std::int64_t, double, bool, std::string> value;
};

/// The analytics service: named events with parameters, recorded only while collection is on.
class AnalyticsService {
public:
    /// Readiness status: the service can be used.
    static constexpr int STATUS_AVAILABLE = 0;

    virtual ~AnalyticsService() = default;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsValue>& parameters = {}) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual bool IsCollectionEnabled() const = 0;
    /// Asks whether the service can be used; `done` is called once with the status, on any thread.
    virtual void CheckReadiness(std::function<void(int status)> done) = 0;
};

/// The engine's analytics: custom events with a table of values, none while user tracking is limited.
class EngineAnalytics {
public:
    virtual ~EngineAnalytics() = default;
    virtual void CustomEvent(std::string_view name, const std::vector<AnalyticsValue>& values = {}) = 0;
    virtual void SetLimitUserTracking(bool limited) = 0;
    virtual bool IsUserTrackingLimited() const = 0;
};

/// The desktop form of both: one line of JSON per event in a file of bounded size in the profile. Nothing leaves
/// the machine, and nothing is written before consent switches collection on (tracking starts limited).
class AnalyticsLogFile final : public AnalyticsService, public EngineAnalytics {
public:
    static constexpr const char* FILE_NAME = "analytics.log";
    /// Past this size the file is moved to FILE_NAME + ".1" (replacing an older one) and begun again.
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = std::uintmax_t{256} * 1024;

    AnalyticsLogFile(std::filesystem::path file, const Clock* clock, std::uintmax_t maxBytes = DEFAULT_MAX_BYTES);
    ~AnalyticsLogFile() override;
    AnalyticsLogFile(const AnalyticsLogFile&) = delete;
    AnalyticsLogFile& operator=(const AnalyticsLogFile&) = delete;

    void LogEvent(std::string_view name, const std::vector<AnalyticsValue>& parameters = {}) override;
    void SetCollectionEnabled(bool enabled) override { m_Collecting.store(enabled); }
    bool IsCollectionEnabled() const override { return m_Collecting.load(); }
    void CheckReadiness(std::function<void(int status)> done) override;

    void CustomEvent(std::string_view name, const std::vector<AnalyticsValue>& values = {}) override;
    void SetLimitUserTracking(bool limited) override { m_TrackingLimited.store(limited); }
    bool IsUserTrackingLimited() const override { return m_TrackingLimited.load(); }

    const std::filesystem::path& File() const { return m_File; }

private:
    void Append(std::string_view service, std::string_view name, const std::vector<AnalyticsValue>& values);

    std::filesystem::path m_File;
    const Clock* m_Clock;
    std::uintmax_t m_MaxBytes;
    std::atomic<bool> m_Collecting{false};
    std::atomic<bool> m_TrackingLimited{true};
    std::mutex m_WriteLock;
};

} // namespace Platform
