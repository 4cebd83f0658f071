#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class UIButton;
class UILabel;
class PopupAnimation;

/// Tells the player that the gift calendar has opened; its confirm button puts it away.
class UICalendarUnlockedPopup final : public UIPanel {
public:
    static constexpr std::string_view CONFIRM_KEY = "unlock_calendar_confirm";

    void DescribeFields(Engine::Fields& fields) override;

    void SetLocalizationKeys(std::string_view title, std::string_view description);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleConfirmPressed(UIButton& button);

    Engine::Handle<UILabel> m_TitleLabel;
    Engine::Handle<UILabel> m_DescriptionLabel;
    Engine::Handle<UIButton> m_ConfirmButton;
    /// The popup frame's own close control, which puts it away too.
    Engine::Handle<UIButton> m_CornerCloseButton;
    Engine::Handle<PopupAnimation> m_PopupAnimation;
    bool m_Closing = false;
};

} // namespace Orvel
