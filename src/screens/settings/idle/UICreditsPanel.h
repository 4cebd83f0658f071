#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Object;
}

namespace Orvel {

class CreditsDefinition;
class CreditsSection;
class PopupAnimation;
class UIButton;
class UILabel;

/// One name of the credits.
class UICreditsItem : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;
    void Initialize(std::string_view name);

private:
    Engine::Handle<UILabel> m_Text;
};

/// One heading of the credits with a line for each of its names.
class UICreditsSection : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;
    void Initialize(const CreditsSection& section);

private:
    Engine::Handle<UILabel> m_SectionName;
    Engine::Handle<Engine::Object> m_ItemsRoot;
    Engine::TemplateName m_ItemTemplate;
};

/// The credits popup, filled from its credits asset. No screen opens it.
class UICreditsPanel : public UIPanel {
public:
    static constexpr std::string_view TITLE_KEY = "credits_title";

    /// Never raised: the popup closes without telling anyone.
    ZarnTools::Event<> OnClosePressed;

    void DescribeFields(Engine::Fields& fields) override;

    /// Builds a section view for each section of the asset, when one is set.
    void Initialize();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleClose();
    void HandleCloseAnimationEnd();
    void DestroySections();

    Engine::Handle<UILabel> m_TitleLabel;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<PopupAnimation> m_PopupAnimation;
    Engine::Handle<CreditsDefinition> m_CreditsDefinition;
    Engine::Handle<Engine::Object> m_ContentRoot;
    Engine::TemplateName m_SectionTemplate;
    std::vector<Engine::Handle<UICreditsSection>> m_Sections;
    Engine::Signal<>::ConnectionId m_CloseListener = 0;
    bool m_ListensToAnimation = false;
};

} // namespace Orvel
