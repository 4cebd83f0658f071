#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Image;
class Object;
} // namespace Engine

namespace Orvel {

class UIButton;
class UILabel;

/// Holds a returning player who is offline: the spinner turns, then the connection is checked; connected, the
/// panel closes itself, otherwise it offers to try again.
class UINoConnectionPanel : public UIPanel {
public:
    static constexpr std::string_view TITLE_KEY = "no_connection_title";
    static constexpr std::string_view CONNECTING_KEY = "connecting_title";
    static constexpr std::string_view TRY_AGAIN_KEY = "try_again";

    void DescribeFields(Engine::Fields& fields) override;

    /// Sets the labels and starts the first spin.
    void Initialize();
    void UnInitialize();
    /// Spins the icon `m_Loops` times, then checks the connection; nothing while the panel closes.
    void InitSpinningTween();
    void HandleSpinningCompleted();
    void HandleTryAgainPressed();

    bool IsClosing() const { return m_IsClosing; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void KillSpinner();
    void ListenToTryAgain(bool listen);

    Engine::Handle<UILabel> m_NoConnectionTitleLabel;
    Engine::Handle<UILabel> m_ConnectingLabel;
    Engine::Handle<Engine::Image> m_SpinningIcon;
    Engine::Handle<UIButton> m_TryAgainButton;
    Engine::Handle<Engine::Object> m_SpinningArea;
    /// Degrees about each axis per loop; the screen turns the icon about the third.
    Engine::Vec3 m_RotateVector{0, 0, 10};
    float m_RotateDuration = 3;
    int m_Loops = 3;
    Engine::Handle<Engine::Tween> m_SpinnerTween;
    bool m_IsClosing = false;
};

} // namespace Orvel
