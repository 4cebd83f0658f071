/*
 * Builds the desktop backends in dependency order and publishes them through ServiceLinks as plain
 * pointers. This object keeps the ownership, so the links are good only while it lives, and the
 * destructor withdraws them.
 */
#include "services/core/DesktopServices.h"

#include <fstream>
#include <sstream>

#include "platform/analytics/Analytics.h"
#include "platform/haptics/Haptics.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/network/Reachability.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/remote/RemoteValues.h"
#include "services/config/ServiceSettings.h"
#include "services/core/ServiceLinks.h"

namespace Orvel {

DesktopServices::DesktopServices(Options options) {
    // Comes first because the backends below take their remote address, size limit and online
    // state from the current settings.
    ServiceSettings::SetCurrent(ServiceSettings::Load({options.profileFolder, options.programFolder}));
    const ServiceSettings& settings = ServiceSettings::Current();

    m_Http = std::make_shared<Platform::CurlHttpClient>();
    m_RemoteValues = std::make_unique<Platform::RemoteValues>();
    m_RemoteValues->SetSource(settings.remoteConfig, m_Http);
    if (options.remoteValuesFile) {
        std::ifstream in(*options.remoteValuesFile);
        std::stringstream text;
        text << in.rdbuf();
        // A file that fails to load is only logged; construction goes on with the source set
        // above.
        if (!in || !m_RemoteValues->ActivateDocument(text.str())) {
            Log::Error("The remote values in {} could not be read", options.remoteValuesFile->string());
        }
    }
    m_Analytics = std::make_unique<Platform::AnalyticsLogFile>(
        options.profileFolder / Platform::AnalyticsLogFile::FILE_NAME, options.clock, settings.analyticsMaxBytes);
    m_Notifications = std::make_unique<Platform::NotificationScheduleFile>(
        options.profileFolder / Platform::NotificationScheduleFile::FILE_NAME);
    if (options.haptics) {
        m_Haptics = std::make_unique<Platform::SdlHaptics>();
    }
    m_Reachability =
        std::make_unique<Platform::DesktopReachability>(std::move(options.offline), settings.HasOnlineAddress());

    // Linked only once every backend exists. If a constructor above throws, this object's
    // destructor does not run, and nothing would take back links already set.
    ServiceLinks& links = ServiceLinks::Get();
    links.analyticsService = m_Analytics.get();
    // One object answers for both analytics links.
    links.engineAnalytics = m_Analytics.get();
    links.notifications = m_Notifications.get();
    // Null when rumble is off, which users of the link read as absent.
    links.haptics = m_Haptics.get();
    links.reachability = m_Reachability.get();
    links.remoteValues = m_RemoteValues.get();
}

DesktopServices::~DesktopServices() {
    ServiceLinks& links = ServiceLinks::Get();
    // The body runs before the members are destroyed, so no link outlives its backend. It clears
    // without checking whose pointers these are, so only one instance should live at a time.
    links.analyticsService = nullptr;
    links.engineAnalytics = nullptr;
    links.notifications = nullptr;
    links.haptics = nullptr;
    links.reachability = nullptr;
    links.remoteValues = nullptr;
}

} // namespace Orvel
