/*
 * Puts text into a label component and keeps keyed text in step with the language. The target is
 * the label on the component's own object, or else one found among the children; both are cached
 * once found. Setting a key and a language change both end in UpdateLocalizedText, which
 * translates the key, writes it through SetText and lays out the rows and columns around it.
 * Literal text goes through SetText alone and starts no layout here.
 */
#include "ui/controls/UILabel.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiLayout.h"
#include "toolkit/localization/LocalizationManager.h"

namespace Orvel {

void UILabel::DescribeFields(Engine::Fields& fields) {
    fields.Optional("ToggleOnColor", toggleOnColor);
    fields.Optional("ToggleOffColor", toggleOffColor);
    fields.Optional("LocalizationKey", m_LayoutKey);
}

void UILabel::OnCreate() {
    textMesh = Engine::Handle<Engine::Label>(GetObject().GetComponent<Engine::Label>());
    if (LocalizationManager* localization = LocalizationManager::Instance()) {
        m_LocalizationManager = Engine::Handle<LocalizationManager>(localization);
        localization->OnLanguageChanged.AddListener(ZarnTools::Callback<>(this, &UILabel::HandleLanguageChanged));
    }
    // A key set from code before creation wins over the one given by the layout.
    if (!m_LayoutKey.IsEmpty() && m_LocalizationKey.empty()) {
        m_LocalizationKey = m_LayoutKey.value;
        // Built on no canvas (a panel from its template, placed afterwards), the text is laid out by the frame's
        // layout pass with the rest of the panel, not here once for every label.
        UpdateLocalizedText(GetObject().GetComponentInParent<Engine::Canvas>() != nullptr);
    }
}

void UILabel::OnDestroy() {
    // Goes through the stored handle, not Instance(), so the listener comes off the manager it was
    // added to.
    if (LocalizationManager* localization = m_LocalizationManager.Get()) {
        localization->OnLanguageChanged.RemoveListener(ZarnTools::Callback<>(this, &UILabel::HandleLanguageChanged));
    }
}

Engine::Label* UILabel::RichTextField() {
    if (m_RichTextField.IsEmpty()) {
        m_RichTextField = Engine::Handle<Engine::Label>(GetObject().GetComponentInChildren<Engine::Label>(true));
    }
    return m_RichTextField.Get();
}

Engine::Label* UILabel::TextMesh() {
    if (textMesh.IsEmpty()) {
        textMesh = Engine::Handle<Engine::Label>(GetObject().GetComponent<Engine::Label>());
    }
    return textMesh.Get();
}

std::string UILabel::Text() {
    if (Engine::Label* own = TextMesh()) {
        return own->Text();
    }
    Engine::Label* field = RichTextField();
    return field != nullptr ? field->Text() : std::string();
}

void UILabel::SetText(std::string_view text) {
    if (Engine::Label* own = TextMesh()) {
        own->SetText(text);
    } else if (Engine::Label* field = RichTextField()) {
        field->SetText(text);
    }
}

void UILabel::SetRawText(std::string_view text) {
    SetText(text);
}

void UILabel::SetLocalizationKey(std::string_view key) {
    m_LocalizationKey = key;
    UpdateLocalizedText();
}

void UILabel::UpdateLocalizedText() {
    UpdateLocalizedText(true);
}

void UILabel::UpdateLocalizedText(bool layOutNow) {
    if (m_LocalizationKey.empty()) {
        return;
    }
    const LocalizationManager* localization = LocalizationManager::Instance();
    // With no manager the key itself is shown in place of a translation.
    SetText(localization != nullptr ? localization->GetLocalizedText(m_LocalizationKey) : m_LocalizationKey);
    Engine::Label* field = RichTextField();
    if (field == nullptr || !layOutNow) {
        return;
    }
    // From the outermost row or column that sizes itself by this text, so that it fits this frame.
    Engine::Object* root = &field->GetObject();
    // The climb stops at the first parent without a layout controller. For a text in a row, in a
    // column, on a plain panel, root moves from the text to the row and then to the column, and
    // layout starts there.
    while (root->Parent() != nullptr && root->Parent()->GetComponent<Engine::LayoutController>() != nullptr) {
        root = root->Parent();
    }
    Engine::UiLayoutSystem::LayoutSubtree(*root);
}

void UILabel::HandleLanguageChanged() {
    UpdateLocalizedText();
}

void UILabel::SetToggle(bool value) {
    // The stored value starts as false, so a first call with false leaves the label's colour
    // untouched.
    if (value == currentToggle) {
        return;
    }
    currentToggle = value;
    if (Engine::Label* own = TextMesh()) {
        own->SetColor(value ? toggleOnColor : toggleOffColor);
    }
}

} // namespace Orvel
