#pragma once

#include "shell/driver/DriverReport.h"

namespace Orvel {

/// Tells the driver the application state ("Consent" in the first scene), the advert card shown and the gold.
class GameDriverReporter final : public DriverReporter {
public:
    static constexpr const char* CONSENT_STATE = "Consent";

    void Fill(DriverReport& report) const override;
};

} // namespace Orvel
