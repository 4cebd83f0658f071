#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvel::Network {

/// One row of a high-score list.
class GameHighscoreDefinition {
public:
    int Id = 0;
    int GameId = 0;
    std::string PlayerName;
    int Score = 0;

    std::string ToJson() const;
};

/// The backend's high-score list: {"highscores": [{"Id", "game", "user", "score"}]}.
class GameHighscoresDefinition {
public:
    std::vector<GameHighscoreDefinition> GameHighscoresDefinitons;

    std::string ToJson() const;
    static std::string ToJson(const GameHighscoresDefinition& record) { return record.ToJson(); }
    /// None for the empty text, or a text that is not such a document.
    static std::unique_ptr<GameHighscoresDefinition> Deserialize(std::string_view text);
};

/// One of the user's scores.
class GameScoreDefinition {
public:
    int Score = 0;
    int GameId = 0;
};

/// The backend's scores of one user: {"uscore": [{"score", "game"}]}.
class GameScoresDefinition {
public:
    std::vector<GameScoreDefinition> GameScoreDefinitions;

    std::string ToJson() const;
    static std::string ToJson(const GameScoresDefinition& record) { return record.ToJson(); }
    static std::unique_ptr<GameScoresDefinition> Deserialize(std::string_view text);
};

/// The backend's player profile; its layout is the saved records' own, and no reply of the game carries it.
class PlayerProfileDefinition;

} // namespace Orvel::Network
