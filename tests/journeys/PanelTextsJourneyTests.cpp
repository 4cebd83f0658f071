#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "puzzle/praise/MessagePraiseManager.h"
#include "screens/praise/UIMessageSmallerMirelda.h"
#include "screens/tutorial/UITutorialDialog.h"
#include "shell/app/GameSession.h"
#include "shell/driver/DriveSession.h"
#include "shell/driver/GameEntry.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {
namespace {

const std::filesystem::path PANEL_TEXTS_ASSETS = std::filesystem::path(ORVEL_TEST_DATA) / ".." / ".." / "assets";

/// The device locales of the six languages, as a phone reports them.
const std::vector<std::string> PANEL_TEXTS_LOCALES{"en_US", "pl_PL", "de_DE", "ru_RU", "es_ES", "pt_PT"};
const std::vector<int> PANEL_TEXTS_HEIGHTS{1920, 2400};
/// Long enough for a popup to spring open.
constexpr double PANEL_TEXTS_SETTLE_SECONDS = 0.8;
/// Long enough for a new line to be laid out.
constexpr double PANEL_TEXTS_MESSAGE_SECONDS = 0.1;
/// Reward scrolls shake and unroll before their texts show.
constexpr double PANEL_TEXTS_SCROLL_SECONDS = 3;

/// Every panel that has a layout, by its identifier's name.
std::vector<std::string> PanelTextsLayouts() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PANEL_TEXTS_ASSETS / "Prefabs" / "UI")) {
        const std::string stem = entry.path().stem().string();
        const std::string suffix = "Prefab";
        if (stem.size() > suffix.size() && stem.ends_with(suffix)) {
            names.push_back(stem.substr(0, stem.size() - suffix.size()));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string PanelTextsCodePoints(const std::vector<char32_t>& missing) {
    std::ostringstream out;
    for (char32_t code : missing) {
        out << " U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(code);
    }
    return out.str();
}

/// Notes each shown text of a panel that lacks a glyph, or is cut off or spills out of its box.
void PanelTextsCheck(UIPanel& panel, const std::string& what, std::vector<std::string>& failures) {
    std::vector<Engine::Label*> labels;
    panel.GetObject().GetComponentsInChildren(labels, false);
    for (Engine::Label* label : labels) {
        Engine::Object& object = label->GetObject();
        if (!label->IsActiveAndEnabled() || label->Text().empty() ||
            Engine::CanvasGroup::AlphaOf(object) * label->GetColor().a <= 0.01f) {
            continue;
        }
        const std::vector<char32_t> missing = label->MissingGlyphs();
        if (!missing.empty()) {
            failures.push_back(what + ": no glyph for" + PanelTextsCodePoints(missing) + " in " + object.Path() +
                               " \"" + label->Text() + "\"");
        } else if (!label->Fits()) {
            failures.push_back(what + ": does not fit " + object.Path() + " \"" + label->Text() + "\"");
        }
    }
}

/// Every line that Mirelda says in her dialog (the tutorials' and the long praise) or in her short cheer.
std::vector<std::string> PanelTextsMessages(PanelID id) {
    std::vector<std::string> keys;
    if (id == PanelID::TutorialDialog) {
        static const std::regex line(R"re(TutorialDialogText="([^"]+)")re");
        for (const auto& entry : std::filesystem::directory_iterator(PANEL_TEXTS_ASSETS / "Prefabs" / "Tutorials")) {
            std::ifstream in(entry.path());
            const std::string flow((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (auto it = std::sregex_iterator(flow.begin(), flow.end(), line); it != std::sregex_iterator(); ++it) {
                keys.push_back((*it)[1].str());
            }
        }
        keys.insert(keys.end(), MessagePraiseManager::PraiseMessage.begin(), MessagePraiseManager::PraiseMessage.end());
    }
    if (id == PanelID::MessageSmallerMirelda) {
        keys.assign(MessagePraiseManager::PraiseShortenedMessage.begin(),
                    MessagePraiseManager::PraiseShortenedMessage.end());
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

void PanelTextsShowMessage(UIPanel& panel, const std::string& key) {
    if (auto* dialog = dynamic_cast<UITutorialDialog*>(&panel)) {
        dialog->SetTextKey(key);
    }
    if (auto* cheer = dynamic_cast<UIMessageSmallerMirelda*>(&panel)) {
        cheer->SetTextKey(key);
    }
}

/// Opens every panel one after another in one run of the game, as the driver's `open` does, and notes each key that
/// fell back and each shown text that is cut off, spills or lacks a glyph.
void PanelTextsWalk(const std::string& locale, int height, std::vector<std::string>& failures) {
    const std::string where = locale + " " + std::to_string(height) + ": ";
    const auto profile = std::filesystem::path(::testing::TempDir()) /
                         ("panel_texts_" + locale + "_" + std::to_string(height) + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(profile);
    SessionOptions options;
    options.profile = profile;
    options.screenHeight = height;
    options.headless = true;
    options.graphics = false;
    options.audio = false;
    options.virtualNowMicros = 1'773'144'000'000'000;
    options.locale = locale;
    {
        auto session = GameSession::Open(options);
        ASSERT_NE(session, nullptr) << where;
        DriveSession driver(std::move(session));
        if (!GameEntry::ReachHub(driver)) {
            failures.push_back(where + "the hub never came");
            return;
        }
        LocalizationManager* texts = LocalizationManager::Instance();
        UIManager* ui = UIManager::Existing();
        ASSERT_NE(texts, nullptr);
        ASSERT_NE(ui, nullptr);
        for (const std::string& key : texts->MissedKeys()) {
            failures.push_back(where + "on the way to the hub, missing key '" + key + "'");
        }
        for (const std::string& name : PanelTextsLayouts()) {
            const PanelID id = PanelIdFromName(name);
            if (id == PanelID::Invalid) {
                failures.push_back(where + name + ": a layout with no panel identifier");
                continue;
            }
            const bool wasOpen = ui->GetPanel(id) != nullptr;
            texts->ForgetMissedKeys();
            const std::string answer = driver.Execute("open " + name);
            if (answer != "{}") {
                failures.push_back(where + name + ": " + answer);
                continue;
            }
            const bool scroll =
                id == PanelID::GoldRewardPanel || id == PanelID::QuestRewardPanel || id == PanelID::RewardPanelCaseAdd;
            driver.Wait(scroll ? PANEL_TEXTS_SCROLL_SECONDS : PANEL_TEXTS_SETTLE_SECONDS);
            for (const std::string& key : texts->MissedKeys()) {
                failures.push_back(where + name + ": missing key '" + key + "'");
            }
            UIPanel* panel = ui->GetPanel(id);
            if (panel == nullptr) {
                continue; // closed itself, as a countdown does
            }
            PanelTextsCheck(*panel, where + name, failures);
            for (const std::string& key : PanelTextsMessages(id)) {
                texts->ForgetMissedKeys();
                PanelTextsShowMessage(*panel, key);
                driver.Wait(PANEL_TEXTS_MESSAGE_SECONDS);
                for (const std::string& missed : texts->MissedKeys()) {
                    failures.push_back(where + name + ": missing key '" + missed + "'");
                }
                PanelTextsCheck(*panel, where + name + " saying " + key, failures);
            }
            if (!wasOpen) {
                if (const std::string closed = driver.Execute("close " + name); closed != "{}") {
                    failures.push_back(where + name + ": " + closed);
                }
                driver.Wait(PANEL_TEXTS_SETTLE_SECONDS);
            }
        }
    }
    std::filesystem::remove_all(profile);
}

// Every panel with a layout, in each language at the shortest and the tallest screen, and every line of Mirelda's in
// her dialogs: no text key falls back, no text is cut off or spills out of its box, and every glyph is in the fonts.
TEST(PanelTexts, EveryPanelReadsWholeInEveryLanguageAtBothHeights) {
    std::vector<std::string> failures;
    for (int height : PANEL_TEXTS_HEIGHTS) {
        for (const std::string& locale : PANEL_TEXTS_LOCALES) {
            PanelTextsWalk(locale, height, failures);
        }
    }
    std::string message;
    for (const std::string& failure : failures) {
        message += failure + "\n";
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " faults:\n" << message;
}

} // namespace
} // namespace Orvel
