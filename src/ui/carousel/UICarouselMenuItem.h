#pragma once

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "ui/carousel/EMainHubSelection.h"

namespace Orvel {

/// Base of the pages of the hub's carousel. The carousel shows and hides its pages as it slides, and initialises
/// the page it brings into view.
class UICarouselMenuItem : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    EMainHubSelection Section() const { return m_Section; }

    virtual void Initialize() {}
    virtual void UnInitialize() {}
    virtual void Show();
    virtual void Hide();

protected:
    EMainHubSelection m_Section = EMainHubSelection::Shop;
};

} // namespace Orvel
