#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class Graphic;
}

namespace Orvel {

class UIButton;

/// The entries of the hub's side menu strip.
enum class EMainHubButton { Settings = 0, Achievements = 1, Upgrades = 2, Stock = 3, Help = 4, Exit = 5 };

/// One entry of the hub's side menu strip: two icons and a caption that turn orange while it is the active entry.
/// No screen shows the strip.
class UiMainHubButtonView : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void SetActive();
    void SetDefault();

    EMainHubButton ButtonType() const { return m_ButtonType; }
    UIButton* Button() const { return m_Button.Get(); }

private:
    Engine::Handle<Engine::Graphic> m_LeftIcon;
    Engine::Handle<Engine::Graphic> m_RightIcon;
    Engine::Handle<Engine::Graphic> m_LabelText;
    EMainHubButton m_ButtonType = EMainHubButton::Settings;
    Engine::Handle<UIButton> m_Button;
};

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::EMainHubButton> {
    static constexpr std::array<std::pair<std::string_view, Orvel::EMainHubButton>, 6> Names{{
        {"Settings", Orvel::EMainHubButton::Settings},
        {"Achievements", Orvel::EMainHubButton::Achievements},
        {"Upgrades", Orvel::EMainHubButton::Upgrades},
        {"Stock", Orvel::EMainHubButton::Stock},
        {"Help", Orvel::EMainHubButton::Help},
        {"Exit", Orvel::EMainHubButton::Exit},
    }};
};
