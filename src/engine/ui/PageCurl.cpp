#include "engine/ui/PageCurl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"

namespace Engine {

namespace PageCurlTiming {
/// The part of the turn that runs at an even pace; the rest speeds up towards the end.
constexpr float LIFT_SHARE = 0.45f;
} // namespace PageCurlTiming

Signal<>& PageCurl::PageFlipped() {
    static Signal<> flipped;
    return flipped;
}

void PageCurl::DescribeFields(Fields& fields) {
    fields.Optional("Duration", m_Duration);
    fields.Optional("Delay", m_Delay);
    fields.Optional("Radius", m_Radius);
    fields.Optional("TiltDegrees", m_TiltDegrees);
}

void PageCurl::Play() {
    m_Elapsed = 0;
    m_Progress = 0;
    m_Playing = true;
}

PageCurlShape PageCurl::ShapeOver(const Rect& page) const {
    return {page, m_Progress, m_Radius, m_TiltDegrees};
}

void PageCurl::OnUpdate() {
    if (!m_Playing) {
        return;
    }
    m_Elapsed += GetRuntime().GetTime().DeltaTime();
    const float share = m_Duration > 0 ? Clamp01((m_Elapsed - m_Delay) / m_Duration) : 1;
    // The corner lifts at once, then the page gathers speed, so it is gone the moment it leaves the screen.
    using PageCurlTiming::LIFT_SHARE;
    m_Progress = LIFT_SHARE * share + (1 - LIFT_SHARE) * (1 - std::cos(share * std::numbers::pi_v<float> / 2));
    if (share >= 1) {
        m_Progress = 1;
        m_Playing = false;
        PageFlipped().Invoke();
    }
}

} // namespace Engine
