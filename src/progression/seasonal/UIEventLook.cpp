/*
 * Turns four parallel lists from the layout data into one schedule per event when the component is
 * created, then on start dresses the images of the current event. OnCreate must have filled
 * EventSchedules before OnStart searches it, and a clock given after OnStart no longer affects the
 * look. SetLookEventScedule may be called again, but it reuses the event stored at start and does
 * not read the month anew.
 */
#include "progression/seasonal/UIEventLook.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "platform/log/Log.h"

namespace Orvel {

void UIEventLook::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Events", m_RowEvents);
    fields.Optional("Images", m_RowImages);
    fields.Optional("Sprites", m_RowSprites);
    fields.Optional("Shown", m_RowShown);
}

void UIEventLook::OnCreate() {
    const std::size_t rows = m_RowEvents.size();
    if (m_RowImages.size() != rows || m_RowSprites.size() != rows || m_RowShown.size() != rows) {
        Log::Error("UIEventLook on {}: Events, Images, Sprites and Shown must have one entry per row",
                   GetObject().Name());
    }
    // Rows past the shortest list are dropped: with 4, 4, 3 and 4 entries the error is logged and
    // three images are still set up.
    const std::size_t complete = std::min({rows, m_RowImages.size(), m_RowSprites.size(), m_RowShown.size()});
    for (std::size_t row = 0; row < complete; ++row) {
        auto schedule = std::find_if(EventSchedules.begin(), EventSchedules.end(),
                                     [&](const EventSchedule& each) { return each.EventType == m_RowEvents[row]; });
        if (schedule == EventSchedules.end()) {
            // Inserting can move the vector's storage, so the iterator it returns replaces the old
            // one before the row is added.
            schedule = EventSchedules.insert(EventSchedules.end(), EventSchedule{m_RowEvents[row], {}});
        }
        schedule->EventStatusImage.push_back({m_RowShown[row] != 0, m_RowImages[row], m_RowSprites[row]});
    }
}

void UIEventLook::OnStart() {
    m_CurrentEventType = EventSchedule::GetEventType(m_Clock);
    SetLookEventScedule();
}

void UIEventLook::SetLookEventScedule() {
    const auto schedule = std::find_if(EventSchedules.begin(), EventSchedules.end(), [this](const EventSchedule& each) {
        return each.EventType == m_CurrentEventType;
    });
    if (schedule == EventSchedules.end()) {
        return;
    }
    for (const EventStatusImage& record : schedule->EventStatusImage) {
        Engine::Image* image = record.CurrentEventImage.Get();
        if (image == nullptr) {
            continue;
        }
        image->SetSprite(record.CurrentEventSprite.value);
        image->GetObject().SetActive(record.HasActiveCurrentEventImage);
    }
}

} // namespace Orvel
