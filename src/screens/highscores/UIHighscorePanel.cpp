/*
 * Lists the highscores of one game from a network answer. Initialize chooses the game and listens
 * for a single answer; HandleHighscores stops listening, stores the entries in a page of
 * m_LoadedPages and passes it to ShowPage, which creates a row for each entry. The handles in
 * m_HighscoreItems let ClearItems remove the rows and decide whether the empty notice is visible.
 * Initialize does not request any scores itself, so the fetch has to be started elsewhere.
 */
#include "screens/highscores/UIHighscorePanel.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/log/Log.h"
#include "screens/profile/PlainName.h"
#include "services/network/NetworkManager.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {
namespace {

// An empty name counts as blank too, since all_of is true for an empty range. The other characters
// accepted are the space and the control characters from tab to carriage return.
bool HighscoreNameIsBlank(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

} // namespace

void HighscoreItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("Position", m_Position);
    fields.Required("UserName", m_UserName);
    fields.Required("Score", m_Score);
    fields.Required("CurrentUserBackground", m_CurrentUserBackground);
    fields.Required("BackgroundImage", m_BackgroundImage);
}

void HighscoreItem::Initialize(const UserHighscoreData* data) {
    if (data == nullptr) {
        Log::Error("Trying to initialize highscore item with null data !");
        return;
    }
    if (UILabel* position = m_Position.Get()) {
        // Positions are stored from zero and shown from one, so position 0 reads "1".
        position->SetRawText(std::to_string(data->Position + 1));
    }
    if (UILabel* score = m_Score.Get()) {
        score->SetRawText(std::to_string(data->Score));
    }
    if (UILabel* name = m_UserName.Get()) {
        PlainName::Show(*name, data->UserName);
    }
    const std::optional<std::string>& own = OrvelApp::Instance().GetPlayerProfile().UserName;
    // The player's own row is recognised by name alone. Blank names are left out, or a player
    // without a name would see every unnamed row marked as their own.
    if (!HighscoreNameIsBlank(data->UserName) && own && *own == data->UserName) {
        if (Engine::Image* background = m_BackgroundImage.Get()) {
            background->SetSprite(m_CurrentUserBackground.value);
        }
    }
}

void UIHighscorePanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("ListRoot", m_ListRoot);
    fields.Required("CloseButton", m_CloseButton);
    fields.Required("HighscoreItem", m_HighscoreItem);
    fields.Optional("EmptyNotice", m_EmptyNotice);
}

void UIHighscorePanel::OnCreate() {
    UIPanel::OnCreate();
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnClick.Connect(*this, [this] { OnClosePressed.Invoke(); });
    }
    // No rows exist yet, so the notice is visible from the start, until ShowPage adds some.
    RefreshEmptyNotice();
}

void UIHighscorePanel::OnDestroy() {
    StopListening();
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnClick.DisconnectAll(*this);
    }
}

void UIHighscorePanel::Initialize(GameType game) {
    m_CurrentGamePageSection = game;
    // Removes an earlier registration first, so calling Initialize again does not leave the
    // handler registered twice.
    StopListening();
    OrvelApp::Instance().GetNetworkManager().OnGameHighscoresEvent.AddListener(
        {this, &UIHighscorePanel::HandleHighscores});
    m_Listening = true;
    m_LastFetchedPageIdx = 0;
}

void UIHighscorePanel::StopListening() {
    // The application object may already be gone when the panel is destroyed, and its network
    // manager must not be reached then.
    if (m_Listening && OrvelApp::HasInstance()) {
        OrvelApp::Instance().GetNetworkManager().OnGameHighscoresEvent.RemoveListener(
            {this, &UIHighscorePanel::HandleHighscores});
    }
    m_Listening = false;
}

void UIHighscorePanel::HandleHighscores(const Network::GameHighscoresDefinition* definition) {
    // One answer is taken for each Initialize; later highscore events do not reach this panel
    // until it is called again.
    StopListening();
    auto page = std::find_if(m_LoadedPages.begin(), m_LoadedPages.end(), [this](const HighscorePage& loaded) {
        return loaded.PageNum == m_LastFetchedPageIdx && loaded.GameType == m_CurrentGamePageSection;
    });
    if (page == m_LoadedPages.end()) {
        m_LoadedPages.push_back({m_CurrentGamePageSection, m_LastFetchedPageIdx, {}});
        // Adding a page may move the vector's storage, so the iterator is taken afresh.
        page = m_LoadedPages.end() - 1;
    }
    // A null answer ends quietly, while one without a list is logged. Both leave the page recorded
    // without adding entries.
    if (definition == nullptr) {
        return;
    }
    if (!definition->GameHighscoreDefinitons) {
        Log::Error("Something went wrong with fetching HS data.");
        return;
    }
    const auto& entries = *definition->GameHighscoreDefinitons;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The position runs on across pages: with 20 items to a page, the third entry of page
        // index 2 gets 20 * 2 + 2 = 42 and is shown as 43.
        page->UserHighscoreDatas.push_back({m_PageItemCount * m_LastFetchedPageIdx + static_cast<int>(i),
                                            entries[i].PlayerName.value_or(""), entries[i].Score});
    }
    ShowPage(*page);
}

void UIHighscorePanel::ShowPage(const HighscorePage& page) {
    Engine::RectTransform* root = m_ListRoot.Get();
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    if (root == nullptr || loader == nullptr) {
        return;
    }
    // Rows are added after those already listed; ClearItems is what empties the list.
    for (const UserHighscoreData& data : page.UserHighscoreDatas) {
        Engine::Object* object = loader->Instantiate(m_HighscoreItem.value, &root->GetObject());
        HighscoreItem* item = object != nullptr ? object->GetComponent<HighscoreItem>() : nullptr;
        if (item != nullptr) {
            item->Initialize(&data);
            m_HighscoreItems.emplace_back(item);
        }
    }
    RefreshEmptyNotice();
}

void UIHighscorePanel::ClearItems() {
    for (const auto& handle : m_HighscoreItems) {
        // A row may have been destroyed already, in which case its handle gives null and is
        // skipped.
        if (HighscoreItem* item = handle.Get()) {
            item->GetObject().Destroy();
        }
    }
    m_HighscoreItems.clear();
    RefreshEmptyNotice();
}

void UIHighscorePanel::RefreshEmptyNotice() {
    if (Engine::Object* notice = m_EmptyNotice.Get()) {
        notice->SetActive(m_HighscoreItems.empty());
    }
}

} // namespace Orvel
