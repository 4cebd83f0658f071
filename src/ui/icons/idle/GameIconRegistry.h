/*
 * Finds the icon sprite for a kind of game: a definition component pairs one game type with one
 * icon, and the registry asks its inherited search for a definition whose type equals the
 * requested one.
 */
#pragma once

#include "progression/progress/GameType.h"
#include "ui/icons/IconRegistry.h"

namespace Orvel::Tovu {

class GameIconDefinition : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override {
        fields.Required("GameType", Type);
        fields.Required("Icon", Icon);
    }

    Orvel::GameType Type = Orvel::GameType::Invalid;
    Engine::SpriteName Icon;
};

/// Icons of the kinds of game.
class GameIconRegistry : public IconRegistry<GameIconDefinition> {
public:
    const Engine::SpriteName* GetIcon(Orvel::GameType game) const {
        return Find([&](const GameIconDefinition& d) { return d.Type == game; });
    }
};

} // namespace Orvel::Tovu
