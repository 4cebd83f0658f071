#pragma once

#include "puzzle/controllers/OrvelGameController.h"

namespace Orvel {

/// The standard mode's controller: a level is one stage, and the next level is always the following number.
class OrvelGameController_Standard : public OrvelGameController {
public:
    bool AreAllStagesCompleted() const override { return true; }
    void StartNextLevel() override;
};

} // namespace Orvel
