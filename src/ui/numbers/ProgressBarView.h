#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class Image;
}

namespace Orvel {

class UILabel;

/// A filled bar with its percentage ("42 %").
class ProgressBarView : public Engine::Component {
public:
    static constexpr std::string_view PROGRESS_TEXT_FORMAT = "{0:0} %";
    static constexpr float DEFAULT_MAX_PROGRESS = 100;

    void DescribeFields(Engine::Fields& fields) override;

    /// Fills to progress of the maximum and writes the share in whole per cent, halves rounded away from zero.
    void SetProgress(float progress);
    void SetFill(float progress);
    void SetRawText(std::string_view text);
    void SetMaxProgress(float max) { m_MaxProgress = max; }

private:
    Engine::Handle<Engine::Image> m_ProgressBarImage;
    Engine::Handle<UILabel> m_ProgressBarText;
    float m_MaxProgress = DEFAULT_MAX_PROGRESS;
};

} // namespace Orvel
