#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class Label;
class RectTransform;
} // namespace Engine

namespace Orvel {

/// A bar that grows in width inside its parent, never below a least share, with a text.
class UIProgressBar : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void SetText(std::string_view text);
    void SetFill(float fill);

protected:
    void OnCreate() override;

private:
    Engine::Handle<Engine::Label> m_Text;
    Engine::Handle<Engine::RectTransform> m_FillRect;
    float m_MinimumFill = 0;
    Engine::Handle<Engine::RectTransform> m_FillRoot;
    float m_MaximumWidth = 0;
};

} // namespace Orvel
