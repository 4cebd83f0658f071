#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Label;
class Animator;
} // namespace Engine

namespace Orvel {

class UIButton;

enum class EPopupMode { YesNo = 0, Ok = 1 };
enum class ESimplePopupResult { Yes = 0, No = 1 };

/// The game's one message box: a title, a description and OK, or Yes and No, plus a close button. It answers once
/// through `OnPopupResult` after it has faded out; the listener closes it.
class UISimplePopup : public UIPanel {
public:
    static constexpr std::string_view ACCEPT_KEY = "simple_accept";
    static constexpr std::string_view YES_KEY = "simple_yes";
    static constexpr std::string_view NO_KEY = "simple_no";

    ZarnTools::Event<ESimplePopupResult> OnPopupResult;

    void DescribeFields(Engine::Fields& fields) override;

    /// Fills the texts (by key, or as given) and the buttons of the mode.
    void Initialize(EPopupMode mode, std::string_view titleKey, std::string_view descrKey, bool isTitleKey,
                    bool isDescrKey);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void UnbindButtons();
    void HandleConfirmPressed(UIButton& button);
    void HandleCancelPressed(UIButton& button);
    void Answer(ESimplePopupResult result);
    void DisableButtons();

    Engine::Handle<Engine::Label> m_Title;
    Engine::Handle<Engine::Label> m_Description;
    Engine::Handle<UIButton> m_ConfirmButton;
    Engine::Handle<UIButton> m_CancelButton;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<Engine::Animator> m_Animator;
};

} // namespace Orvel
