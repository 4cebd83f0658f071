#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"
#include "ui/panels/DelayedShowBehaviour.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
class Object;
} // namespace Engine

namespace Orvel {

class UIButton;

/// The base of the level menus' buttons: the level's number, up to three stars, an advert badge, a lock, and a
/// delayed fade-in. Its visible parts can be switched off while the button keeps its place in the list.
class LevelButtonBase : public DelayedShowBehaviour {
public:
    static constexpr int ADVERT_FREE_LEVELS = 2;

    /// Raised with the level on a click of an unlocked button.
    ZarnTools::Event<int> OnClick;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(bool locked, bool active, int level, int stars);
    /// How a locked or the next level looks; the base shows nothing more than its stars.
    virtual void SetLockedButton(bool /*locked*/, bool /*active*/) {}
    void SetInteractable(bool interactable);
    /// Switches each of the button's contents, never the button itself, so that its list keeps its layout.
    void SetContentsActive(bool enabled);
    /// The button's own rectangle, found once and kept.
    Engine::RectTransform* RectTransform();
    UIButton* Button() const { return m_Button.Get(); }

    int Level() const { return m_Level; }
    bool Locked() const { return m_Locked; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    Engine::Handle<UIButton> m_Button;
    Engine::Handle<Engine::Label> m_LevelText;
    std::vector<Engine::Handle<Engine::Image>> m_StarsList;
    std::vector<Engine::SpriteName> m_StarsActive;
    std::vector<Engine::SpriteName> m_StarsInactive;
    std::vector<Engine::Handle<Engine::Object>> m_Contents;
    Engine::Handle<Engine::Image> m_AdIcon;

private:
    void HandleClicked();

    Engine::Handle<Engine::RectTransform> m_RectTransform;
    Engine::Signal<>::ConnectionId m_ClickListener = 0;
    int m_Level = 0;
    bool m_Locked = false;
};

} // namespace Orvel
