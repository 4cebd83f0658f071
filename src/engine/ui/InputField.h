#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextEditBuffer.h"

namespace Engine {

class Graphic;
class RectTransform;

/// A single line of text that the player types. A tap starts editing (the event system selects it); Enter,
/// or a tap elsewhere, ends it. The text is shown through a text graphic that implements `ITextTarget`, the
/// placeholder while the text is empty, and a blinking caret placed where the text graphic says.
class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler {
public:
    static constexpr float CARET_BLINK_SECONDS = 0.5f;

    void DescribeFields(Fields& fields) override;

    const std::string& Text() const { return m_Buffer.Text(); }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    int CharacterLimit() const { return m_Buffer.CharacterLimit(); }
    void SetCharacterLimit(int limit);
    InputContentType ContentType() const { return m_Buffer.ContentType(); }
    void SetContentType(InputContentType type);
    void SetTextComponent(Graphic* text);
    void SetPlaceholder(Graphic* placeholder);
    void SetCaret(RectTransform* caret);

    bool IsEditing() const { return m_Editing; }
    /// Starts editing: the field takes the keyboard.
    void ActivateInputField();
    /// Ends editing, raising `OnEndEdit`.
    void DeactivateInputField();
    const TextEditBuffer& Buffer() const { return m_Buffer; }
    void SelectAll();

    /// Raised with the text after each change.
    Signal<const std::string&> OnValueChanged;
    /// Raised with the text when editing ends.
    Signal<const std::string&> OnEndEdit;

    void OnPointerClick(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected(const Input& input) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void EndEdit();
    void Changed(bool notify);
    void Show();
    void ShowCaret();
    void RestartBlink();

    TextEditBuffer m_Buffer;
    std::string m_Text;
    int m_CharacterLimit = 0;
    InputContentType m_ContentType = InputContentType::Standard;
    Handle<Graphic> m_TextComponent;
    Handle<Graphic> m_Placeholder;
    Handle<RectTransform> m_Caret;
    bool m_Editing = false;
    double m_BlinkStart = 0;
};

} // namespace Engine
