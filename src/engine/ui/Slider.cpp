/*
 * Turns a pointer's place on a track into a value within a range, and shows the value by moving
 * the anchors of the fill and the handle. Presses and drags pass through SetFromPointer to Set,
 * which clamps, rounds, redraws and notifies. A reversed direction is flipped once on the way in,
 * in SetFromPointer, and once on the way out, in UpdateVisuals; the two must agree or the handle
 * would run away from the finger.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::DescribeFields(Fields& fields) {
    Selectable::DescribeFields(fields);
    fields.Optional("Min", m_Min);
    fields.Optional("Max", m_Max);
    fields.Optional("WholeNumbers", m_WholeNumbers);
    fields.Optional("Value", m_Value);
    fields.Optional("Direction", m_Direction);
    fields.Optional("FillRect", m_FillRect);
    fields.Optional("HandleRect", m_HandleRect);
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    // Brings a loaded value within its range without telling listeners. Set returns early when the
    // value is already right, so the visuals need their own call below.
    Set(m_Value, false);
    UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
    m_Min = std::min(min, max);
    m_Max = std::max(min, max);
    // The value may have to move: 8 becomes 5 when the range shrinks to 0 to 5, and listeners hear
    // of it. Even an unchanged value needs the redraw after this, since 5 lies at 0.5 of 0 to 10
    // but at 0.25 of 0 to 20.
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    Set(m_Value, true);
}

void Slider::SetDirection(SliderDirection direction) {
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    m_FillRect = Handle<RectTransform>(fill);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    m_HandleRect = Handle<RectTransform>(handle);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range gives 0 instead of a division by zero.
    return m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0.0f;
}

bool Slider::IsHorizontal() const {
    return m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft;
}

bool Slider::IsReversed() const {
    return m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
}

void Slider::Set(float value, bool notify) {
    float v = Clamp(value, m_Min, m_Max);
    if (m_WholeNumbers) {
        // Halves round away from zero, so 2.5 becomes 3.
        v = std::round(v);
    }
    // Dragging within one whole step ends here and raises no signal.
    if (v == m_Value) {
        return;
    }
    m_Value = v;
    UpdateVisuals();
    if (notify) {
        OnValueChanged.Invoke(v);
    }
}

void Slider::UpdateVisuals() {
    // At a quarter of the range, right to left, n is 0.75: the fill spans 0.75 to 1 and the handle
    // sits at 0.75.
    const float n = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    const int axis = IsHorizontal() ? 0 : 1;
    auto along = [axis](Vec2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = m_FillRect.Get()) {
        // The fill stretches from the track's start to the value; its other axis keeps its anchors.
        const float start = IsReversed() ? n : 0.0f;
        const float end = IsReversed() ? 1.0f : n;
        fill->SetAnchors(along(fill->AnchorMin(), start), along(fill->AnchorMax(), end));
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        handle->SetAnchors(along(handle->AnchorMin(), n), along(handle->AnchorMax(), n));
    }
}

RectTransform* Slider::TrackRect() const {
    // Anchors are shares of the parent's rectangle, so the pointer is measured on the same parent
    // that UpdateVisuals places the parts in. The handle's parent comes before the fill's.
    for (RectTransform* part : {m_HandleRect.Get(), m_FillRect.Get()}) {
        if (const Object* parent = part != nullptr ? part->GetObject().Parent() : nullptr) {
            if (auto* track = parent->GetComponent<RectTransform>()) {
                return track;
            }
        }
    }
    return GetObject().GetComponent<RectTransform>();
}

// The track is used unchecked: callers first make sure that TrackRect is not null.
float Slider::AlongTrack(Vec2 world) const {
    const RectTransform* track = TrackRect();
    const Vec2 local = track->GetObject().WorldToLocal().Apply(world);
    return IsHorizontal() ? local.x : local.y;
}

void Slider::SetFromPointer(Vec2 world) {
    const RectTransform* track = TrackRect();
    if (track == nullptr) {
        return;
    }
    const Rect r = track->LocalRect();
    const float start = IsHorizontal() ? r.x : r.y;
    const float length = IsHorizontal() ? r.width : r.height;
    if (length <= 0) {
        return;
    }
    // On a track from -100 with length 200, a pointer at 50 gives 150 / 200 = 0.75; if the handle
    // was taken 10 past its centre, it gives 0.7.
    const float t = Clamp01((AlongTrack(world) - m_GrabOffset - start) / length);
    SetNormalizedValue(IsReversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable() || TrackRect() == nullptr) {
        return;
    }
    // Clears the offset of an earlier grab, which would shift a tap on the bare track.
    m_GrabOffset = 0;
    const RectTransform* handle = m_HandleRect.Get();
    const Object* target = event.target.Get();
    if (handle != nullptr && target != nullptr &&
        (target == &handle->GetObject() || target->IsDescendantOf(handle->GetObject()))) {
        // Taking the handle leaves the value alone until the finger moves.
        m_GrabOffset = AlongTrack(event.position) - AlongTrack(handle->WorldRect().Center());
        return;
    }
    SetFromPointer(event.position);
}

bool Slider::AcceptsDrag(Vec2 worldDelta) const {
    if (!IsInteractable()) {
        return false;
    }
    const float across = IsHorizontal() ? std::abs(worldDelta.y) : std::abs(worldDelta.x);
    const float along = IsHorizontal() ? std::abs(worldDelta.x) : std::abs(worldDelta.y);
    // An exact diagonal counts as along the track.
    return along >= across;
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) {
        SetFromPointer(event.position);
    }
}

// Nothing is left to finish: each drag event has already set the value, and the next press resets
// the grab offset.
void Slider::OnEndDrag(const PointerEvent& /*event*/) {
}

} // namespace Engine
