/*
 * Draws by chance whether to show a praise message, shows it in one of two panels and runs a
 * stored action once the player continues or a timer ends. Initalize stores the action and hooks
 * Tick to the time service; TryShowMessage then opens a panel, starts the timer and binds both
 * ways of ending to the same listeners. The two panel handles are shared state: text, visibility
 * and listeners all go through whichever is held. Clear therefore has to unbind and hide before it
 * drops them.
 */
#include "puzzle/praise/MessagePraiseManager.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "screens/praise/UIMessageSmallerMirelda.h"
#include "screens/tutorial/UITutorialDialog.h"
#include "toolkit/time/TimeManagement.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace PraiseDetail {

// Range leaves out its upper end, so 1 is added to include `max`. Without a running engine the
// result is `min`, which makes a percent check pass for every chance from 0 up.
int DrawFromEngine(int min, int max) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr ? runtime->GetRandom().Range(min, max + 1) : min;
}

/// Whether the dialog shows the player anything: its message or its arrow.
bool DialogShows(const UITutorialDialog& dialog) {
    return dialog.GetObject().IsActiveSelf() && (dialog.GetMessageBoxVisibility() || dialog.IsArrowVisible());
}

} // namespace PraiseDetail

// An empty function is replaced by the engine's draw, so m_Draw can be called without a test.
MessagePraiseManager::MessagePraiseManager(Draw draw)
    : m_Draw(draw ? std::move(draw) : Draw(&PraiseDetail::DrawFromEngine)) {
}

// Takes this object's listeners off the time service and the panels, which could otherwise call
// into a destroyed manager. Unlike UnInitalize it neither hides nor closes a panel.
MessagePraiseManager::~MessagePraiseManager() {
    if (m_Ticking) {
        TimeManagement::Get().TimeDependantUpdate.RemoveListener(TickListener());
    }
    UnBindEvents();
}

// May be called again: the action and the flag are replaced, while m_Ticking keeps the tick
// listener from being added twice, which would run the timer at double speed.
void MessagePraiseManager::Initalize(Action actionAfterMessage, bool defaultProperties) {
    m_ContinueAction = std::move(actionAfterMessage);
    SetDefaultProperties = defaultProperties;
    if (!m_Ticking) {
        TimeManagement::Get().TimeDependantUpdate.AddListener(TickListener());
        m_Ticking = true;
    }
}

void MessagePraiseManager::UnInitalize() {
    if (m_Ticking) {
        TimeManagement::Get().TimeDependantUpdate.RemoveListener(TickListener());
        m_Ticking = false;
    }
    // Clear has to come before DestroyMessage, because unbinding and hiding the small panel need
    // the handle that DestroyMessage drops.
    Clear();
    DestroyMessage();
}

void MessagePraiseManager::Tick() {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime != nullptr) {
        m_Timer.Tick(runtime->GetTime().DeltaTime());
    }
}

// Both ends of the draw count: a chance of 20 passes for draws 0 to 20, which is 21 of 101 values.
bool MessagePraiseManager::IsPercentDisplayMessage(int percentChance) const {
    return percentChance >= m_Draw(PercentMin, PercentMax);
}

// Falls back to the UI manager's panel, so a dialog opened by other code, such as a tutorial, is
// found too.
UITutorialDialog* MessagePraiseManager::OpenDialog() const {
    if (UITutorialDialog* held = m_UITutorialDialog.Get()) {
        return held;
    }
    const UIManager* manager = UIManager::Existing();
    return manager != nullptr ? manager->GetPanel<UITutorialDialog>(PanelID::TutorialDialog) : nullptr;
}

UIMessageSmallerMirelda* MessagePraiseManager::OpenSmallPanel() const {
    if (UIMessageSmallerMirelda* held = m_UIMessageSmallerMirelda.Get()) {
        return held;
    }
    const UIManager* manager = UIManager::Existing();
    return manager != nullptr ? manager->GetPanel<UIMessageSmallerMirelda>(PanelID::MessageSmallerMirelda) : nullptr;
}

bool MessagePraiseManager::IsTutorialVisible() const {
    // Panels left open by an earlier message, hidden, do not count: only what the player sees does.
    const UITutorialDialog* dialog = OpenDialog();
    const UIMessageSmallerMirelda* small = OpenSmallPanel();
    if (dialog != nullptr && PraiseDetail::DialogShows(*dialog)) {
        return true;
    }
    return small != nullptr && small->CheckIsShowingMessage();
}

// The chance is drawn first, even when a visible text then prevents the message. A shown message
// takes two more draws, for the form and for the words, so a scripted Draw has to supply them in
// that order.
void MessagePraiseManager::TryShowMessage() {
    if (!IsPercentDisplayMessage(PercentMessageDisplay) || IsTutorialVisible()) {
        return;
    }
    m_Timer.Reset();
    m_Timer.Start();
    if (IsPercentDisplayMessage(PercentMessageShortenedDisplay)) {
        PrintMessageShortened();
        // The short form needs this call, while the full form becomes visible inside
        // PrintMessagePraise.
        SetMessageVisibility(true);
        m_Timer.SetDuration(SecondWaitAutoContinueShortened);
    } else {
        PrintMessagePraise();
        m_Timer.SetDuration(SecondWaitAutoContinue);
    }
    // Comes last, because it binds to the panel whose handle the print methods have just set.
    // Without a panel the timer is still bound, so the action runs when the time is up.
    BindEvents();
}

// Also serves as a listener for both endings. After a tap it stops the timer and removes the
// listeners, so the timer does not run the action a second time.
void MessagePraiseManager::Clear() {
    UnBindEvents();
    SetMessageVisibility(false);
    m_Timer.Stop();
    m_Timer.Reset();
    m_UITutorialDialog = nullptr;
    m_UIMessageSmallerMirelda = nullptr;
}

// Closes only the small panel; the full dialog stays open, hidden by Clear, and can be found again
// by OpenDialog.
void MessagePraiseManager::DestroyMessage() {
    UIManager* manager = UIManager::Existing();
    if (manager != nullptr && manager->GetPanel(PanelID::MessageSmallerMirelda) != nullptr) {
        manager->ClosePanel(PanelID::MessageSmallerMirelda);
    }
    m_UIMessageSmallerMirelda = nullptr;
}

// The action is kept after it runs, so it serves later messages until Initalize replaces it.
void MessagePraiseManager::HandleContinueAction() {
    if (m_ContinueAction) {
        m_ContinueAction();
    }
}

void MessagePraiseManager::RandomMessage(const std::string_view* keys, int count) {
    // The draw includes its upper end, hence `count - 1`: eight keys give indexes 0 to 7. The
    // count must be at least 1.
    const std::string_view key = keys[m_Draw(0, count - 1)];
    if (UITutorialDialog* dialog = m_UITutorialDialog.Get()) {
        dialog->SetTextKey(key);
    }
    if (UIMessageSmallerMirelda* small = m_UIMessageSmallerMirelda.Get()) {
        small->SetTextKey(key);
    }
}

void MessagePraiseManager::SetMessageVisibility(bool visible) {
    if (UITutorialDialog* dialog = m_UITutorialDialog.Get()) {
        dialog->SetMessageBoxVisibility(visible);
        dialog->SetHideTouchScreen(visible);
    }
    if (UIMessageSmallerMirelda* small = m_UIMessageSmallerMirelda.Get()) {
        small->SwtichStatusMessage(visible);
        small->SwitchTouchScreen(visible);
        small->SwitchVFX(visible);
    }
}

void MessagePraiseManager::InitialMessageVisualisation() {
    if (UITutorialDialog* dialog = m_UITutorialDialog.Get()) {
        dialog->Initialize();
        dialog->SetMireldaPose(EMireldaPose::Cheering);
        dialog->Show();
    }
    SetMessageVisibility(true);
}

// Affects only the full dialog, and runs only when SetDefaultProperties is set.
void MessagePraiseManager::DefaultProperties() {
    if (UITutorialDialog* dialog = m_UITutorialDialog.Get()) {
        dialog->SetArrow(ETutorialArrow::Left, m_DefaultPositonArrow, false, false);
        dialog->SetPostionContentTutorial(m_DefaultPostionContent);
    }
}

void MessagePraiseManager::PrintMessagePraise() {
    if (UIManager* manager = UIManager::Instance()) {
        // The handle is stored before the words are drawn, since RandomMessage and the steps after
        // it reach the dialog only through it.
        m_UITutorialDialog =
            Engine::Handle<UITutorialDialog>(manager->CreatePanel<UITutorialDialog>(PanelID::TutorialDialog));
    }
    RandomMessage(PraiseMessage.data(), static_cast<int>(PraiseMessage.size()));
    InitialMessageVisualisation();
    if (SetDefaultProperties) {
        DefaultProperties();
    }
}

void MessagePraiseManager::PrintMessageShortened() {
    if (UIManager* manager = UIManager::Instance()) {
        m_UIMessageSmallerMirelda = Engine::Handle<UIMessageSmallerMirelda>(
            manager->CreatePanel<UIMessageSmallerMirelda>(PanelID::MessageSmallerMirelda));
    }
    RandomMessage(PraiseShortenedMessage.data(), static_cast<int>(PraiseShortenedMessage.size()));
    if (UIMessageSmallerMirelda* small = m_UIMessageSmallerMirelda.Get()) {
        small->TweenOpen();
    }
}

// The flag prevents a second set of listeners, which would run the action twice for one message.
void MessagePraiseManager::BindEvents() {
    if (m_HasEventBinded) {
        return;
    }
    m_HasEventBinded = true;
    if (UITutorialDialog* dialog = m_UITutorialDialog.Get()) {
        dialog->OnContinuePressed.AddListener(ContinueListener());
        dialog->OnContinuePressed.AddListener(ClearListener());
    }
    if (UIMessageSmallerMirelda* small = m_UIMessageSmallerMirelda.Get()) {
        // The small panel also has to animate shut, so its close callback is tied to both the tap
        // and the timer.
        const ZarnTools::Callback<> close(small, &UIMessageSmallerMirelda::TweenClose);
        small->OnContinuePressed.AddListener(ContinueListener());
        small->OnContinuePressed.AddListener(ClearListener());
        small->OnContinuePressed.AddListener(close);
        m_Timer.OnComplete.AddListener(close);
    }
    m_Timer.OnComplete.AddListener(ContinueListener());
    m_Timer.OnComplete.AddListener(ClearListener());
}

// Mirrors BindEvents and has to run while the panel handles are still held. It does not test the
// flag, so Clear and the destructor also call it when nothing is bound. Removal uses newly built
// callbacks and relies on them matching those added for the same object and method.
void MessagePraiseManager::UnBindEvents() {
    if (UITutorialDialog* dialog = m_UITutorialDialog.Get()) {
        dialog->OnContinuePressed.RemoveListener(ContinueListener());
        dialog->OnContinuePressed.RemoveListener(ClearListener());
    }
    if (UIMessageSmallerMirelda* small = m_UIMessageSmallerMirelda.Get()) {
        const ZarnTools::Callback<> close(small, &UIMessageSmallerMirelda::TweenClose);
        small->OnContinuePressed.RemoveListener(ContinueListener());
        small->OnContinuePressed.RemoveListener(ClearListener());
        small->OnContinuePressed.RemoveListener(close);
        m_Timer.OnComplete.RemoveListener(close);
    }
    m_Timer.OnComplete.RemoveListener(ContinueListener());
    m_Timer.OnComplete.RemoveListener(ClearListener());
    m_HasEventBinded = false;
}

} // namespace Orvel
