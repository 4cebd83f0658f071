#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class UIButton;
class UILabel;

/// A previous/next chooser over a list of localized choices (a language, a quality level); it wraps around.
class UISwitcher : public Engine::Component {
public:
    ZarnTools::Event<int> OnValueChanged;

    void DescribeFields(Engine::Fields& fields) override;

    /// Takes the choices (at least one key) and shows the one at `index`.
    void Initialize(std::vector<std::string> contents, int index);
    /// Shows the choice at `index`, clamped to the list, and tells the listeners, also when it did not change.
    void SetItem(int index);
    const std::vector<std::string>& GetContents() const { return m_Contents; }
    int CurrentItem() const { return m_CurrentItem; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleNext();
    void HandlePrevious();

    std::vector<std::string> m_Contents;
    Engine::Handle<UIButton> m_PrevButton;
    Engine::Handle<UIButton> m_NextButton;
    Engine::Handle<UILabel> m_Label;
    int m_CurrentItem = 0;
};

} // namespace Orvel
