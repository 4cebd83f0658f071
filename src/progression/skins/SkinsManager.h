#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "progression/skins/SkinsDatabase.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// The skins of the board: the database, the applied (saved) skins and the previewed ones. The app and the
/// gameplay core each own one; both read and write the same keys, and the previewed skins are shared between them.
class SkinsManager {
public:
    static constexpr std::string_view PATH = "GameData/SkinsRegistry";
    static constexpr std::string_view SKIN_PIPE_SAVE_STRING = "current_pipe_skin";
    static constexpr std::string_view SKIN_BACKGROUND_SAVE_STRING = "current_background_skin";
    static constexpr std::string_view SKIN_HEADER_SAVE_STRING = "current_header_skin";

    /// A skin was applied or became owned.
    ZarnTools::Event<> OnSkinStateChanged;
    /// The previewed pipe skin changed.
    ZarnTools::Event<> OnSkinApplied;
    /// For the analytics reporter, with the skin's id: an advert was watched for it, it became owned, it was
    /// applied.
    ZarnTools::Event<int> OnSkinAdWatchedReport;
    ZarnTools::Event<int> OnSkinBoughtReport;
    ZarnTools::Event<int> OnSkinAppliedReport;

    /// The database is read from `assets` (the running engine's asset folders when none are given).
    explicit SkinsManager(const Engine::AssetPaths* assets = nullptr) : m_Assets(assets) {}

    /// Loads the database and previews the current pipe skin and background.
    void Initialize();
    void UnInitialize() { OnSkinStateChanged.RemoveAllListeners(); }
    void LoadDatabase();

    /// The saved skin of the type when it names a skin of that type, else the type's default; null when the
    /// database lacks even that. The result is cached.
    SkinItemData* GetCurrentPipeSkin();
    SkinItemData* GetCurrentBackground();
    SkinItemData* GetCurrentHeaderSkin();

    /// Saves the id as the type's current skin unless it is current already. An id that names no owned skin of
    /// the type is refused with a warning.
    void ApplyPipeSkin(int id);
    void ApplyBackgroundSkin(int id);
    void ApplyHeaderSkin(int id);
    /// Applies the previewed background and pipe skin; the header is never applied.
    void ApplyAllChanges();

    /// Null previews the current skin of the type. Only the pipe skin's preview raises `OnSkinApplied`.
    void SetActivePipeSkin(const SkinItemData* skin);
    void SetActiveBackground(const SkinItemData* skin);
    void SetActiveHeader(const SkinItemData* skin);
    SkinItemData* GetActivePipeSkin();
    SkinItemData* GetActiveBackground();
    SkinItemData* GetActiveHeader();

    /// Forgets the applied pipe skin and background and every skin's adverts.
    void ClearSavedData();
    /// Takes the previewed background and pipe skin as the cached current ones.
    void UpdateSkins();
    SkinsDatabase* GetDatabase() const { return m_Database.get(); }

private:
    SkinItemData* GetCurrent(ESkinType type, SkinItemData*& cache);
    void Apply(ESkinType type, int id, SkinItemData*& cache);

    const Engine::AssetPaths* m_Assets = nullptr;
    std::unique_ptr<SkinsDatabase> m_Database;
    SkinItemData* m_CurrentBackground = nullptr;
    SkinItemData* m_CurrentOrvelSkin = nullptr;
    SkinItemData* m_CurrentHeaderSkin = nullptr;
};

/// The kinds of level piece, kept by the puzzle; the three that skins draw are named here by their values.
enum class EPipeType : std::int32_t;

/// The pipe type's sprite of a pipe-ending skin, the skins by type, and the default ids.
class SkinsUtils {
public:
    static constexpr auto VALVE_PIPE = static_cast<EPipeType>(0);
    static constexpr auto STRAIGHT_PIPE = static_cast<EPipeType>(1);
    static constexpr auto CURVED_PIPE = static_cast<EPipeType>(2);

    static constexpr int DEFAULT_PIPE_SKIN_ID = 0;
    static constexpr int DEFAULT_BACKGROUND_SKIN_ID = -1;
    static constexpr int DEFAULT_HEADER_SKIN_ID = -2;

    static int GetDefaultSkinId(ESkinType type);
    /// Sprite 2 for valves, 0 for straight and 1 for curved pieces, none for the rest; each missing sprite of the
    /// three is logged first.
    static std::optional<std::string> GetSpriteByPipeType(EPipeType type, const std::vector<std::string>& sprites);
    /// The manager's current or previewed skin of a type.
    static SkinItemData* GetCurrentSkin(SkinsManager& manager, ESkinType type);
    static SkinItemData* GetActiveSkin(SkinsManager& manager, ESkinType type);
};

} // namespace Orvel
