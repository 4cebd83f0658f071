#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "ui/controls/UIButton.h"

namespace Engine {
class Label;
class Object;
} // namespace Engine

namespace Orvel {

/// A button with a line of information beside it that can be written and shown or hidden.
class UIButtonWithInfo : public UIButton {
public:
    void DescribeFields(Engine::Fields& fields) override;

    Engine::Label* TextLabel() const { return m_textLabel.Get(); }
    Engine::Object* InfoRoot() const { return m_infoRoot.Get(); }
    void SetInfoText(std::string_view text);
    void SetInfoActive(bool active);

private:
    Engine::Handle<Engine::Label> m_textLabel;
    Engine::Handle<Engine::Object> m_infoRoot;
};

} // namespace Orvel
