#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orvel {

/// A downloaded bundle: the names of the clips it holds.
struct AssetBundle {
    std::vector<std::string> clips;
};

struct ScheduledDownloadData {
    std::string AssetBundleName;
    std::function<void()> OnCompleteCallback;
};

/// The on-demand download queue for named asset bundles (meant for a bank of background music). Delivery is
/// switched off, as in a store without the feature: the first request never completes, later ones wait in the
/// queue, and the music shipped with the game plays.
class AssetBundleDeliveryManager {
public:
    static constexpr std::string_view BackgroundAudioBundleName = "backgroundaudio";
    static constexpr int MUSIC_BANK_MIN_PROGRESS = 4;
    static constexpr std::array<std::string_view, 6> BACKGROUND_CLIPS{
        "GAMEPLAY_A_v1",     "GAMEPLAY_B_v1",         "GAMEPLAY_C_v1",
        "TITLE_THEME_Intro", "TITLE_THEME_LOOP_long", "TITLE_THEME_THEME_full"};

    void Initialize();
    void InitBackgroundMusicBankDownload();
    void InitAssetBundleDownload(std::string_view assetBundleName, std::function<void()> onCompleteCallback);
    bool IsDownloadScheduled(std::string_view assetBundleName) const;
    void InitNextDownload();
    void OnBackgroundMusicBankDownloaded();

    const std::string& CurrentlyDownloadedBundleName() const { return m_CurrentlyDownloadedBundleName; }
    std::size_t ScheduledCount() const { return m_ScheduledDownloads.size(); }
    /// Hands over a bundle as if it had been downloaded.
    void HoldBundle(std::string name, AssetBundle bundle) { m_DownloadedBundles[std::move(name)] = std::move(bundle); }

private:
    void StartLoad();

    std::map<std::string, AssetBundle, std::less<>> m_DownloadedBundles;
    std::string m_CurrentlyDownloadedBundleName;
    std::deque<ScheduledDownloadData> m_ScheduledDownloads;
};

} // namespace Orvel
