#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/app/GameSession.h"

namespace Orvel {

class UIManager;

/// Plays the game by script, as a player would: one command in, one line of JSON out. The driver program reads
/// commands from its standard input; journey tests use this class in process.
class DriveSession {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    explicit DriveSession(std::unique_ptr<GameSession> session);
    ~DriveSession();

    /// Runs one command ("tap 540 960", "wait 2", "look", ...) and gives its answer.
    std::string Execute(std::string_view line);
    /// True once `quit` has run.
    bool HasQuit() const { return m_Quit; }

    GameSession& Session() { return *m_Session; }

    // The commands, for tests that call them directly.
    void Wait(double seconds);
    void Tap(float x, float y);
    void Drag(float x1, float y1, float x2, float y2, double seconds);
    void Key(std::string_view name);
    void Type(std::string_view text);
    std::string Look();
    /// Opens and shows a panel by its identifier's name, for looking at a screen on its own (a panel that the game
    /// fills as it opens it gets sample contents), or a popup that has no identifier by its layout's name under the
    /// prefabs ("Shop/TimeBoostPopup").
    std::string Open(std::string_view panelName);
    /// Closes an open panel by its identifier's name, as the game closes it.
    std::string Close(std::string_view panelName);
    /// Saves the screen as a PNG `width` pixels wide; false when there is no picture to take.
    bool Shot(const std::string& file, int width);
    void Quit();

private:
    std::string OpenLayout(std::string_view layoutName, UIManager* manager);
    void Frames(int count);

    std::unique_ptr<GameSession> m_Session;
    bool m_Quit = false;
};

} // namespace Orvel
