/*
 * Loads the texts of one language at a time and answers key lookups from them. Creation registers
 * the manager and loads the starting language; a later change makes another language current,
 * imports it on first use and then tells the listeners. Tables are kept per language code, so
 * returning to an earlier language reads no file again. Lookups read just the current language's
 * table, and a key it lacks is noted and returned in brackets.
 */
#include "toolkit/localization/LocalizationManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/data/AssetPaths.h"
#include "platform/log/Log.h"
#include "toolkit/core/Statics.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace LocalizationState {

Engine::Handle<LocalizationManager>& Instance() {
    static Engine::Handle<LocalizationManager> instance;
    return instance;
}

// Set when the registered manager is destroyed, so that a late call to Instance during shutdown
// does not create a new one. It stays set until the static reset.
bool& BeingDestroyed() {
    static bool destroyed = false;
    return destroyed;
}

void Reset() {
    Instance().Reset();
    BeingDestroyed() = false;
}

/// The text with every backslash-n pair turned into a line break.
std::string WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner and is kept as it is. The four characters a,
        // backslash, n, b come out as three: a, line break, b.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace LocalizationState

void LocalizationManager::DescribeFields(Engine::Fields& fields) {
    fields.Optional("LanguageAssets", m_LanguageAssets);
    fields.Optional("ForceLanguage", m_ForceLanguage);
    fields.Optional("ForcedLanguage", m_ForcedLanguage);
}

LocalizationManager* LocalizationManager::Instance() {
    if (LocalizationState::BeingDestroyed()) {
        return nullptr;
    }
    if (LocalizationManager* registered = LocalizationState::Instance().Get()) {
        return registered;
    }
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (LocalizationManager* found = runtime->FindComponent<LocalizationManager>()) {
        return found;
    }
    Engine::Object& object = runtime->CreateObject(std::string(OBJECT_NAME));
    object.DontDestroyOnLoad();
    // Nothing is registered here or in the search above; OnCreate does that for whichever manager
    // it runs on.
    return &object.AddComponent<LocalizationManager>();
}

void LocalizationManager::OnCreate() {
    LocalizationState::Instance() = this;
    ZarnTools::RegisterStaticReset(&LocalizationState::Reset);
    Load();
}

void LocalizationManager::OnDestroy() {
    // A manager that a later scene's manager replaced (the consent scene's) leaves the texts to that one.
    LocalizationManager* registered = LocalizationState::Instance().Get();
    // An empty handle also counts as the end of the manager; a handle to a different one leaves
    // the flag alone, so Instance keeps answering with that other manager.
    if (registered == nullptr || registered == this) {
        LocalizationState::BeingDestroyed() = true;
    }
}

void LocalizationManager::Load() {
    // Indexing creates an empty table for each available code. LoadLanguage only looks tables up
    // and never adds one, so this has to come before it.
    for (std::string_view code : Language::AvailableLanguagesList) {
        m_DynamicDictionary[std::string(code)];
    }
    const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::Find(GetRuntime());
    const Platform::SystemLanguage deviceLanguage = services != nullptr && services->Device != nullptr
                                                        ? services->Device->GetSystemLanguage()
                                                        : Platform::SystemLanguage::Unknown;
    // The starting language is settled in rising priority: default, device, stored choice, forced.
    // A Polish device with "de_de" stored starts in de_de; with nothing stored it starts in pl_pl.
    m_DefaultLanguage = std::string(Language::SystemLanguageMapping(deviceLanguage).value_or(DEFAULT_LANGUAGE));
    m_CurrentLanguage = ZarnTools::SaveManager::Get().LoadString(LOCALIZATION_SAVE);
    if (m_CurrentLanguage.empty()) {
        m_CurrentLanguage = m_DefaultLanguage;
    }
    // Forcing overrides the stored choice for this run but does not overwrite it in the save.
    if (m_ForceLanguage) {
        m_CurrentLanguage = LocalizationKeyLower(Language::Name(m_ForcedLanguage));
    }
    if (m_CurrentLanguage.empty()) {
        Log::Error("No language found !");
        return;
    }
    LoadLanguage(m_CurrentLanguage);
    // Also set by the load in OnCreate, which turns a later Editor_EnsureLoadLocalization into a
    // no-op.
    m_IsEditorLocalizationLoaded = true;
}

void LocalizationManager::LoadLanguage(const std::string& language) {
    if (std::find(m_LoadedLanguages.begin(), m_LoadedLanguages.end(), language) != m_LoadedLanguages.end()) {
        Log::Info("Language already loaded : {}", language);
        return;
    }
    // Recorded before any file is read, so a repeated call returns at the check above whatever the
    // import gave.
    m_LoadedLanguages.push_back(language);
    if (m_LanguageAssets.empty()) {
        Log::Error("No language files found for : {}", language);
        return;
    }
    const auto table = m_DynamicDictionary.find(language);
    if (table == m_DynamicDictionary.end()) {
        Log::Error("No dictionary found for {}", language);
        return;
    }
    // All files merge into the same table, and for a key found in two of them the later file in
    // the list wins. The column is chosen by m_CurrentLanguage and the table by the argument, so
    // callers must pass the current language.
    for (const Engine::TextFileName& name : m_LanguageAssets) {
        // A file that cannot be read is skipped and the remaining ones are still imported.
        if (auto asset = ReadAsset(name)) {
            TSVImporter::LocalizationImporter(*asset, table->second, m_CurrentLanguage);
        }
    }
    Log::Info("Loaded {}. Keys : {}. From : {} language files", language, table->second.size(),
              m_LanguageAssets.size());
}

std::optional<TextAsset> LocalizationManager::ReadAsset(const Engine::TextFileName& name) const {
    if (name.IsEmpty()) {
        return std::nullopt;
    }
    const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::Find(GetRuntime());
    std::optional<std::string> text;
    if (services != nullptr && services->Paths != nullptr) {
        text = services->Paths->ReadText(name.value);
    }
    if (!text) {
        Log::Error("Language file not found : {}", name.value);
        return std::nullopt;
    }
    return TextAsset{name.value, std::move(*text)};
}

void LocalizationManager::LoadAsset(const TextAsset& asset, LanguageTable& currentLanguageDict) const {
    TSVImporter::LocalizationImporter(asset, currentLanguageDict, m_CurrentLanguage);
}

std::string LocalizationManager::GetLocalizedText(std::string_view localizationKey) const {
    const std::string key = LocalizationKeyLower(localizationKey);
    const auto table = m_DynamicDictionary.find(m_CurrentLanguage);
    if (table != m_DynamicDictionary.end()) {
        const auto entry = table->second.find(key);
        if (entry != table->second.end()) {
            return LocalizationState::WithLineBreaks(entry->second);
        }
    }
    // The miss is noted in lower case, once per key, while the returned text keeps the caller's
    // spelling: "Menu_Start" is noted as "menu_start" and shown as "[Menu_Start]".
    m_MissedKeys.insert(key);
    // Built by joining rather than formatting, so that a key holding braces cannot break it.
    std::string missing;
    missing.reserve(localizationKey.size() + 2);
    missing.append("[").append(localizationKey).append("]");
    return missing;
}

void LocalizationManager::ChangeLanguage(std::string_view language) {
    if (!Language::IsAvailable(language)) {
        return;
    }
    // The order matters: the import picks its column by the current language, and listeners that
    // ask for texts must already find the new table filled.
    m_CurrentLanguage = std::string(language);
    LoadLanguage(m_CurrentLanguage);
    OnLanguageChanged.Invoke();
    ZarnTools::SaveManager::Get().SaveString(LOCALIZATION_SAVE, m_CurrentLanguage);
}

void LocalizationManager::Editor_EnsureLoadLocalization() {
    if (!m_IsEditorLocalizationLoaded) {
        Load();
    }
}

void LocalizationManager::ClearSavedData() {
    // The language in use and its loaded texts stay as they are.
    ZarnTools::SaveManager::Get().SaveString(LOCALIZATION_SAVE, "");
}

} // namespace Orvel
