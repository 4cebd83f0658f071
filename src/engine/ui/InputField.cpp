/*
 * Ties a text buffer to the event system, the keyboard and the objects that show the text, the
 * placeholder and the caret. The buffer holds the current text, and m_Text is a copy refreshed
 * from it after changes. Selection starts an edit, OnUpdateSelected feeds it keys, and EndEdit
 * finishes it whether the cause is Enter, deselection or disabling. Text changes go through
 * Changed, which updates the display before it tells listeners.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextTarget.h"

namespace Engine {

void InputField::DescribeFields(Fields& fields) {
    Selectable::DescribeFields(fields);
    fields.Optional("Text", m_Text);
    fields.Optional("CharacterLimit", m_CharacterLimit);
    fields.Optional("ContentType", m_ContentType);
    fields.Optional("TextComponent", m_TextComponent);
    fields.Optional("Placeholder", m_Placeholder);
    fields.Optional("Caret", m_Caret);
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    // The limit and content type go in before the text, which is then read back, so m_Text matches
    // what the buffer kept. No change event is raised here.
    m_Buffer.SetCharacterLimit(m_CharacterLimit);
    m_Buffer.SetContentType(m_ContentType);
    m_Buffer.SetText(m_Text);
    m_Text = m_Buffer.Text();
    Show();
}

void InputField::SetText(const std::string& text) {
    const std::string before = m_Buffer.Text();
    SetTextWithoutNotify(text);
    // Compares what the buffer held before and after rather than the argument, so a text that
    // leaves the buffer as it was raises no event.
    if (m_Buffer.Text() != before) {
        Changed(true);
    }
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    m_Buffer.SetText(text);
    Changed(false);
}

void InputField::SetCharacterLimit(int limit) {
    m_CharacterLimit = limit;
    // The buffer's text is copied back and shown again in case the new limit altered it, without a
    // change event.
    m_Buffer.SetCharacterLimit(limit);
    Changed(false);
}

void InputField::SetContentType(InputContentType type) {
    m_ContentType = type;
    m_Buffer.SetContentType(type);
    Changed(false);
}

void InputField::SetTextComponent(Graphic* text) {
    m_TextComponent = Handle<Graphic>(text);
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_Placeholder = Handle<Graphic>(placeholder);
    Show();
}

void InputField::SetCaret(RectTransform* caret) {
    m_Caret = Handle<RectTransform>(caret);
    Show();
}

void InputField::SelectAll() {
    m_Buffer.SelectAll();
    Show();
}

void InputField::ActivateInputField() {
    if (m_Editing || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // With an event system, the edit starts when its selection reaches OnSelect; without one,
    // OnSelect is called directly.
    if (auto* events = GetRuntime().FindSystem<EventSystem>()) {
        events->SetSelected(&GetObject());
    } else {
        OnSelect();
    }
}

void InputField::DeactivateInputField() {
    if (!m_Editing) {
        return;
    }
    // The selection is cleared just when this object holds it, so another control keeps its own.
    // If that already ended the edit through OnDeselect, the EndEdit below returns at once.
    if (auto* events = GetRuntime().FindSystem<EventSystem>();
        events != nullptr && events->Selected() == &GetObject()) {
        events->SetSelected(nullptr);
    }
    EndEdit();
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
    ActivateInputField();
}

void InputField::OnSelect() {
    if (m_Editing || !IsInteractable()) {
        return;
    }
    // Set before Show, because ShowCaret hides the caret unless an edit is running.
    m_Editing = true;
    m_Buffer.End();
    RestartBlink();
    Show();
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::EndEdit() {
    if (!m_Editing) {
        return;
    }
    // Cleared before listeners run, so a listener that deactivates the field again does not raise
    // the event twice. They get a copy of the text, which stays the same if they change the
    // buffer.
    m_Editing = false;
    Show();
    const std::string text = m_Buffer.Text();
    OnEndEdit.Invoke(text);
}

void InputField::OnDisable() {
    // Runs before the base class, so disabling the field in the middle of an edit still raises
    // OnEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnUpdateSelected(const Input& input) {
    if (!m_Editing) {
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    bool changed = false;
    if (!input.TextTyped().empty()) {
        // The buffer call stands left of the "or" so that it runs even when an earlier edit this
        // frame has set the flag.
        changed = m_Buffer.Insert(input.TextTyped()) || changed;
    }
    if (input.GetKeyDown(Key::Backspace)) {
        changed = m_Buffer.Backspace() || changed;
    }
    if (input.GetKeyDown(Key::Delete)) {
        changed = m_Buffer.Delete() || changed;
    }
    // Taken after the edits, so a difference below comes from the movement keys. An edit needs no
    // such check, as Changed already refreshes the caret.
    const std::size_t caret = m_Buffer.Caret();
    if (input.GetKeyDown(Key::Left)) {
        m_Buffer.Left();
    }
    if (input.GetKeyDown(Key::Right)) {
        m_Buffer.Right();
    }
    if (input.GetKeyDown(Key::Home)) {
        m_Buffer.Home();
    }
    if (input.GetKeyDown(Key::End)) {
        m_Buffer.End();
    }
    if (changed) {
        Changed(true);
    } else if (m_Buffer.Caret() != caret) {
        RestartBlink();
        Show();
    }
    // Handled last, so characters typed in the same frame are kept and OnValueChanged comes before
    // OnEndEdit.
    if (input.GetKeyDown(Key::Enter)) {
        DeactivateInputField();
    }
}

void InputField::OnUpdate() {
    if (m_Editing) {
        ShowCaret();
    }
}

void InputField::Changed(bool notify) {
    m_Text = m_Buffer.Text();
    RestartBlink();
    Show();
    if (notify) {
        // A listener may call SetText and so replace m_Text during the call; the copy keeps the
        // argument steady.
        const std::string text = m_Text;
        OnValueChanged.Invoke(text);
    }
}

void InputField::RestartBlink() {
    if (GetObject().IsActiveInHierarchy()) {
        // Counting from the latest edit or caret move puts the caret at the start of a lit phase,
        // so it is visible while the user types.
        m_BlinkStart = GetRuntime().GetTime().UnscaledTimeSinceStart();
    }
}

void InputField::Show() {
    if (auto* target = dynamic_cast<ITextTarget*>(m_TextComponent.Get())) {
        target->SetPlainText(m_Buffer.Text());
    }
    if (Graphic* placeholder = m_Placeholder.Get()) {
        placeholder->SetEnabled(m_Buffer.Text().empty());
    }
    ShowCaret();
}

void InputField::ShowCaret() {
    RectTransform* caret = m_Caret.Get();
    if (caret == nullptr) {
        return;
    }
    Graphic* text = m_TextComponent.Get();
    const auto* target = dynamic_cast<ITextTarget*>(text);
    std::optional<Rect> place;
    // Without an edit, a text target or a plain caret position, the place stays empty and the
    // caret is hidden below.
    if (m_Editing && target != nullptr && !m_Buffer.HasSelection()) {
        place = target->CaretRect(m_Buffer.CaretByte());
    }
    const double shown = GetRuntime().GetTime().UnscaledTimeSinceStart() - m_BlinkStart;
    // Even phases are lit: 2.5 blink lengths after the start truncate to 2, so the caret shows;
    // 1.5 gives 1 and hides it.
    const bool blinkOn = static_cast<long long>(shown / CARET_BLINK_SECONDS) % 2 == 0;
    Object& caretObject = caret->GetObject();
    if (place && blinkOn) {
        // The caret may have a different parent from the text, so the position goes through world
        // space into the caret's parent space.
        const Vec2 world = text->GetObject().LocalToWorld().Apply(place->Center());
        const Object* parent = caretObject.Parent();
        const Vec2 center = parent != nullptr ? parent->WorldToLocal().Apply(world) : world;
        caret->SetSize(place->Size());
        // The layout pass places the caret by its anchors, so move its anchored position by what is missing.
        caret->Apply();
        // Converts the wanted centre to the pivot's place: a pivot of (0, 0.5) and a size of (2,
        // 20) put it 1 left of the centre. The new size must be applied first, since the
        // difference is taken from the resulting local position.
        const Vec2 pivotPlace = center - (Vec2{0.5f, 0.5f} - caret->Pivot()) * place->Size();
        caret->SetAnchoredPosition(caret->AnchoredPosition() + (pivotPlace - caretObject.LocalPosition().XY()));
    }
    caretObject.SetActive(place.has_value() && blinkOn);
}

} // namespace Engine
