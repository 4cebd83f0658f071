#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "toolkit/timer/Timer.h"

namespace Orvel {

class UITutorialDialog;
class UIMessageSmallerMirelda;

/// Decides after a won level whether Mirelda praises it, with the short cheer or the full dialog, picks the words
/// and runs the continue action (the level's completion) when the player taps or the message's time is up.
class MessagePraiseManager {
public:
    using Action = std::function<void()>;
    /// Draws a whole number from `min` to `max`, both included.
    using Draw = std::function<int(int min, int max)>;

    static constexpr int PercentMin = 0;
    static constexpr int PercentMax = 100;
    static constexpr std::array<std::string_view, 8> PraiseMessage{
        "praise_message_1", "praise_message_2", "praise_message_3", "praise_message_4",
        "praise_message_5", "praise_message_6", "praise_message_7", "praise_message_8"};
    static constexpr std::array<std::string_view, 4> PraiseShortenedMessage{
        "praise_shortened_message_1", "praise_shortened_message_2", "praise_shortened_message_3",
        "praise_shortened_message_4"};

    int PercentMessageDisplay = 20;
    int PercentMessageShortenedDisplay = 80;
    /// Seconds before a full message continues by itself.
    float SecondWaitAutoContinue = 5;
    /// The same for a short message.
    float SecondWaitAutoContinueShortened = 2;
    bool SetDefaultProperties = false;

    /// Draws from the running engine's random source unless given another.
    explicit MessagePraiseManager(Draw draw = {});
    ~MessagePraiseManager();
    MessagePraiseManager(const MessagePraiseManager&) = delete;
    MessagePraiseManager& operator=(const MessagePraiseManager&) = delete;

    void Initalize(Action actionAfterMessage, bool defaultProperties);
    void UnInitalize();
    /// May show a message; when it shows none the caller completes the level at once.
    void TryShowMessage();
    /// Advances the message's timer by the frame's time; the time service calls it only while not paused.
    void Tick();
    void Clear();
    void DestroyMessage();
    void HandleContinueAction();

    UITutorialDialog* GetUITutorialDialog() const { return m_UITutorialDialog.Get(); }
    UIMessageSmallerMirelda* GetUIMessageSmallerMirelda() const { return m_UIMessageSmallerMirelda.Get(); }
    /// Whether a tutorial or praise text is on screen.
    bool IsTutorialVisible() const;
    bool IsPercentDisplayMessage(int percentChance) const;

private:
    void RandomMessage(const std::string_view* keys, int count);
    void SetMessageVisibility(bool visible);
    void InitialMessageVisualisation();
    void DefaultProperties();
    void PrintMessagePraise();
    void PrintMessageShortened();
    void BindEvents();
    void UnBindEvents();
    /// The panels as they stand: the held ones, else those the UI manager has open.
    UITutorialDialog* OpenDialog() const;
    UIMessageSmallerMirelda* OpenSmallPanel() const;

    ZarnTools::Callback<> TickListener() { return ZarnTools::Callback<>(this, &MessagePraiseManager::Tick); }
    ZarnTools::Callback<> ContinueListener() {
        return ZarnTools::Callback<>(this, &MessagePraiseManager::HandleContinueAction);
    }
    ZarnTools::Callback<> ClearListener() { return ZarnTools::Callback<>(this, &MessagePraiseManager::Clear); }

    Engine::Handle<UITutorialDialog> m_UITutorialDialog;
    Engine::Handle<UIMessageSmallerMirelda> m_UIMessageSmallerMirelda;
    Engine::Vec2 m_DefaultPositonArrow{0, 0};
    Engine::Vec2 m_DefaultPostionContent{0, 350};
    ZarnTools::Timer m_Timer{1};
    Action m_ContinueAction;
    bool m_HasEventBinded = false;
    bool m_Ticking = false;
    Draw m_Draw;
};

} // namespace Orvel
