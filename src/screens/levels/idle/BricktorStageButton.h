#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"
#include "ui/panels/DelayedShowBehaviour.h"

namespace Orvel {
class UIButton;
class UILabel;
class ProgressBarView;
} // namespace Orvel

namespace Orvel::Menu::BricktorMenu {

/// A stage of the brick menu: its caption, its progress bar and a delayed fade-in like a level button's. Nothing
/// creates it.
class BricktorStageButton : public DelayedShowBehaviour {
public:
    static constexpr std::string_view LABEL_FORMATTING = "Stage {0}";
    static constexpr std::string_view START_PROGRESS_TEXT = "0%";

    /// Raised with the stage number on a click.
    ZarnTools::Event<int> m_OnClick;
    int StageNumber = 0;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(int progress, int allLevels);
    void SetTitleText(std::string_view text);
    void SetProgressBarText(std::string_view text);
    void SetProgressBarVisible(bool visible);
    void SetEnabled(bool enabled);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void UnbindClick();

    Engine::Handle<UIButton> m_Button;
    Engine::Handle<UILabel> m_ButtonLabel;
    Engine::Handle<ProgressBarView> m_ProgressBar;
    Engine::Signal<>::ConnectionId m_ClickListener = 0;
};

} // namespace Orvel::Menu::BricktorMenu
