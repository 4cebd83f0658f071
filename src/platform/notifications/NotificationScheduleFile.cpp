/*
 * Holds the channels and reminders in memory and mirrors them to a JSON file. The constructor
 * loads the file, and each later change rewrites it whole through a temporary file and a rename.
 * Nothing here drops a reminder once its time has passed; it stays listed until CancelAll. The
 * lists have no lock, so calls on one object must not overlap between threads.
 */
#include <ctime>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/notifications/LocalNotifications.h"

namespace Platform {
namespace NotificationFileForm {

constexpr std::int64_t MICROS_PER_SECOND = 1000000;

/// The instant as "2026-03-10T12:00:00Z", for a person reading the file.
std::string UtcText(std::int64_t micros) {
    // Whole division drops the fraction: 1,500,000 microseconds give second 1, written as
    // 1970-01-01T00:00:01Z.
    const std::time_t seconds = static_cast<std::time_t>(micros / MICROS_PER_SECOND);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

} // namespace NotificationFileForm

NotificationScheduleFile::NotificationScheduleFile(std::filesystem::path file) : m_File(std::move(file)) {
    Read();
}

void NotificationScheduleFile::CancelAll() {
    // Channels and the id counter stay, so ids are not reused while this object lives. A later
    // start that loads an empty list counts from 1 again.
    m_Scheduled.clear();
    Write();
}

void NotificationScheduleFile::RegisterChannel(const NotificationChannel& channel) {
    // Registering a known id replaces the old entry and moves it to the end of the list.
    std::erase_if(m_Channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    m_Channels.push_back(channel);
    Write();
}

int NotificationScheduleFile::Schedule(LocalNotification notification) {
    // Whatever id the caller filled in is overwritten; the counter alone hands them out.
    notification.id = m_NextId++;
    m_Scheduled.push_back(std::move(notification));
    Write();
    return m_Scheduled.back().id;
}

void NotificationScheduleFile::Read() {
    try {
        ReadDocument();
    } catch (const nlohmann::json::exception&) {
        // A member of the wrong kind: the file is not trusted at all.
        Log::Warning("The reminder schedule could not be read; it starts empty");
        // The exception can come midway, after some entries were already added, so both lists are
        // emptied instead of keeping half a file.
        m_Channels.clear();
        m_Scheduled.clear();
    }
}

void NotificationScheduleFile::ReadDocument() {
    std::ifstream in(m_File);
    // No file is the normal first start, so this stays silent and leaves the lists empty.
    if (!in) {
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, broken JSON gives a discarded value, which is not an object
    // and so is caught by the next check.
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object() || !document.contains("scheduled") || !document["scheduled"].is_array()) {
        Log::Warning("The reminder schedule could not be read; it starts empty");
        return;
    }
    if (document.contains("channels") && document["channels"].is_array()) {
        for (const auto& entry : document["channels"]) {
            if (!entry.is_object()) {
                continue;
            }
            NotificationChannel c;
            // A missing member takes the default given here. One that is present with the wrong
            // type throws, which Read turns into an empty schedule.
            c.id = entry.value("id", "");
            c.name = entry.value("name", "");
            c.description = entry.value("description", "");
            c.importance = entry.value("importance", 0);
            c.canBypassDoNotDisturb = entry.value("bypassDoNotDisturb", false);
            c.canShowBadge = entry.value("badge", false);
            c.enableLights = entry.value("lights", false);
            c.enableVibration = entry.value("vibration", false);
            m_Channels.push_back(std::move(c));
        }
    }
    for (const auto& entry : document["scheduled"]) {
        if (!entry.is_object()) {
            continue;
        }
        LocalNotification n;
        n.id = entry.value("id", 0);
        n.title = entry.value("title", "");
        n.text = entry.value("text", "");
        n.fireTimeUtcMicros = entry.value("fireUtcMicros", std::int64_t{0});
        n.smallIcon = entry.value("smallIcon", "");
        n.largeIcon = entry.value("largeIcon", "");
        n.channelId = entry.value("channel", "");
        // Keeps new ids above all loaded ones, in whatever order they stand: after 7 and 3 the
        // next is 8.
        m_NextId = std::max(m_NextId, n.id + 1);
        m_Scheduled.push_back(std::move(n));
    }
}

void NotificationScheduleFile::Write() const {
    nlohmann::json scheduled = nlohmann::json::array();
    for (const LocalNotification& n : m_Scheduled) {
        // The readable "fireAt" is written but not read back; editing it has no effect, as loading
        // takes the time from "fireUtcMicros".
        scheduled.push_back({{"id", n.id},
                             {"title", n.title},
                             {"text", n.text},
                             {"fireUtcMicros", n.fireTimeUtcMicros},
                             {"fireAt", NotificationFileForm::UtcText(n.fireTimeUtcMicros)},
                             {"smallIcon", n.smallIcon},
                             {"largeIcon", n.largeIcon},
                             {"channel", n.channelId}});
    }
    nlohmann::json channels = nlohmann::json::array();
    for (const NotificationChannel& c : m_Channels) {
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"description", c.description},
                            {"importance", c.importance},
                            {"bypassDoNotDisturb", c.canBypassDoNotDisturb},
                            {"badge", c.canShowBadge},
                            {"lights", c.enableLights},
                            {"vibration", c.enableVibration}});
    }
    // The temporary file sits beside the real one, so the rename stays within one directory and
    // the old schedule remains in place until the new text is written.
    const std::filesystem::path temporary = m_File.string() + ".tmp";
    {
        // The enclosing block closes the stream before the rename, so buffered text has left it by
        // then.
        std::ofstream out(temporary, std::ios::trunc);
        out << nlohmann::json{{"channels", channels}, {"scheduled", scheduled}}.dump(2) << '\n';
        if (!out) {
            Log::Error("The reminder schedule could not be written");
            return;
        }
    }
    std::error_code error;
    // This overload reports failure through the error code instead of throwing. The lists in
    // memory keep the change even if the file does not.
    std::filesystem::rename(temporary, m_File, error);
    if (error) {
        Log::Error("The reminder schedule could not be written: {}", error.message());
    }
}

} // namespace Platform
