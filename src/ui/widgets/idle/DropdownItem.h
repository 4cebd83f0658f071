#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"
#include "ui/widgets/idle/DropdownData.h"

namespace Engine {
class Object;
}

namespace Orvel {

class UIButton;

/// One choice in a dropdown's column: a button by key that may be locked, and shows whether it is chosen.
class DropdownItem : public Engine::Component {
public:
    ZarnTools::Event<DropdownItem&> OnItemSelected;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(const DropdownItemData& data, int index);
    void SetSelected(bool selected);
    void SetLocked(bool locked);
    bool IsLocked() const { return m_Data.IsLocked; }
    int Index() const { return m_Index; }

protected:
    void OnDestroy() override;

private:
    void HandlePressed(UIButton& button);
    void ShowState();

    Engine::Handle<UIButton> m_Button;
    Engine::Handle<Engine::Object> m_LockIcon;
    DropdownItemData m_Data;
    int m_Index = -1;
    bool m_Selected = false;
    bool m_Bound = false;
};

} // namespace Orvel
