#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "progression/records/BackendDefinitions.h"
#include "shell/menus/MenuScreens.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Image;
class Object;
class RectTransform;
} // namespace Engine

namespace Orvel {

class UIButton;
class UILabel;

/// One row of the list as received.
struct UserHighscoreData {
    int Position = 0;
    std::string UserName;
    int Score = 0;
};

/// The rows received for one page of one game's list.
struct HighscorePage {
    Orvel::GameType GameType = Orvel::GameType::OrvelStandard;
    int PageNum = 0;
    std::vector<UserHighscoreData> UserHighscoreDatas;
};

/// One row of the highscore list: place, name and score; the player's own row has a background of its own. The
/// name is shown as received, never read as markup.
class HighscoreItem : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(const UserHighscoreData* data);

private:
    Engine::Handle<UILabel> m_Position;
    Engine::Handle<UILabel> m_UserName;
    Engine::Handle<UILabel> m_Score;
    Engine::SpriteName m_CurrentUserBackground;
    Engine::Handle<Engine::Image> m_BackgroundImage;
};

/// The backend's highscores of one game (`HighscorePanel`), in pages of 21 rows. The panel asks for nothing: it
/// takes the first highscores answer after each `Initialize`.
class UIHighscorePanel : public UIPanel, public HighscoreView {
public:
    static constexpr int MAX_PAGE_COUNT = 100;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(GameType game) override;
    void FetchPage(int pageNum) { m_LastFetchedPageIdx = pageNum; }
    void ClearItems();

    const std::vector<HighscorePage>& LoadedPages() const { return m_LoadedPages; }
    std::size_t ItemCount() const { return m_HighscoreItems.size(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleHighscores(const Network::GameHighscoresDefinition* definition);
    void ShowPage(const HighscorePage& page);
    void StopListening();
    /// The empty list says so instead of showing a bare box; the first row hides the notice.
    void RefreshEmptyNotice();

    Engine::Handle<Engine::RectTransform> m_ListRoot;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<Engine::Object> m_EmptyNotice;
    Engine::TemplateName m_HighscoreItem;
    std::vector<Engine::Handle<HighscoreItem>> m_HighscoreItems;
    int m_PageItemCount = PAGE_ITEM_COUNT;
    int m_LastFetchedPageIdx = 0;
    std::vector<HighscorePage> m_LoadedPages;
    bool m_Listening = false;
};

} // namespace Orvel
