#pragma once

#include <optional>
#include <string>

#include "toolkit/events/Event.h"

namespace Orvel {

struct PatchNoteDefinition {
    std::string TitleKey;
    std::string DescriptionKey;
};

/// The shared simple popup as the patch notes use it.
class IPatchNotePopup {
public:
    virtual ~IPatchNotePopup() = default;

    /// Opens and shows the popup in Ok mode with the note's two localization keys. Its result is to reach
    /// `PatchNotesManager::HandlePopupResult` and its close `HandlePopupClosed`.
    virtual void Open(const PatchNoteDefinition& note) = 0;
    virtual void Close() = 0;
};

/// Holds one waiting release note and shows it when the player enters a game.
class PatchNotesManager {
public:
    /// Raised once for each note shown, when its popup is answered or closed.
    ZarnTools::Event<> OnPatchNotesProcessed;

    /// The manager, created on first use.
    static PatchNotesManager& Instance();

    void SetPopup(IPatchNotePopup* popup) { m_Popup = popup; }

    /// Replaces any note that waits.
    void PushPatchNote(PatchNoteDefinition note) { m_PatchNoteToShow = std::move(note); }
    bool HasPatchNoteWaiting() const { return m_PatchNoteToShow.has_value(); }
    void ClearPatchNotes() { m_PatchNoteToShow.reset(); }
    const std::optional<PatchNoteDefinition>& PatchNoteToShow() const { return m_PatchNoteToShow; }

    /// Shows the waiting note in the shared popup.
    void ProcessPatchNotes();
    /// The popup was answered: the note is dropped and the popup closed.
    void HandlePopupResult();
    /// The popup closed by itself: the note is dropped.
    void HandlePopupClosed();

private:
    void Finish();

    std::optional<PatchNoteDefinition> m_PatchNoteToShow;
    IPatchNotePopup* m_Popup = nullptr;
    IPatchNotePopup* m_CurrentPatchNotePopup = nullptr;
};

} // namespace Orvel
