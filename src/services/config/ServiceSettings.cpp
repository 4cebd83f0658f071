/*
 * Reads the service settings from JSON and holds the set in use. Load finds the file and passes
 * its text to FromJson, which starts from the defaults and overwrites only entries of the right
 * kind. Neither changes the shared settings: a caller hands the result to SetCurrent, and readers
 * get it through Current.
 */
#include "services/config/ServiceSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "toolkit/core/Statics.h"

namespace Orvel {
namespace ServiceSettingsForm {

void ReadText(const nlohmann::json& document, const char* name, std::string& target) {
    if (!document.contains(name)) {
        return;
    }
    if (document[name].is_string()) {
        target = document[name].get<std::string>();
    } else {
        Log::Warning("Service settings: \"{}\" is not a text; its default is kept", name);
    }
}

template <class N> void ReadNumber(const nlohmann::json& document, const char* name, N& target, N least) {
    if (!document.contains(name)) {
        return;
    }
    const nlohmann::json& value = document[name];
    if (value.is_number_integer() && value.get<std::int64_t>() >= static_cast<std::int64_t>(least)) {
        target = value.get<N>();
    } else {
        Log::Warning("Service settings: \"{}\" is not a whole number of at least {}; its default is kept", name, least);
    }
}

// The static initialiser registers the reset on the first call only. A reset assigns to the same
// object, so references handed out earlier stay valid but show the defaults.
ServiceSettings& Stored() {
    static ServiceSettings settings;
    static const bool registered = (ZarnTools::RegisterStaticReset([] { Stored() = ServiceSettings{}; }), true);
    (void)registered;
    return settings;
}

} // namespace ServiceSettingsForm

// A remoteConfig without an http prefix is a file and needs no network.
bool ServiceSettings::HasOnlineAddress() const {
    const bool remoteIsAddress = remoteConfig.starts_with("http://") || remoteConfig.starts_with("https://");
    return !backendAddress.empty() || !formBackendAddress.empty() || remoteIsAddress;
}

ServiceSettings ServiceSettings::FromJson(std::string_view text) {
    ServiceSettings settings;
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    // With exceptions turned off, unreadable text parses to a discarded value, which is not an
    // object either, so both cases end here.
    if (!document.is_object()) {
        Log::Error("Service settings: the file is not a JSON object; the defaults are used");
        return settings;
    }
    ServiceSettingsForm::ReadText(document, "advertAppKey", settings.advertAppKey);
    ServiceSettingsForm::ReadText(document, "backendAddress", settings.backendAddress);
    ServiceSettingsForm::ReadText(document, "backendRequestKey", settings.backendRequestKey);
    ServiceSettingsForm::ReadText(document, "formBackendAddress", settings.formBackendAddress);
    ServiceSettingsForm::ReadText(document, "remoteConfig", settings.remoteConfig);
    ServiceSettingsForm::ReadNumber(document, "requestTimeoutMs", settings.requestTimeoutMs, 1);
    ServiceSettingsForm::ReadNumber(document, "analyticsMaxBytes", settings.analyticsMaxBytes, std::uintmax_t{1024});
    // A trailing slash would double the one that every request's address begins with.
    while (settings.backendAddress.ends_with('/')) {
        settings.backendAddress.pop_back();
    }
    return settings;
}

// The order of the folders is their priority. The first file that opens decides, even if its text
// is broken; later folders are then not tried.
ServiceSettings ServiceSettings::Load(const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders) {
        const std::filesystem::path file = folder / FILE_NAME;
        std::ifstream in(file);
        if (!in) {
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        Log::Info("Service settings from {}", file.string());
        ServiceSettings settings = FromJson(text.str());
        // An empty entry must be left out: joined to the folder it would become a path and no
        // longer mean "the defaults only".
        if (!settings.remoteConfig.empty() && !settings.remoteConfig.starts_with("http://") &&
            !settings.remoteConfig.starts_with("https://") &&
            std::filesystem::path(settings.remoteConfig).is_relative()) {
            // Resolved against the settings file's folder, not the working directory:
            // "remote.json" found in "profile" becomes "remote.json" inside "profile".
            settings.remoteConfig = (folder / settings.remoteConfig).string();
        }
        return settings;
    }
    return {};
}

const ServiceSettings& ServiceSettings::Current() {
    return ServiceSettingsForm::Stored();
}

void ServiceSettings::SetCurrent(ServiceSettings settings) {
    ServiceSettingsForm::Stored() = std::move(settings);
}

} // namespace Orvel
