#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class UIButton;

/// A strip of tab buttons of which one is selected; tabs may be left out of the choice.
class TabsController : public Engine::Component {
public:
    static constexpr int NO_TAB = -1;

    ZarnTools::Event<int> OnTabChanged;

    void DescribeFields(Engine::Fields& fields) override;

    /// Binds the buttons (every tab enabled) and selects one.
    void Initialize(int selectedIndex);
    void SelectTab(int index);
    void SetTabEnabled(int index, bool enabled);
    bool IsTabEnabled(int index) const;
    int SelectedIndex() const { return m_SelectedIndex; }

protected:
    void OnDestroy() override;

private:
    void HandleTabPressed(UIButton& button);

    std::vector<Engine::Handle<UIButton>> m_Tabs;
    std::vector<int> m_EnabledTabs;
    int m_SelectedIndex = NO_TAB;
    bool m_Bound = false;
};

} // namespace Orvel
