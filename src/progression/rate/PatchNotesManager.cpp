/*
 * Shows one waiting note in a popup and reports when it is done. `m_CurrentPatchNotePopup` is set
 * while a note is open, and both ways of ending it clear that pointer first, so one showing raises
 * `OnPatchNotesProcessed` once.
 */
#include "progression/rate/PatchNotesManager.h"

#include <memory>

#include "platform/log/Log.h"
#include "toolkit/core/Statics.h"

namespace Orvel {
namespace PatchNotesState {

std::unique_ptr<PatchNotesManager>& Instance() {
    static std::unique_ptr<PatchNotesManager> instance;
    return instance;
}

void Reset() {
    Instance().reset();
}

} // namespace PatchNotesState

PatchNotesManager& PatchNotesManager::Instance() {
    auto& instance = PatchNotesState::Instance();
    if (!instance) {
        instance = std::make_unique<PatchNotesManager>();
        ZarnTools::RegisterStaticReset(&PatchNotesState::Reset);
    }
    return *instance;
}

void PatchNotesManager::ProcessPatchNotes() {
    // A second call while the popup is open does nothing.
    if (!m_PatchNoteToShow || m_CurrentPatchNotePopup != nullptr) {
        return;
    }
    // The note is kept, so a later call can show it after `SetPopup`.
    if (m_Popup == nullptr) {
        Log::Warning("No popup to show the patch note in; it keeps waiting");
        return;
    }
    m_CurrentPatchNotePopup = m_Popup;
    m_CurrentPatchNotePopup->Open(*m_PatchNoteToShow);
}

void PatchNotesManager::HandlePopupResult() {
    IPatchNotePopup* popup = m_CurrentPatchNotePopup;
    if (popup == nullptr) {
        return;
    }
    // Forgotten before closing, so that the close that follows does not finish the note a second time.
    m_CurrentPatchNotePopup = nullptr;
    m_PatchNoteToShow.reset();
    popup->Close();
    OnPatchNotesProcessed.Invoke();
}

void PatchNotesManager::HandlePopupClosed() {
    if (m_CurrentPatchNotePopup == nullptr) {
        return;
    }
    m_CurrentPatchNotePopup = nullptr;
    Finish();
}

void PatchNotesManager::Finish() {
    // Dropped before the event is raised, so that a new note pushed by a listener is not wiped
    // out.
    m_PatchNoteToShow.reset();
    OnPatchNotesProcessed.Invoke();
}

} // namespace Orvel
