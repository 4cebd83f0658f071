#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Image;
}

namespace Orvel {

class UIButton;
class UILabel;

/// One tab of a strip: a button with an active and an inactive background and a label by key.
class UITab : public Engine::Component {
public:
    ZarnTools::Event<UITab&> OnTabSelected;

    void DescribeFields(Engine::Fields& fields) override;

    /// The button set in the layout, or the one on the tab's object.
    UIButton* Button();
    /// Sets the label's key and makes a press select the tab (one listener however often it is called).
    void Initialize(std::string_view tabKey);
    void Initialize(const Engine::SpriteName& iconImage, std::string_view tabKey);
    void SetSelected(bool selected);
    std::string_view GetLocalizationKey() const;

protected:
    void OnDestroy() override;

private:
    Engine::SpriteName m_ActiveTab;
    Engine::SpriteName m_InActiveTab;
    Engine::Handle<Engine::Image> m_TabBackground;
    Engine::Handle<Engine::Image> m_IconImage;
    Engine::Handle<UILabel> m_TabLabel;
    Engine::Handle<UIButton> m_Button;
    Engine::Signal<>::ConnectionId m_ClickListener = 0;
};

} // namespace Orvel
