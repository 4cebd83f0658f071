#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"

namespace Engine {
class Label;
}

namespace Orvel {

class LocalizationManager;

/// A text on screen, either literal or by localization key; keyed texts follow every language change.
class UILabel : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// The text shown: the label's own text field, or the first one among its children.
    std::string Text();
    void SetText(std::string_view text);
    /// Shows a literal text; a key set before stays, so the next language change shows the keyed text again.
    void SetRawText(std::string_view text);
    void SetLocalizationKey(std::string_view key);
    const std::string& GetLocalizationKey() const { return m_LocalizationKey; }
    /// Shows the key's text in the current language and lays the text out at once, so that the rows and columns
    /// around it fit it in the same frame. Nothing without a key.
    void UpdateLocalizedText();
    /// The text field on the label's own object (not its children), or null.
    Engine::Label* TextMesh();
    /// Colours the label's own text with the on or off colour when the value changes.
    void SetToggle(bool value);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Label* RichTextField();
    void HandleLanguageChanged();
    /// Shows the key's text; lays it out at once only when asked.
    void UpdateLocalizedText(bool layOutNow);

    Engine::Color toggleOnColor = Engine::Color::White();
    Engine::Color toggleOffColor = Engine::Color::White();
    Engine::Handle<Engine::Label> textMesh;
    Engine::Handle<Engine::Label> m_RichTextField;
    bool currentToggle = false;
    std::string m_LocalizationKey;
    Engine::Handle<LocalizationManager> m_LocalizationManager;
    /// A key given by the layout, shown once the label is created.
    Engine::TextKey m_LayoutKey;
};

} // namespace Orvel
