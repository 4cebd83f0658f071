#pragma once

namespace Orvel {

/// Editor-side helpers of the avatar catalogue; they carry nothing in the game.
class InspectorAvatarItemHelper {};
class BotValidateIndexHelpeer {};

} // namespace Orvel
