/*
 * Tracks a current skin for each kind, saved by id, and a previewed one, held by id in slots
 * shared across the process. Initialize loads the database and points the pipe and background
 * previews at the current skins; ApplyAllChanges later turns those previews into saved choices.
 * The current skin is looked up from the save on each request, and the cached pointers serve as
 * the fallback for the active pipe and background. Those pointers refer to skins owned by the
 * database.
 */
#include "progression/skins/SkinsManager.h"

#include <charconv>
#include <string>

#include "platform/log/Log.h"
#include "toolkit/core/Statics.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace SkinPreviews {

/// The previewed skins by id, shared by every manager of the process.
struct Slots {
    // Slots hold ids rather than pointers, so they can outlive a database and each manager
    // resolves them in its own.
    std::optional<int> pipe;
    std::optional<int> background;
    std::optional<int> header;
};

// Declared ahead because Get registers Reset and Reset in turn calls Get.
void Reset();

Slots& Get() {
    static Slots slots;
    // A static initializer runs once, so the reset is registered on first use and not again; the
    // comma expression supplies the bool.
    static const bool registered = (ZarnTools::RegisterStaticReset(&Reset), true);
    (void)registered;
    return slots;
}

void Reset() {
    Get() = {};
}

std::string_view KeyOf(ESkinType type) {
    switch (type) {
    case ESkinType::PipeEnding:
        return SkinsManager::SKIN_PIPE_SAVE_STRING;
    case ESkinType::Background:
        return SkinsManager::SKIN_BACKGROUND_SAVE_STRING;
    default:
        return SkinsManager::SKIN_HEADER_SAVE_STRING;
    }
}

// The whole text must be an int: "12a" or an overflowing number gives nothing, and GetCurrent then
// turns to the default skin.
std::optional<int> ParseId(const std::string& text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return id;
}

} // namespace SkinPreviews

void SkinsManager::LoadDatabase() {
    const Engine::AssetPaths* assets = m_Assets;
    if (assets == nullptr) {
        const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::FindCurrent();
        assets = services != nullptr ? services->Paths : nullptr;
    }
    m_Database = assets != nullptr ? SkinsDatabase::Load(*assets, PATH) : nullptr;
    if (!m_Database) {
        Log::Error("No skins: the database could not be read");
        // After a failed load an empty database takes the place of a null one, so lookups simply
        // find no skin and the call below has an object to work on.
        m_Database = std::make_unique<SkinsDatabase>();
    }
    m_Database->ValidateSkinData();
    // The cached pointers may refer to skins destroyed when the database was replaced, so they are
    // dropped here.
    m_CurrentBackground = m_CurrentOrvelSkin = m_CurrentHeaderSkin = nullptr;
}

void SkinsManager::Initialize() {
    LoadDatabase();
    // Null stands for the current skin, so a preview left in the shared slots by another manager
    // is replaced.
    SetActivePipeSkin(nullptr);
    SetActiveBackground(nullptr);
}

// Reads the save anew on each call and refreshes the cache on the way. A saved id that is
// unreadable, unknown or of another kind gives way to the default id, and the result is null when
// the database lacks that one as well.
SkinItemData* SkinsManager::GetCurrent(ESkinType type, SkinItemData*& cache) {
    if (!m_Database) {
        return cache = nullptr;
    }
    const std::optional<int> id =
        SkinPreviews::ParseId(ZarnTools::SaveManager::Get().LoadString(SkinPreviews::KeyOf(type)));
    SkinItemData* skin = id ? m_Database->GetSkinById(*id) : nullptr;
    if (skin == nullptr || skin->SkinType != type) {
        skin = m_Database->GetSkinById(SkinsUtils::GetDefaultSkinId(type));
    }
    return cache = skin;
}

SkinItemData* SkinsManager::GetCurrentPipeSkin() {
    return GetCurrent(ESkinType::PipeEnding, m_CurrentOrvelSkin);
}

SkinItemData* SkinsManager::GetCurrentBackground() {
    return GetCurrent(ESkinType::Background, m_CurrentBackground);
}

SkinItemData* SkinsManager::GetCurrentHeaderSkin() {
    return GetCurrent(ESkinType::Header, m_CurrentHeaderSkin);
}

void SkinsManager::Apply(ESkinType type, int id, SkinItemData*& cache) {
    const SkinItemData* current = GetCurrent(type, cache);
    // Applying the current skin again writes nothing and raises no event.
    if (current != nullptr && current->Id == id) {
        return;
    }
    SkinItemData* skin = m_Database ? m_Database->GetSkinById(id) : nullptr;
    // IsOwned also rewrites the owned flag in the save, so it is asked last, for a skin already
    // known to be of the right kind.
    if (skin == nullptr || skin->SkinType != type || !skin->IsOwned()) {
        Log::Warning("Skin {} cannot be applied: it is not an owned skin of that kind", id);
        return;
    }
    cache = skin;
    // The id is saved before the events are raised, so a listener that asks for the current skin
    // already gets the new one.
    ZarnTools::SaveManager::Get().SaveString(SkinPreviews::KeyOf(type), std::to_string(id));
    OnSkinStateChanged.Invoke();
    OnSkinAppliedReport.Invoke(id);
}

void SkinsManager::ApplyPipeSkin(int id) {
    Apply(ESkinType::PipeEnding, id, m_CurrentOrvelSkin);
}

void SkinsManager::ApplyBackgroundSkin(int id) {
    Apply(ESkinType::Background, id, m_CurrentBackground);
}

void SkinsManager::ApplyHeaderSkin(int id) {
    Apply(ESkinType::Header, id, m_CurrentHeaderSkin);
}

// A previewed skin that is not owned is refused by Apply with a warning, and the earlier saved
// choice stays. Header skins are applied through ApplyHeaderSkin instead.
void SkinsManager::ApplyAllChanges() {
    if (const SkinItemData* background = GetActiveBackground()) {
        ApplyBackgroundSkin(background->Id);
    }
    if (const SkinItemData* pipe = GetActivePipeSkin()) {
        ApplyPipeSkin(pipe->Id);
    }
}

void SkinsManager::SetActivePipeSkin(const SkinItemData* skin) {
    if (skin == nullptr) {
        skin = GetCurrentPipeSkin();
    }
    SkinPreviews::Get().pipe = skin ? std::optional<int>(skin->Id) : std::nullopt;
    // Raised for a preview, before anything is saved; the background and header setters raise no
    // event of their own.
    OnSkinApplied.Invoke();
}

void SkinsManager::SetActiveBackground(const SkinItemData* skin) {
    if (skin == nullptr) {
        skin = GetCurrentBackground();
    }
    SkinPreviews::Get().background = skin ? std::optional<int>(skin->Id) : std::nullopt;
}

void SkinsManager::SetActiveHeader(const SkinItemData* skin) {
    if (skin == nullptr) {
        skin = GetCurrentHeaderSkin();
    }
    SkinPreviews::Get().header = skin ? std::optional<int>(skin->Id) : std::nullopt;
}

SkinItemData* SkinsManager::GetActivePipeSkin() {
    const std::optional<int> id = SkinPreviews::Get().pipe;
    // An id that this manager's database does not know counts as no preview, and the cached
    // current skin, possibly null, is returned.
    SkinItemData* previewed = id && m_Database ? m_Database->GetSkinById(*id) : nullptr;
    return previewed != nullptr ? previewed : m_CurrentOrvelSkin;
}

SkinItemData* SkinsManager::GetActiveBackground() {
    const std::optional<int> id = SkinPreviews::Get().background;
    SkinItemData* previewed = id && m_Database ? m_Database->GetSkinById(*id) : nullptr;
    return previewed != nullptr ? previewed : m_CurrentBackground;
}

// There is no fallback to the cached skin here: the result is null until SetActiveHeader has
// stored an id that the database knows.
SkinItemData* SkinsManager::GetActiveHeader() {
    const std::optional<int> id = SkinPreviews::Get().header;
    return id && m_Database ? m_Database->GetSkinById(*id) : nullptr;
}

// The preview slots keep their ids, so the active skins do not change until a preview is set
// again.
void SkinsManager::ClearSavedData() {
    ZarnTools::SaveManager::Get().SaveString(SKIN_BACKGROUND_SAVE_STRING, "");
    ZarnTools::SaveManager::Get().SaveString(SKIN_PIPE_SAVE_STRING, "");
    if (m_Database) {
        for (SkinItemData* skin : m_Database->GetSkins()) {
            skin->ClearData();
        }
    }
}

// Moves the previews into the caches without saving them, so the next request for the current skin
// of that kind overwrites the cache from the save.
void SkinsManager::UpdateSkins() {
    m_CurrentBackground = GetActiveBackground();
    m_CurrentOrvelSkin = GetActivePipeSkin();
}

int SkinsUtils::GetDefaultSkinId(ESkinType type) {
    switch (type) {
    case ESkinType::PipeEnding:
        return DEFAULT_PIPE_SKIN_ID;
    case ESkinType::Background:
        return DEFAULT_BACKGROUND_SKIN_ID;
    default:
        return DEFAULT_HEADER_SKIN_ID;
    }
}

std::optional<std::string> SkinsUtils::GetSpriteByPipeType(EPipeType type, const std::vector<std::string>& sprites) {
    constexpr std::size_t STRAIGHT = 0;
    constexpr std::size_t CURVED = 1;
    constexpr std::size_t VALVE = 2;
    // All three positions are checked on every call, so a list without a valve sprite logs an
    // error even when a straight pipe is asked for, and the straight sprite is still returned.
    for (std::size_t index : {STRAIGHT, CURVED, VALVE}) {
        if (index >= sprites.size() || sprites[index].empty()) {
            Log::Error("Sprite {} in list is not valid. Check skins database.", index);
        }
    }
    const auto pick = [&](std::size_t index) -> std::optional<std::string> {
        return index < sprites.size() && !sprites[index].empty() ? std::optional<std::string>(sprites[index])
                                                                 : std::nullopt;
    };
    if (type == VALVE_PIPE) {
        return pick(VALVE);
    }
    if (type == STRAIGHT_PIPE) {
        return pick(STRAIGHT);
    }
    if (type == CURVED_PIPE) {
        return pick(CURVED);
    }
    return std::nullopt;
}

SkinItemData* SkinsUtils::GetCurrentSkin(SkinsManager& manager, ESkinType type) {
    switch (type) {
    case ESkinType::PipeEnding:
        return manager.GetCurrentPipeSkin();
    case ESkinType::Background:
        return manager.GetCurrentBackground();
    case ESkinType::Header:
        return manager.GetCurrentHeaderSkin();
    }
    return nullptr;
}

// Answers from the preview slots and cached pointers, whereas GetCurrentSkin consults the save, so
// the two can differ while a preview is open.
SkinItemData* SkinsUtils::GetActiveSkin(SkinsManager& manager, ESkinType type) {
    switch (type) {
    case ESkinType::PipeEnding:
        return manager.GetActivePipeSkin();
    case ESkinType::Background:
        return manager.GetActiveBackground();
    case ESkinType::Header:
        return manager.GetActiveHeader();
    }
    return nullptr;
}

} // namespace Orvel
