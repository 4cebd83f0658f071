/*
 * Runs a first-in, first-out queue of bundle requests with one current name at a time, a blank
 * name meaning idle. A request is answered at once from the held bundles, becomes the current one,
 * or waits. InitNextDownload frees the current name and feeds the oldest waiting request back
 * through the same entry point, and the music handler calls it when done so that the queue moves
 * on.
 */
#include "services/device/AssetBundleDeliveryManager.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "platform/log/Log.h"
#include "services/core/ServiceLinks.h"
#include "toolkit/core/Singleton.h"

namespace Orvel {

/// Carries the delivery's load routine across scene changes.
class AssetDeliveryRoutineHost final : public ZarnTools::Singleton<AssetDeliveryRoutineHost> {
public:
    static constexpr std::string_view FULL_TYPE_NAME = "Orvel.AssetDeliveryRoutineHost";
};

namespace AssetDelivery {

/// Delivery is off: the routine waits a frame and ends without loading or calling back.
Engine::Routine LoadAssetBundle() {
    co_await Engine::Wait::NextFrame();
}

bool IsBlank(std::string_view text) {
    // Empty text counts as blank too, since all_of is true for an empty range; that is how the
    // idle state is recognised.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
}

} // namespace AssetDelivery

void AssetBundleDeliveryManager::Initialize() {
    Log::Error("Asset delivery disabled");
}

void AssetBundleDeliveryManager::InitBackgroundMusicBankDownload() {
    const ServiceLinks& links = ServiceLinks::Get();
    // Calling an empty std::function throws, so each link is tested first. Without a progress
    // source the value is 0, below the minimum.
    const int progress = links.standardProgress ? links.standardProgress() : 0;
    const bool applied = links.backgroundMusicDownloaded && links.backgroundMusicDownloaded();
    // Progress 3 asks for nothing; 4 does, unless the music has already been applied.
    if (progress >= MUSIC_BANK_MIN_PROGRESS && !applied) {
        InitAssetBundleDownload(BackgroundAudioBundleName, [this] { OnBackgroundMusicBankDownloaded(); });
    }
}

void AssetBundleDeliveryManager::InitAssetBundleDownload(std::string_view assetBundleName,
                                                         std::function<void()> onCompleteCallback) {
    if (m_DownloadedBundles.contains(assetBundleName)) {
        if (onCompleteCallback) {
            // Runs inside this call, before it returns, and may come back into this class: the
            // music handler goes on to InitNextDownload.
            onCompleteCallback();
        }
        return;
    }
    if (AssetDelivery::IsBlank(m_CurrentlyDownloadedBundleName)) {
        m_CurrentlyDownloadedBundleName = std::string(assetBundleName);
        StartLoad();
        return;
    }
    // A name that is already waiting or current is not queued twice, and the repeated request's
    // callback is dropped with it.
    if (!IsDownloadScheduled(assetBundleName) && m_CurrentlyDownloadedBundleName != assetBundleName) {
        m_ScheduledDownloads.push_back({std::string(assetBundleName), std::move(onCompleteCallback)});
    }
}

bool AssetBundleDeliveryManager::IsDownloadScheduled(std::string_view assetBundleName) const {
    return std::any_of(m_ScheduledDownloads.begin(), m_ScheduledDownloads.end(),
                       [&](const ScheduledDownloadData& d) { return d.AssetBundleName == assetBundleName; });
}

void AssetBundleDeliveryManager::StartLoad() {
    if (AssetDeliveryRoutineHost* host = AssetDeliveryRoutineHost::Instance()) {
        host->StartRoutine(AssetDelivery::LoadAssetBundle());
    }
}

void AssetBundleDeliveryManager::InitNextDownload() {
    if (m_ScheduledDownloads.empty()) {
        m_CurrentlyDownloadedBundleName.clear();
        return;
    }
    ScheduledDownloadData next = std::move(m_ScheduledDownloads.front());
    m_ScheduledDownloads.pop_front();
    // Must be cleared before the request below, which would otherwise find the queue busy and put
    // the entry at the back again. With A current and B, C waiting, B becomes current and C still
    // waits.
    m_CurrentlyDownloadedBundleName.clear();
    InitAssetBundleDownload(next.AssetBundleName, std::move(next.OnCompleteCallback));
}

void AssetBundleDeliveryManager::OnBackgroundMusicBankDownloaded() {
    const auto it = m_DownloadedBundles.find(BackgroundAudioBundleName);
    if (it != m_DownloadedBundles.end()) {
        std::vector<std::string> clips;
        // Walking the fixed list, not the bundle, sets the order and drops unknown names: a bundle
        // of GAMEPLAY_B_v1, "other" and GAMEPLAY_A_v1 hands over A, then B.
        for (std::string_view name : BACKGROUND_CLIPS) {
            if (std::find(it->second.clips.begin(), it->second.clips.end(), name) != it->second.clips.end()) {
                clips.emplace_back(name);
            }
        }
        if (const auto& apply = ServiceLinks::Get().applyDownloadedBackgroundMusic) {
            apply(clips);
        }
    }
    // Reached even when the bundle is not held, so the queue is not stuck behind it.
    InitNextDownload();
}

} // namespace Orvel
