#pragma once

#include "engine/core/Handle.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class UIButton;
class UILabel;
class RVButtonView;

/// A little gold for one rewarded advert, offered by the add button of the gold display.
class UIGoldInstantPopup : public UIPanel {
public:
    void DescribeFields(Engine::Fields& fields) override;
    unsigned InstantGold() const { return m_InstantGold; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleAdWatched();
    void HandleClosePressed(UIButton& button);

    Engine::Handle<UILabel> m_Title;
    Engine::Handle<UILabel> m_Description;
    Engine::Handle<RVButtonView> m_WatchAdButton;
    Engine::Handle<UIButton> m_CloseButton;
    unsigned m_InstantGold = 200;
};

} // namespace Orvel
