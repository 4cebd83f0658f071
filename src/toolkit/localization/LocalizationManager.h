#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"
#include "toolkit/localization/Language.h"
#include "toolkit/localization/TsvImporter.h"

namespace Orvel {

/// Turns text keys into the text of the current language, read from the tab-separated language files set on the
/// component. The chosen language is stored under "localization"; the empty text follows the device language.
class LocalizationManager final : public Engine::Component {
public:
    static constexpr std::string_view MISSING_LOCALIZATION_FORMAT = "[{0}]";
    static constexpr std::string_view LOCALIZATION_SAVE = "localization";
    static constexpr std::string_view DEFAULT_LANGUAGE = Language::en_us;
    static constexpr std::string_view OBJECT_NAME = "_LocalizationManager";

    /// Raised after every accepted language change.
    ZarnTools::Event<> OnLanguageChanged;

    void DescribeFields(Engine::Fields& fields) override;

    /// Null once the manager has been destroyed; else the registered one, one found in the loaded scenes, or a new
    /// one (kept across scene loads, without language files).
    static LocalizationManager* Instance();

    /// The text of a key (any case) in the current language, "\n" pairs made line breaks; "[key]" when missing.
    std::string GetLocalizedText(std::string_view localizationKey) const;
    /// The keys asked for since the last `ForgetMissedKeys` that the current language lacks, in lower case.
    const std::set<std::string, std::less<>>& MissedKeys() const { return m_MissedKeys; }
    void ForgetMissedKeys() { m_MissedKeys.clear(); }
    const std::string& CurrentLanguage() const { return m_CurrentLanguage; }
    /// Makes an available language current, loads it once, tells the listeners and stores the choice.
    void ChangeLanguage(std::string_view language);
    void ChangeLanguage(ELanguage language) { ChangeLanguage(Language::Name(language)); }
    void Editor_EnsureLoadLocalization();
    static const std::array<std::string_view, 6>& GetAvailableLanguagesKeys() {
        return Language::AvailableLanguagesList;
    }
    /// Imports one language file into a table for the current language.
    void LoadAsset(const TextAsset& asset, LanguageTable& currentLanguageDict) const;
    /// Forgets the stored choice, so that the next start follows the device language.
    void ClearSavedData();

    bool IsEditorLocalizationLoaded() const { return m_IsEditorLocalizationLoaded; }
    const std::vector<Engine::TextFileName>& LanguageAssets() const { return m_LanguageAssets; }
    void SetLanguageAssets(std::vector<Engine::TextFileName> assets) { m_LanguageAssets = std::move(assets); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Load();
    void LoadLanguage(const std::string& language);
    std::optional<TextAsset> ReadAsset(const Engine::TextFileName& name) const;

    std::vector<Engine::TextFileName> m_LanguageAssets;
    bool m_ForceLanguage = false;
    ELanguage m_ForcedLanguage = ELanguage::en_us;
    std::map<std::string, std::string, std::less<>> m_Dictionary;
    std::map<std::string, LanguageTable, std::less<>> m_DynamicDictionary;
    std::vector<std::string> m_LoadedLanguages;
    std::string m_DefaultLanguage{DEFAULT_LANGUAGE};
    std::string m_CurrentLanguage;
    bool m_IsEditorLocalizationLoaded = false;
    // Kept by a const lookup: noting a miss changes no text that the manager gives.
    mutable std::set<std::string, std::less<>> m_MissedKeys;
};

} // namespace Orvel
