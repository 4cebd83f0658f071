#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "progression/seasonal/EventSchedule.h"

namespace Orvel {

/// Placed on a screen's layout: on its first frame it dresses the listed images for the current seasonal event.
/// In data each row of the schedules is one image: "Events", "Images", "Sprites" and "Shown" (1 or 0) are
/// parallel lists, and the rows of one event make that event's schedule.
class UIEventLook : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    std::vector<EventSchedule> EventSchedules;

    /// Applies the look of the current event: the first schedule of that event, each of its images that is
    /// present taking its sprite and being shown or hidden. Nothing changes without such a schedule.
    void SetLookEventScedule();
    EventType CurrentEventType() const { return m_CurrentEventType; }
    /// The clock to read the month from (the running engine's when none is given).
    void SetClock(const Platform::Clock* clock) { m_Clock = clock; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<EventType> m_RowEvents;
    std::vector<Engine::Handle<Engine::Image>> m_RowImages;
    std::vector<Engine::SpriteName> m_RowSprites;
    std::vector<int> m_RowShown;
    EventType m_CurrentEventType = EventType::None;
    const Platform::Clock* m_Clock = nullptr;
};

} // namespace Orvel
