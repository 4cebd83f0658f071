/*
 * Turns a click on one of three emblem buttons into a change of section: the button's handler
 * calls Select, which swaps the background sprite and has each emblem record switch its objects on
 * or off. OnCreate builds those records and wires the two buttons below the boxes. Initialize and
 * UnInitialize connect and disconnect the emblem buttons, and Initialize ends by making the first
 * selection, so the records have to exist by then or only the background would change. The emblem
 * connections are tracked by id, while the other two last until OnDestroy.
 */
#include "screens/profile/UIPlayerProfile.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {
namespace {

void ProfilePageSetActive(const Engine::Handle<Engine::Object>& object, bool active) {
    if (Engine::Object* live = object.Get()) {
        live->SetActive(active);
    }
}

void ProfilePageButtonKey(const Engine::Handle<UIButton>& button, std::string_view key) {
    if (UIButton* live = button.Get()) {
        if (UILabel* label = live->Label()) {
            label->SetLocalizationKey(key);
        }
    }
}

} // namespace

// The box follows the highlighted emblem and the plain emblem gets the opposite state, so the two
// looks of one emblem are not shown together.
void UIPlayerProfile::EmblemProperties::StatusContentBox(bool isActive) {
    ProfilePageSetActive(EmblemActive, isActive);
    ProfilePageSetActive(EmbleContent, isActive);
    ProfilePageSetActive(EmblemInactive, !isActive);
}

void UIPlayerProfile::DescribeFields(Engine::Fields& fields) {
    UICarouselMenuItem::DescribeFields(fields);
    fields.Required("EmblemActive", m_EmblemActive);
    fields.Required("EmblemInactive", m_EmblemInactive);
    fields.Required("EmbleContent", m_EmbleContent);
    fields.Required("UIEmblemRootProfileBtn", m_UIEmblemRootProfileBtn);
    fields.Required("UIEmblemRootQuestBtn", m_UIEmblemRootQuestBtn);
    fields.Required("UIEmblemRootAchievementBtn", m_UIEmblemRootAchievementBtn);
    fields.Required("ImageBackgroundContent", m_ImageBackgroundContent);
    fields.Required("SpriteProfileBgc", m_SpriteProfileBgc);
    fields.Required("SpriteQuestBgc", m_SpriteQuestBgc);
    fields.Required("SpriteAchievementBgc", m_SpriteAchievementBgc);
    fields.Optional("ProfilePanelButton", m_ProfilePanelButton);
    fields.Optional("HighscoresButton", m_HighscoresButton);
}

void UIPlayerProfile::OnCreate() {
    m_EmblemProperties.clear();
    // Runs to EmblemCount instead of the list sizes, so a record's index matches EmblemIndex. With
    // only two handles in a list, record 2 gets an empty handle there, which ProfilePageSetActive
    // later skips.
    for (std::size_t i = 0; i < EmblemCount; ++i) {
        EmblemProperties emblem;
        emblem.EmblemActive = i < m_EmblemActive.size() ? m_EmblemActive[i] : Engine::Handle<Engine::Object>();
        emblem.EmblemInactive = i < m_EmblemInactive.size() ? m_EmblemInactive[i] : Engine::Handle<Engine::Object>();
        emblem.EmbleContent = i < m_EmbleContent.size() ? m_EmbleContent[i] : Engine::Handle<Engine::Object>();
        m_EmblemProperties.push_back(emblem);
    }
    ProfilePageButtonKey(m_ProfilePanelButton, "player_profile_open_button");
    ProfilePageButtonKey(m_HighscoresButton, "highscore_open_button");
    if (UIButton* button = m_ProfilePanelButton.Get()) {
        button->OnClick.Connect(*this, [this] { HandleProfilePanelPressed(); });
    }
    if (UIButton* button = m_HighscoresButton.Get()) {
        button->OnClick.Connect(*this, [this] { HandleHighscoresPressed(); });
    }
}

void UIPlayerProfile::OnDestroy() {
    UnInitialize();
    // No connection id was kept for these two buttons, so they are released by owner.
    for (UIButton* button : {m_ProfilePanelButton.Get(), m_HighscoresButton.Get()}) {
        if (button != nullptr) {
            button->OnClick.DisconnectAll(*this);
        }
    }
}

void UIPlayerProfile::Initialize() {
    // Drops the connections of an earlier call first; otherwise one click would run its handler
    // twice.
    UnInitialize();
    // Buttons and handlers are paired by index, in EmblemIndex order. UnInitialize repeats this
    // button order to find the matching ids, so the lists have to change together.
    const std::array<UIButton*, EmblemCount> buttons{m_UIEmblemRootProfileBtn.Get(), m_UIEmblemRootAchievementBtn.Get(),
                                                     m_UIEmblemRootQuestBtn.Get()};
    const std::array<void (UIPlayerProfile::*)(), EmblemCount> handlers{
        &UIPlayerProfile::HandleProfile, &UIPlayerProfile::HandleAchievement, &UIPlayerProfile::HandleQuest};
    for (std::size_t i = 0; i < EmblemCount; ++i) {
        if (buttons[i] != nullptr) {
            // Copied so that the lambda keeps the member pointer itself; the handlers array ends
            // with this call.
            const auto handler = handlers[i];
            m_EmblemListeners[i] = buttons[i]->OnClick.Connect(*this, [this, handler] { (this->*handler)(); });
        }
    }
    // Has to follow the connections, because FirstLook reaches HandleProfile only through the
    // button's click signal.
    FirstLook();
}

void UIPlayerProfile::UnInitialize() {
    const std::array<UIButton*, EmblemCount> buttons{m_UIEmblemRootProfileBtn.Get(), m_UIEmblemRootAchievementBtn.Get(),
                                                     m_UIEmblemRootQuestBtn.Get()};
    for (std::size_t i = 0; i < EmblemCount; ++i) {
        // An id of 0 means no connection. It is reset below even when the button is gone, so a
        // second call finds nothing left to do.
        if (buttons[i] != nullptr && m_EmblemListeners[i] != 0) {
            buttons[i]->OnClick.Disconnect(m_EmblemListeners[i]);
        }
        m_EmblemListeners[i] = 0;
    }
}

void UIPlayerProfile::FirstLook() {
    if (UIButton* profile = m_UIEmblemRootProfileBtn.Get()) {
        profile->OnClick.Invoke();
    }
}

void UIPlayerProfile::HandleProfile() {
    Select(ProfileEmblem, m_SpriteProfileBgc);
}

void UIPlayerProfile::HandleAchievement() {
    Select(AchievementEmblem, m_SpriteAchievementBgc);
}

void UIPlayerProfile::HandleQuest() {
    Select(QuestEmblem, m_SpriteQuestBgc);
}

void UIPlayerProfile::Select(EmblemIndex active, const Engine::SpriteName& background) {
    if (Engine::Image* image = m_ImageBackgroundContent.Get()) {
        image->SetSprite(background.value);
    }
    // With AchievementEmblem (1) active, record 1 gets true and records 0 and 2 get false.
    for (std::size_t i = 0; i < m_EmblemProperties.size(); ++i) {
        m_EmblemProperties[i].StatusContentBox(static_cast<int>(i) == active);
    }
}

void UIPlayerProfile::HandleProfilePanelPressed() {
    if (UIManager* ui = UIManager::Instance()) {
        UIPanel* panel = ui->GetPanel(PanelID::PlayerProfile);
        // An existing panel is reused and one is created only when there is none; creation can
        // also yield null, hence the second check.
        if (panel == nullptr) {
            panel = ui->CreatePanel(PanelID::PlayerProfile);
        }
        if (panel != nullptr) {
            panel->Show();
        }
    }
}

void UIPlayerProfile::HandleHighscoresPressed() {
    OnHighscoresPressed.Invoke();
}

} // namespace Orvel
