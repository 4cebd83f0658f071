/*
 * Shows progress as a share of the maximum, both as an image's fill and as a percentage text.
 * SetProgress drives the two together, while SetFill and SetRawText change one alone; an absent
 * image or label is skipped.
 */
#include "ui/numbers/ProgressBarView.h"

#include "engine/ui/Image.h"
#include "engine/values/CompositeFormat.h"
#include "ui/controls/UILabel.h"

namespace Orvel {
namespace ProgressBarDetail {
constexpr double PER_CENT = 100;
} // namespace ProgressBarDetail

void ProgressBarView::DescribeFields(Engine::Fields& fields) {
    fields.Required("ProgressBarImage", m_ProgressBarImage);
    fields.Optional("ProgressBarText", m_ProgressBarText);
}

void ProgressBarView::SetProgress(float progress) {
    SetFill(progress);
    // The fill takes the plain share and the text takes per cent: 30 of 40 fills 0.75 and reads
    // "75 %".
    const double share = static_cast<double>(progress) / static_cast<double>(m_MaxProgress);
    SetRawText(Engine::FormatText(PROGRESS_TEXT_FORMAT, share * ProgressBarDetail::PER_CENT));
}

void ProgressBarView::SetFill(float progress) {
    if (Engine::Image* image = m_ProgressBarImage.Get()) {
        image->SetFillAmount(progress / m_MaxProgress);
    }
}

void ProgressBarView::SetRawText(std::string_view text) {
    if (UILabel* label = m_ProgressBarText.Get()) {
        label->SetRawText(text);
    }
}

} // namespace Orvel
